/*
 * A time-of-day editor dialog built from 24 hour and 60 minute speed buttons in two groups, with
 * the chosen time shown in large figures over a shadow label. RozpakujDane presses the buttons for
 * a given time. Each click goes through PrzyciskKlik to Wybierz, which keeps FWybranaGodz and
 * FWybranaMin and bolds them. SpakujDane reads them back after ShowModal, and EdytujGodzine runs
 * that whole sequence. The height is derived from the width in WM_WINDOWPOSCHANGING (Wysokosc),
 * and Rozmiesc lays out the grids, fonts and side buttons from those sizes. Two globals carry the
 * minute-grid mode and the close-after-choice box from one opening to the next.
 */
#include "JXKontrolki/EdycjaRozszerzona/OknoEdycjiGodzMin_win.h"

#include <algorithm>
#include <cmath>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "JXKontrolki/Kursory/GlifyIkonek_win.h"
#include "Okna/Dpi_win.h"

// True shows all five minute rows, false only the first row (0, 5, …, 55). RozpakujDane turns it
// on for an off-five minute, and only WiecejMniejClick turns it off again.
bool WszystkieMinuty = false;
// Copied into the check box by DoShow and back by DoClose, on OK and on cancel alike.
bool ZamykajPoWyborze = false;

namespace {

// Eight rows of eleven characters, matching the 11 and 8 that GlifZRysunku is given below.
const char* const kWiecej[8] = {"...........", ".kkkkkkkkk.", "..kkkkkkk..", "...kkkkk...",
                                "....kkk....", ".....k.....", "...........", "..........."};
const char* const kMniej[8] = {"...........", "...........", ".....k.....", "....kkk....",
                               "...kkkkk...", "..kkkkkkk..", ".kkkkkkkkk.", "..........."};

// kArial is the base for the form's font and every grid button's font; Rozmiesc and UstawCzcionke
// replace only its size.
const FontDesc kTahoma = {u"Tahoma", 11, false, false, false, EASTEUROPE_CHARSET};
const FontDesc kArial = {u"Arial", 14, false, false, false, EASTEUROPE_CHARSET};
// Wybierz tells the groups apart by these values, so any group index other than kGrupaGodzin is
// treated as minutes.
constexpr int kGrupaGodzin = 1, kGrupaMinut = 2;

// Tens digit, then units digit; callers pass 0..59, so 7 gives "07" and 23 gives "23".
String DwieCyfry(int p_Liczba) {
    return String(1, Char(u'0' + p_Liczba / 10)) + Char(u'0' + p_Liczba % 10);
}

// Moves a control vertically only; left, width and height stay as they were.
void UstawGore(Control& p_Kontrolka, int p_Gora) {
    Bounds b = p_Kontrolka.GetBounds();
    b.Top = p_Gora;
    p_Kontrolka.SetBounds(b);
}

} // namespace

// Runs before the static draws its own text, so the shadow's caption drawn here ends up underneath
// it. The rectangle is the shadow's offset from this label: with the shadow at (217,4) and this
// label at (216,3), it starts at (1,1), one pixel right and down.
HBRUSH TEtykietaNaCieniu::OnCtlColor(HDC dc) {
    HBRUSH pedzel = TJXLabel::OnCtlColor(dc);
    if (Cien && Cien->Visible()) {
        const Bounds c = Cien->GetBounds(), t = GetBounds();
        const String tekst = Cien->Caption();
        RECT r = {c.Left - t.Left, c.Top - t.Top, c.Left - t.Left + c.Width,
                  c.Top - t.Top + c.Height};
        HGDIOBJ dawna = SelectObject(dc, Cien->FontHandle());
        SetTextColor(dc, Cien->Color());
        DrawTextW(dc, W(tekst), static_cast<int>(tekst.size()), &r,
                  DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        SelectObject(dc, dawna);
        // Restores this label's own text colour, since the text colour just set for the shadow
        // would otherwise be used for the label's text.
        SetTextColor(dc, Color());
    }
    return pedzel;
}

TfrmEdycjaGodzMin::TfrmEdycjaGodzMin(Window* p_Owner) : TJXForm(p_Owner) {
    FormCreateArgs f;
    f.Title = u"Edycja godziny";
    f.ClientWidth = 530;
    f.ClientHeight = 219;
    f.CentreOnScreen = false;
    f.Font = kArial;
    f.Owner = p_Owner;
    f.Name = u"frmEdycjaGodzMin";
    Create(f);
    // While loading, Rozmiesc returns at once and WM_WINDOWPOSCHANGING leaves the size alone; the
    // layout first happens in UstawWysokosc after EndLoading.
    BeginLoading();

    TJXGradientArgs n;
    n.Parent = this;
    n.Caption = u"Wybierz godzinę: ";
    Naglowek.Create(n);

    LabelCreateArgs l;
    l.Parent = this;
    l.Color = RGB(0, 0, 128);
    l.Font = FontDesc{u"Tahoma", 11, true, false, false, EASTEUROPE_CHARSET};
    l.Place = {18, 46, 48, 13};
    l.Caption = u"Godziny:";
    l.Name = u"labGodziny";
    labGodziny.Create(l);
    l.Place = {18, 149, 42, 13};
    l.Caption = u"Minuty:";
    l.Name = u"labMinuty";
    labMinuty.Create(l);
    l.Transparent = true;
    l.Font = FontDesc{u"Arial", 29, true, true, false, EASTEUROPE_CHARSET};
    l.Caption.clear();
    l.Color = RGB(0, 0, 0);
    l.Place = {217, 4, 90, 34};
    l.Name = u"labGodzCien";
    labGodzCien.Create(l);
    l.Color = RGB(255, 255, 0);
    l.Place = {216, 3, 90, 34};
    l.Name = u"labGodzina";
    labGodzina.Create(l);
    labGodzina.Cien = &labGodzCien;
    // The yellow label is raised above its shadow in the z-order so it paints last.
    SetWindowPos(labGodzina.Handle(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DopasujEtykiete(labGodziny, labGodziny.Caption());
    DopasujEtykiete(labMinuty, labMinuty.Caption());

    CheckBoxCreateArgs c;
    c.Parent = this;
    c.Place = {67, 148, 326, 17};
    c.Font = kTahoma;
    c.Caption = u"z&amknij okno po wyborze minuty lub kliknięciu \"Bieżąca\", \"Zeruj\" ";
    c.Name = u"chbWyborMinutyZamyka";
    chbWyborMinutyZamyka.Create(c);
    // The whole caption readable where the system's letters are wider, short of the buttons.
    Bounds pole = chbWyborMinutyZamyka.GetBounds();
    // The lower bound is the designed width; the upper bound stops 4 scaled pixels short of the
    // buttons' column at 442.
    pole.Width = std::clamp(SzerokoscTekstu(chbWyborMinutyZamyka, c.Caption) + ScaleToDpi(20),
                            pole.Width, ScaleToDpi(442 - 4) - pole.Left);
    chbWyborMinutyZamyka.SetBounds(pole);
    chbWyborMinutyZamyka.SetPrawo(&butOk);

    TJXBitBtnArgs b;
    b.Parent = this;
    b.Anchors = AnchorTop | AnchorRight;
    b.Font = kTahoma;
    // Each button sits at x 442, 75 x 25, anchored top-right so it follows the right edge, with
    // the check box as its left neighbour.
    auto przycisk = [&](TJXBitBtn& p, const Char* nazwa, const Char* napis, int gora) {
        b.Place = {442, gora, 75, 25};
        b.Caption = napis;
        b.Name = nazwa;
        p.Create(b);
        p.SetLewo(&chbWyborMinutyZamyka);
    };
    przycisk(butOk, u"butOk", u"&OK", 51);
    przycisk(butAnuluj, u"butAnuluj", u"Anuluj", 82);
    przycisk(butBiezaca, u"butBiezaca", u"&Bieżąca", 113);
    przycisk(butZeruj, u"butZeruj", u"&Zeruj", 144);
    przycisk(butWiecej, u"butWiecej", u"W&ięcej", 175);
    // Więcej and Mniej share one place; WszystkieMinuty decides which of the two is visible.
    przycisk(butMniej, u"butMniej", u"Mn&iej", 175);
    butOk.SetDol(&butAnuluj);
    butAnuluj.SetGora(&butOk);
    butAnuluj.SetDol(&butBiezaca);
    butBiezaca.SetGora(&butAnuluj);
    butBiezaca.SetDol(&butZeruj);
    butZeruj.SetGora(&butBiezaca);
    butZeruj.SetDol(&butWiecej);
    butWiecej.SetGora(&butZeruj);
    butMniej.SetGora(&butZeruj);
    butWiecej.SetGlyph(GlifZRysunku(kWiecej, 11, 8, 1));
    butWiecej.SetGlyphRight(true);
    butMniej.SetGlyph(GlifZRysunku(kMniej, 11, 8, 1));
    butMniej.SetGlyphRight(true);
    butMniej.SetVisible(false);

    butOk.OnClick = [this](Control&) { OkClick(); };
    butAnuluj.OnClick = [this](Control&) { SetModalResult(IDCANCEL); };
    // Presses the current hour and minute, then closes with OK only when the box is checked.
    butBiezaca.OnClick = [this](Control&) {
        RozpakujDane(DajBiezacyCzas(), true);
        if (chbWyborMinutyZamyka.Checked())
            SetModalResult(IDOK);
    };
    // Releases both choices; closing with OK then makes SpakujDane report no value.
    butZeruj.OnClick = [this](Control&) {
        RozpakujDane(0, false);
        if (chbWyborMinutyZamyka.Checked())
            SetModalResult(IDOK);
    };
    butWiecej.OnClick = [this](Control&) { WiecejMniejClick(); };
    butMniej.OnClick = [this](Control&) { WiecejMniejClick(); };

    UtworzPrzyciski();
    EndLoading();
    UstawWysokosc();
    PokazGodzine();
}

TfrmEdycjaGodzMin::~TfrmEdycjaGodzMin() = default;

void TfrmEdycjaGodzMin::DajNazwyKlas(std::vector<String>& p_Nazwy) const {
    p_Nazwy.push_back(u"TfrmEdycjaGodzMin");
    TJXForm::DajNazwyKlas(p_Nazwy);
}

// Tag is the hour or minute itself and names the button, e.g. "sbtMin45". AllowAllUp lets a click
// release the pressed button, leaving its group with no choice. The 28 x 28 at the origin is
// replaced by Rozmiesc.
void TfrmEdycjaGodzMin::UtworzPrzyciski() {
    auto grupa = [this](SpeedButton* p_Przyciski, int p_Ile, int p_Grupa, const String& p_Nazwa) {
        SpeedButtonArgs a;
        a.Parent = this;
        a.AllowAllUp = true;
        a.Place = {0, 0, 28, 28};
        a.GroupIndex = p_Grupa;
        for (int i = 0; i < p_Ile; ++i) {
            a.Tag = i;
            a.Caption = DwieCyfry(i);
            a.Name = p_Nazwa + a.Caption;
            p_Przyciski[i].Create(a);
            p_Przyciski[i].OnClick = [this](SpeedButton& p) { PrzyciskKlik(p); };
            UstawCzcionke(p_Przyciski[i], false);
        }
    };
    grupa(FPrzyciskiGodz.data(), 24, kGrupaGodzin, u"sbtGodz");
    grupa(FPrzyciskiMin.data(), 60, kGrupaMinut, u"sbtMin");
}

void TfrmEdycjaGodzMin::UstawCzcionke(SpeedButton& p_Przycisk, bool p_Pogrubiona) {
    FontDesc f = kArial;
    f.SizePx = FWysokoscCzcionki;
    f.Bold = p_Pogrubiona;
    p_Przycisk.SetFont(f);
}

// The group's former choice goes back to the plain font; a button now down is the choice.
void TfrmEdycjaGodzMin::Wybierz(SpeedButton& p_Przycisk) {
    // A reference to the member pointer, so the assignment below updates FWybranaGodz or
    // FWybranaMin directly.
    SpeedButton*& wybrany = p_Przycisk.GroupIndex() == kGrupaGodzin ? FWybranaGodz : FWybranaMin;
    if (wybrany)
        UstawCzcionke(*wybrany, false);
    // A click that released the button (AllowAllUp) leaves the group with no choice.
    wybrany = p_Przycisk.Down() ? &p_Przycisk : nullptr;
    if (wybrany)
        UstawCzcionke(*wybrany, true);
    PokazGodzine();
}

void TfrmEdycjaGodzMin::PrzyciskKlik(SpeedButton& p_Przycisk) {
    Wybierz(p_Przycisk);
    // Only a minute click can close the dialog, and only once an hour is chosen too;
    // ClickIfEnabled goes through OkClick.
    if (p_Przycisk.GroupIndex() == kGrupaMinut && FWybranaGodz && FWybranaMin &&
        chbWyborMinutyZamyka.Checked())
        butOk.ClickIfEnabled();
}

void TfrmEdycjaGodzMin::PokazGodzine() {
    const String tekst = (FWybranaGodz ? DwieCyfry(FWybranaGodz->Tag()) : u"??") + u":" +
                         (FWybranaMin ? DwieCyfry(FWybranaMin->Tag()) : u"??") + u" ";
    labGodzCien.SetCaption(tekst);
    labGodzina.SetCaption(tekst);
}

void TfrmEdycjaGodzMin::RozpakujDane(TDateTime p_GodzMin, bool p_MaWartosc) {
    if (p_MaWartosc) {
        // Rounded to the second, so that 10:07 stored as a fraction of the day stays 10:07.
        const TDataCzasRozlozona r =
            DecodeDateTime(std::round(std::fmod(std::fabs(p_GodzMin), 1.0) * 86400.0) / 86400.0);
        // The % 24 keeps the index within the 24 hour buttons.
        SpeedButton& g = FPrzyciskiGodz[r.godzina % 24];
        SpeedButton& m = FPrzyciskiMin[r.minuta];
        // Down is set before Wybierz, because Wybierz reads Down() to decide whether the button is
        // now the choice.
        g.SetDown(true);
        Wybierz(g);
        m.SetDown(true);
        Wybierz(m);
        if (r.minuta % 5 != 0)
            WszystkieMinuty = true;
    } else {
        // The list holds the pointers as they are before the loop, so Wybierz clearing the hour
        // does not affect the minute entry.
        for (SpeedButton* p : {FWybranaGodz, FWybranaMin})
            if (p) {
                p->SetDown(false);
                Wybierz(*p);
            }
    }
    butWiecej.SetVisible(!WszystkieMinuty);
    butMniej.SetVisible(WszystkieMinuty);
    // The rows shown at once, not only at the next resize.
    UstawWysokosc();
}

// For example, hour 14 and minute 30 give EncodeTime(14,30,0,0), which is 14.5/24 ≈ 0.6042 of a
// day.
void TfrmEdycjaGodzMin::SpakujDane(TDateTime& p_GodzMin, bool& p_MaWartosc) const {
    p_MaWartosc = FWybranaGodz && FWybranaMin;
    p_GodzMin = p_MaWartosc ? EncodeTime(FWybranaGodz->Tag(), FWybranaMin->Tag(), 0, 0) : 0;
}

void TfrmEdycjaGodzMin::OkClick() {
    // The message names the first missing part, and the dialog stays open.
    if (!FWybranaGodz)
        JXMessageDlg(u"Wybierz godzinę.", mtInformation);
    else if (!FWybranaMin)
        JXMessageDlg(u"Wybierz minutę.", mtInformation);
    else
        SetModalResult(IDOK);
}

void TfrmEdycjaGodzMin::WiecejMniejClick() {
    WszystkieMinuty = !WszystkieMinuty;
    butWiecej.SetVisible(!WszystkieMinuty);
    butMniej.SetVisible(WszystkieMinuty);
    UstawWysokosc();
}

// The frame sizes are the window rectangle less the client rectangle. The cell pitch u is what is
// left across 12 columns after the frame, margins on both sides and the OK column. For example,
// 546 - 16 - 2·18 - 75 = 419 gives u = 34, FRozm = 28 and FOdstep = 6. The results are stored for
// Rozmiesc.
int TfrmEdycjaGodzMin::Wysokosc(int p_Szerokosc) {
    RECT w, k;
    GetWindowRect(FHandle, &w);
    GetClientRect(FHandle, &k);
    const int ramkaX = (w.right - w.left) - k.right, ramkaY = (w.bottom - w.top) - k.bottom;
    const Bounds g = labGodziny.GetBounds();
    const int u = (p_Szerokosc - ramkaX - 2 * g.Left - butOk.GetBounds().Width) / 12;
    FRozm = u * 10 / 12;
    FOdstep = u - FRozm;
    FRozmBezMinut =
        ramkaY + g.Top + g.Height + labMinuty.GetBounds().Height + 7 * FOdstep + 3 * FRozm + g.Left;
    // The four extra minute rows add 4 sizes and 5 gaps: one gap per row plus the extra gap below
    // the first row.
    FPelnyRozmiar = FRozmBezMinut + 5 * FOdstep + 4 * FRozm;
    return std::max(WszystkieMinuty ? FPelnyRozmiar : FRozmBezMinut, ScaleToDpi(243));
}

void TfrmEdycjaGodzMin::UstawWysokosc() {
    RECT w;
    GetWindowRect(FHandle, &w);
    // The height is the window's own answer to the width (WM_WINDOWPOSCHANGING).
    SetWindowPos(FHandle, nullptr, 0, 0, w.right - w.left, w.bottom - w.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Lays out again here as well, not only from WM_SIZE.
    Rozmiesc();
}

void TfrmEdycjaGodzMin::Rozmiesc() {
    // FRozm stays 0 until Wysokosc has run with a usable width.
    if (Loading() || FRozm <= 0)
        return;
    const Bounds g = labGodziny.GetBounds();
    const int krok = FRozm + FOdstep;
    const int gora = g.Top + g.Height + 2 * FOdstep;
    for (int h = 0; h < 24; ++h)
        FPrzyciskiGodz[h].SetBounds({g.Left + h % 12 * krok, gora + h / 12 * krok, FRozm, FRozm});
    Bounds m = labMinuty.GetBounds();
    // Two gaps below the bottom of the second hour row.
    m.Top = gora + krok + 2 * FOdstep + FRozm;
    labMinuty.SetBounds(m);
    UstawGore(chbWyborMinutyZamyka, m.Top - ScaleToDpi(2));
    const int goraMinut = m.Top + m.Height + 2 * FOdstep;
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 12; ++k) {
            // Button r + 5k sits in row r, column k. Row 0 thus holds 0, 5, …, 55, and column k
            // holds minutes 5k to 5k+4; for example, minute 7 is row 2, column 1.
            SpeedButton& p = FPrzyciskiMin[r + 5 * k];
            p.SetBounds(
                {g.Left + k * krok, goraMinut + r * krok + (r > 0 ? FOdstep : 0), FRozm, FRozm});
            p.SetVisible(r == 0 || WszystkieMinuty);
        }

    // FRozm converted to 96-dpi units and halved, capped at 17: 28 at 96 dpi gives 14, and 42 at
    // 144 dpi also gives 14. The fonts are replaced only when this changes.
    const int wysokosc = std::min(MulDiv(FRozm, 96, ScreenDpi()) / 2, 17);
    if (wysokosc != FWysokoscCzcionki) {
        FWysokoscCzcionki = wysokosc;
        FontDesc f = kArial;
        f.SizePx = wysokosc;
        SetFont(f);
        for (SpeedButton& p : FPrzyciskiGodz)
            UstawCzcionke(p, &p == FWybranaGodz);
        for (SpeedButton& p : FPrzyciskiMin)
            UstawCzcionke(p, &p == FWybranaMin);
    }
    FPoprzRozm = FRozm;
    FPoprzOdstep = FOdstep;

    // The bottom of the first minute row; Więcej and Mniej are aligned to it.
    const int dol = goraMinut + FRozm;
    UstawGore(butWiecej, dol - butWiecej.GetBounds().Height);
    UstawGore(butMniej, dol - butMniej.GetBounds().Height);
    const Bounds ok = butOk.GetBounds();
    // The room from OK's top to Więcej's top, less four button heights, is split four ways and
    // capped at 6 scaled pixels. With OK at 51, Więcej at 175 and height 25, that is (124-100)/4 =
    // 6, which puts Anuluj, Bieżąca and Zeruj at 82, 113 and 144.
    const int odstep =
        std::min((butWiecej.GetBounds().Top - ok.Top - 4 * ok.Height) / 4, ScaleToDpi(6));
    int y = ok.Top;
    for (TJXBitBtn* p : {&butAnuluj, &butBiezaca, &butZeruj}) {
        y += ok.Height + odstep;
        UstawGore(*p, y);
    }
}

bool TfrmEdycjaGodzMin::DoShow() {
    chbWyborMinutyZamyka.SetChecked(ZamykajPoWyborze);
    return TJXForm::DoShow();
}

void TfrmEdycjaGodzMin::DoClose() {
    ZamykajPoWyborze = chbWyborMinutyZamyka.Checked();
    TJXForm::DoClose();
}

bool TfrmEdycjaGodzMin::KeyDown(WPARAM vk) {
    // Anuluj, Więcej and Mniej are all cancel buttons; the key reaches Anuluj.
    if (vk == VK_ESCAPE) {
        SetModalResult(IDCANCEL);
        return true;
    }
    return TJXForm::KeyDown(vk);
}

LRESULT TfrmEdycjaGodzMin::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_WINDOWPOSCHANGING: {
        auto* p = reinterpret_cast<WINDOWPOS*>(lp);
        // Skipped while loading or before labMinuty exists, since Wysokosc reads its bounds.
        // Otherwise the width is held to 500..750 scaled pixels and the height always follows from
        // it.
        if (!(p->flags & SWP_NOSIZE) && !Loading() && labMinuty.Handle()) {
            p->cx = std::clamp<int>(p->cx, ScaleToDpi(500), ScaleToDpi(750));
            p->cy = Wysokosc(p->cx);
        }
        break;
    }
    case WM_SIZE: {
        // The base handler runs first, then the layout uses the sizes that Wysokosc stored.
        const LRESULT wynik = TJXForm::WndProc(msg, wp, lp);
        Rozmiesc();
        return wynik;
    }
    }
    return TJXForm::WndProc(msg, wp, lp);
}

bool EdytujGodzine(TDateTime& p_GodzMin, bool& p_MaWartosc) {
    // Owned by the active window's object. RozpakujDane must run before ShowModal, and the
    // caller's values are written only on OK.
    TfrmEdycjaGodzMin okno(Window::FromHandle(GetActiveWindow()));
    okno.RozpakujDane(p_GodzMin, p_MaWartosc);
    if (okno.ShowModal() != IDOK)
        return false;
    okno.SpakujDane(p_GodzMin, p_MaWartosc);
    return true;
}
