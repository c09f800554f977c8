/*
 * A modal calendar window for picking one date, opened through PokazKalendarz and WybierzDate. The
 * constructor builds the header, the month and year labels, four stepping buttons, the month
 * calendar and three lower buttons. It widens and lengthens the window when the calendar's grid
 * needs more room. The stepping buttons, the month menu and Alt+arrows all set the calendar's date
 * through Przesun. PoZmianie then refreshes the labels and, optionally, the title. Akceptuj closes
 * the window with IDOK only when the date lies within MinData and MaxData.
 */
#include "JXKontrolki/EdycjaRozszerzona/Kalendarz_win.h"

#include <algorithm>
#include <cmath>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "JXKontrolki/Kontrolki/StartBiblioteki_win.h"
#include "JXKontrolki/Kursory/GlifyIkonek_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"

namespace {

// Each pattern has nine rows and is 6 or 10 columns wide; GlifZRysunku turns them into button
// glyphs.
const char* const kMiesiacWstecz[9] = {"......", "....k.", "...kk.", "..kkk.", ".kkkk.",
                                       "..kkk.", "...kk.", "....k.", "......"};
const char* const kMiesiacNaprzod[9] = {"......", ".k....", ".kk...", ".kkk..", ".kkkk.",
                                        ".kkk..", ".kk...", ".k....", "......"};
const char* const kRokWstecz[9] = {"..........", "....k...k.", "...kk..kk.",
                                   "..kkk.kkk.", ".kkkkkkkk.", "..kkk.kkk.",
                                   "...kk..kk.", "....k...k.", ".........."};
const char* const kRokNaprzod[9] = {"..........", ".k...k....", ".kk..kk...",
                                    ".kkk.kkk..", ".kkkkkkkk.", ".kkk.kkk..",
                                    ".kk..kk...", ".k...k....", ".........."};

const FontDesc kTahoma = {u"Tahoma", 11, false, false, false, EASTEUROPE_CHARSET};

// floor drops the fraction of the day, so the value is midnight of the local day.
TDateTime Dzisiaj() {
    return std::floor(TerazLokalnie());
}

// The same day in a month some months away, lowered to that month's length.
TDateTime PrzesunOMiesiace(TDateTime p_Data, int p_Miesiace) {
    const TDataCzasRozlozona r = DecodeDateTime(p_Data);
    // Counting months from year 0 lets a year boundary carry by plain division. For example, 31
    // Jan 2024 plus 1 gives m = 24289, rok = 2024 and miesiac = 2, and the day is lowered to 29.
    const int m = r.rok * 12 + (r.miesiac - 1) + p_Miesiace;
    const int rok = m / 12, miesiac = m % 12 + 1;
    TDateTime wynik = p_Data;
    // If encoding fails, wynik keeps p_Data, so the date does not move.
    TryEncodeDate(rok, miesiac, std::min(r.dzien, DaysInMonth(rok, miesiac)), wynik);
    return wynik;
}

} // namespace

const String& NazwaMiesiaca(int p_Miesiac) {
    static const String kNazwy[12] = {u"styczeń",  u"luty",        u"marzec",   u"kwiecień",
                                      u"maj",      u"czerwiec",    u"lipiec",   u"sierpień",
                                      u"wrzesień", u"październik", u"listopad", u"grudzień"};
    // Months run from 1 to 12, and 13 wraps to styczeń.
    return kNazwy[(p_Miesiac - 1) % 12];
}

TOknoKalendarza::TOknoKalendarza(Window* p_Owner) : TJXForm(p_Owner) {
    FormCreateArgs f;
    f.Title = u"Kalendarz";
    f.ClientWidth = 213;
    f.ClientHeight = 182;
    f.Sizeable = false;
    f.MaximizeBox = false;
    f.Font = kTahoma;
    f.Color = 0x800000;
    f.Owner = p_Owner;
    f.Name = u"OknoKalendarza";
    Create(f);
    BeginLoading();

    TJXGradientArgs n;
    n.Parent = this;
    n.Caption = u" ";
    Naglowek.Create(n);
    // Over the month label the header lets the press through, so the window's own WM_LBUTTONDOWN
    // handling opens the month menu.
    Naglowek.OnHitTest = [this](POINT p, bool& pomin) {
        if (NadMiesiacem(p))
            pomin = true;
        else
            Naglowek.DefaultHitTest(p, pomin);
    };
    Naglowek.OnKodNaglowka = [](TJXNaglowek&, String& kod) { kod.clear(); };

    LabelCreateArgs l;
    l.Parent = this;
    l.Color = RGB(255, 255, 255);
    l.Transparent = true;
    l.Font = FontDesc{u"Tahoma", 11, true, false, false, EASTEUROPE_CHARSET};
    l.Place = {57, 13, 65, 13};
    l.Name = u"labMiesiac";
    labMiesiac.Create(l);
    l.Place = {127, 13, 28, 13};
    l.Name = u"labRok";
    labRok.Create(l);

    TJXBitBtnArgs b;
    b.Parent = this;
    // Each stepping button moves by zmiana months: 12 for a year, 1 for a month, and negative to
    // go backward.
    auto przycisk = [&](TJXBitBtn& p, const Char* nazwa, Bounds miejsce, const char* const* glif,
                        int szer, int zmiana) {
        b.Place = miejsce;
        b.Name = nazwa;
        p.Create(b);
        p.SetGlyph(GlifZRysunku(glif, szer, 9, 1));
        p.OnClick = [this, zmiana](Control&) { Przesun(zmiana); };
    };
    przycisk(sbtPoprzRok, u"sbtPoprzRok", {5, 7, 24, 25}, kRokWstecz, 10, -12);
    przycisk(sbtPoprzedni, u"sbtPoprzedni", {29, 7, 19, 25}, kMiesiacWstecz, 6, -1);
    przycisk(sbtNastepny, u"sbtNastepny", {164, 7, 19, 25}, kMiesiacNaprzod, 6, 1);
    przycisk(sbtNastRok, u"sbtNastRok", {183, 7, 24, 25}, kRokNaprzod, 10, 12);

    MonthCalendarArgs c;
    c.Parent = this;
    c.Place = {2, 38, 209, 105};
    c.Font = kTahoma;
    c.Name = u"calKalendarz";
    calKalendarz.Create(c);
    calKalendarz.OnChange = [this] { PoZmianie(); };
    calKalendarz.OnDblClick = [this] { Akceptuj(); };

    // Below a grid larger than its place (the system's letters may need it) the buttons move
    // down and the window grows.
    const SIZE siatka = calKalendarz.GridSize();
    // Both extras are zero when the grid fits. For example, a grid 15 pixels taller than the
    // scaled 105 makes the window 15 pixels taller and moves the three lower buttons down by 15.
    const int dodatkowa = std::max<int>(0, siatka.cy - ScaleToDpi(105));
    const int szersza = std::max<int>(0, siatka.cx - ScaleToDpi(209));
    if (dodatkowa || szersza) {
        RECT r;
        GetWindowRect(Handle(), &r);
        SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left + szersza,
                     r.bottom - r.top + dodatkowa, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    b.Place = {2, 143, 210, 19};
    b.Caption = u"ustaw &dzisiejszą datę";
    b.Name = u"butUstawDzisiaj";
    butUstawDzisiaj.Create(b);
    butUstawDzisiaj.OnClick = [this](Control&) { calKalendarz.SetDate(Dzisiaj()); };
    b.Place = {2, 162, 105, 19};
    b.Caption = u"&Ok";
    b.Name = u"butOk";
    butOk.Create(b);
    butOk.OnClick = [this](Control&) { Akceptuj(); };
    b.Place = {107, 162, 105, 19};
    b.Caption = u"Anuluj";
    b.Name = u"butAnuluj";
    butAnuluj.Create(b);
    butAnuluj.OnClick = [this](Control&) { SetModalResult(IDCANCEL); };

    // Menu item m moves to month m of the year being shown.
    for (int m = 1; m <= 12; ++m)
        pmMiesiace.Items.push_back({NazwaMiesiaca(m), true, [this, m] { WybierzMiesiac(m); }});
    labMiesiac.PopupMenu = &pmMiesiace;
    for (TJXBitBtn* p : {&butUstawDzisiaj, &butOk, &butAnuluj}) {
        Bounds m = p->GetBounds();
        m.Top += dodatkowa;
        // The today button gets all the extra width, and Ok and Anuluj get half each. Anuluj is
        // also moved right by that half so the two stay side by side.
        m.Width += p == &butUstawDzisiaj ? szersza : szersza / 2;
        if (p == &butAnuluj)
            m.Left += szersza / 2;
        p->SetBounds(m);
    }
    // The forward buttons move right by the extra width so they stay at the right edge.
    for (TJXBitBtn* p : {&sbtNastepny, &sbtNastRok}) {
        Bounds m = p->GetBounds();
        m.Left += szersza;
        p->SetBounds(m);
    }
    EndLoading();
    calKalendarz.SetDate(Dzisiaj());
    // Called directly so the labels are filled whether or not SetDate raises OnChange.
    PoZmianie();
}

TOknoKalendarza::~TOknoKalendarza() = default;

void TOknoKalendarza::DajNazwyKlas(std::vector<String>& p_Nazwy) const {
    p_Nazwy.push_back(u"TOknoKalendarza");
    TJXForm::DajNazwyKlas(p_Nazwy);
}

void TOknoKalendarza::PoZmianie() {
    const TDateTime d = Data();
    const TDataCzasRozlozona r = DecodeDateTime(d);
    DopasujEtykiete(labMiesiac, NazwaMiesiaca(r.miesiac));
    DopasujEtykiete(labRok, IntToStr(r.rok));
    // The title shows the picked date as yyyy-mm-dd only when the caller gave no title.
    if (BezTytulu)
        SetText(u"Wybrana data: " + FormatDateTime(u"yyyy-mm-dd", d, UstawieniaSystemowe()));
}

void TOknoKalendarza::Przesun(int p_Miesiace) {
    calKalendarz.SetDate(PrzesunOMiesiace(Data(), p_Miesiace));
}

void TOknoKalendarza::WybierzMiesiac(int p_Miesiac) {
    const TDataCzasRozlozona r = DecodeDateTime(Data());
    // For example, with March shown and item 11 chosen, this calls Przesun(8). The day is lowered
    // as in PrzesunOMiesiace.
    Przesun(p_Miesiac - r.miesiac);
}

void TOknoKalendarza::Akceptuj() {
    const TDateTime d = Data();
    String t;
    // A bound of 0 means there is no bound. When both bounds fail, the two messages are joined
    // with " oraz ", and the window stays open after the message.
    if (MinData != 0 && d < MinData)
        t = u"wcześniejsza niż " + FormatDateTime(u"yyyy-mm-dd", MinData, UstawieniaSystemowe());
    if (MaxData != 0 && d > MaxData)
        t += (t.empty() ? u"" : u" oraz ") + String(u"późniejsza niż ") +
             FormatDateTime(u"yyyy-mm-dd", MaxData, UstawieniaSystemowe());
    if (!t.empty()) {
        JXMessageDlg(u"Uwaga!\rData nie może być " + t, mtInformation);
        return;
    }
    SetModalResult(IDOK);
}

bool TOknoKalendarza::DoShow() {
    // PokazKalendarz sets the date, the bounds and BezTytulu after construction, so the labels and
    // title are refreshed here before the window is shown.
    PoZmianie();
    return TJXForm::DoShow();
}

bool TOknoKalendarza::KeyDown(WPARAM vk) {
    const bool alt = GetKeyState(VK_MENU) < 0;
    // Enter accepts and Alt+Left/Right step one month only while the calendar has focus. Escape
    // cancels from any control.
    if (GetFocus() == calKalendarz.Handle()) {
        if (vk == VK_RETURN && !alt) {
            Akceptuj();
            return true;
        }
        if (vk == VK_ESCAPE) {
            SetModalResult(IDCANCEL);
            return true;
        }
        if (alt && (vk == VK_LEFT || vk == VK_RIGHT)) {
            Przesun(vk == VK_LEFT ? -1 : 1);
            return true;
        }
    } else if (vk == VK_ESCAPE) {
        // Anuluj is the cancel button.
        SetModalResult(IDCANCEL);
        return true;
    }
    return TJXForm::KeyDown(vk);
}

bool TOknoKalendarza::NadMiesiacem(POINT p_Punkt) const {
    // Works in client coordinates, the same as the label's bounds.
    const RECT r = labMiesiac.GetBounds().ToRect();
    return PtInRect(&r, p_Punkt) != FALSE;
}

// At the label's left edge, two pixels below it.
void TOknoKalendarza::PokazMenuMiesiecy() {
    const Bounds b = labMiesiac.GetBounds();
    POINT p = {b.Left, b.Bottom() + ScaleToDpi(2)};
    ClientToScreen(Handle(), &p);
    labMiesiac.PopupMenu->PopupComponent = &labMiesiac;
    labMiesiac.PopupMenu->Popup(p.x, p.y);
}

LRESULT TOknoKalendarza::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_LBUTTONDOWN:
        // The coordinates are cast through short so negative values stay signed.
        if (NadMiesiacem({static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))})) {
            PokazMenuMiesiecy();
            return 0;
        }
        break;
    case WM_CONTEXTMENU: {
        // The right button over the month, which lets the mouse through to the window: the same
        // menu in the same place as the left one.
        POINT p = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        ScreenToClient(Handle(), &p);
        // An lp of -1 means the menu was requested from the keyboard with no mouse point, so the
        // window's default handling runs instead.
        if (lp != -1 && NadMiesiacem(p)) {
            PokazMenuMiesiecy();
            return 0;
        }
        break;
    }
    case WM_SETCURSOR:
        if (LOWORD(lp) == HTCLIENT) {
            POINT p;
            GetCursorPos(&p);
            ScreenToClient(Handle(), &p);
            // Shows the library cursor crPalec over the month label when it is available.
            // Returning TRUE stops the system from setting its own cursor.
            if (HCURSOR k = KursorBiblioteki(crPalec); k && NadMiesiacem(p)) {
                ::SetCursor(k);
                return TRUE;
            }
        }
        break;
    }
    return TJXForm::WndProc(msg, wp, lp);
}

bool PokazKalendarz(TDateTime& p_Data, const String& p_Tytul, TDateTime p_MinData,
                    TDateTime p_MaxData) {
    TOknoKalendarza okno(Window::FromHandle(GetActiveWindow()));
    okno.UstawDate(p_Data);
    // The bounds are floored so a time of day on them does not shift the limits.
    okno.MinData = std::floor(p_MinData);
    okno.MaxData = std::floor(p_MaxData);
    okno.BezTytulu = p_Tytul.empty();
    if (!okno.BezTytulu)
        okno.SetText(p_Tytul);
    // On cancel, p_Data is left untouched.
    if (okno.ShowModal() != IDOK)
        return false;
    p_Data = okno.Data();
    return true;
}

bool WybierzDate(String& p_Tekst, const String& p_Tytul, TDateTime p_MinData, TDateTime p_MaxData) {
    TDateTime d = 0;
    // Text that is not a date in the system's short format starts the calendar at today.
    if (!TryStrToDate(p_Tekst, d, UstawieniaSystemowe()))
        d = Dzisiaj();
    if (!PokazKalendarz(d, p_Tytul, p_MinData, p_MaxData))
        return false;
    // On OK, the text is rewritten in the system's short date format, yyyy-MM-dd.
    p_Tekst = DateToStr(d, UstawieniaSystemowe());
    return true;
}
