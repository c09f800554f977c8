/*
 * Paints the header band with its vertical header code, contact block, logo and coloured squares,
 * and hooks the parent window's procedure through a subclass whose reference data is this object.
 * ObsluzKomunikat sees each parent message before default processing: it takes dropped files, F1
 * help and the Ctrl+Shift crosshair, which shows the path of the control under the mouse in the
 * window's caption. After DefSubclassProc it repaints on activation, runs the first-activation
 * step once and turns client hits on the band into HTCAPTION so the band drags the window.
 * FPodpiete holds the hooked window from PrzypnijWndProc until OdepnijWndProc. Two process-wide
 * handlers, the code provider and the crosshair taker, are set through free functions.
 */
#include "JXKontrolki/Formularze/TJXNaglowek_win.h"

#include <commctrl.h>
#include <shellapi.h>

#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXKontrolki/Formularze/KomunikatyJX_win.h"
#include "JXKontrolki/Formularze/LogoFirmy_win.h"
#include "JXKontrolki/Formularze/PomocProgramu_win.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "JXKontrolki/Kontrolki/JXInputQuery_win.h"
#include "JXKontrolki/Kontrolki/OdswiezPrzyciski_win.h"
#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"

namespace {

// Consulted in DajKodNaglowka before the header's own OnKodNaglowka; while empty, it adds no code.
TKodNaglowkaEvent gDostawcaKodu;
// Asked first in ZakonczCelownik; a true answer means the path was taken and no input box appears.
TCelownikEvent gObslugaCelownika;

const TDaneFirmy kDaneFirmy = {
    u"Jaxtel-Software Sp. z o.o.", u"ul. Przykładowa 12",  u"00-950 Warszawa",
    u"www.jaxtel.example",         u"tel. (22) 555 01 00", u"tel./fax (22) 555 01 01",
};

// Uses whatever font, colour and background mode are selected in dc, with no clipping.
void Pisz(HDC dc, int x, int y, const String& t) {
    TextOutW(dc, x, y, W(t), static_cast<int>(t.size()));
}

// Moves each channel four fifths of the way to 255, truncating toward zero: 128 gives 255 + (-127
// / 5) = 255 - 25 = 230.
COLORREF DoBieli(COLORREF c) {
    auto k = [&](int i) { return 255 + (static_cast<int>((c >> (8 * i)) & 0xFF) - 255) / 5; };
    return RGB(k(0), k(1), k(2));
}

// Adds d to each channel and clamps at 255: 0xF0 + 32 gives 255.
COLORREF Jasniejszy(COLORREF c, int d) {
    auto k = [&](int i) { return std::min(255, static_cast<int>((c >> (8 * i)) & 0xFF) + d); };
    return RGB(k(0), k(1), k(2));
}

void Wypelnij(HDC dc, const RECT& r, COLORREF c) {
    OwnedBrush b = MakeSolidBrush(c);
    FillRect(dc, &r, b.Get());
}

// The buffer has one extra slot for the terminator and is then cut to the count actually copied; a
// failed call leaves an empty string.
String TekstOkna(HWND hwnd) {
    String t(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
    t.resize(static_cast<size_t>(GetWindowTextW(hwnd, W(t), static_cast<int>(t.size()))));
    return t;
}

// The high bit of GetKeyState's result marks the key as down, which makes the short negative.
bool Wcisniete(int vk) {
    return GetKeyState(vk) < 0;
}

// The windowless control at the point (client coordinates of w), through the nested windows.
const GraphicControl* KontrolkaGraficzna(const Window& w, POINT p) {
    // Children come first, each searched recursively with the point shifted into its own
    // coordinates; a child that holds no graphic control at the point lets the search go on.
    for (const Control* c : w.Children()) {
        const Bounds b = c->GetBounds();
        if (p.x >= b.Left && p.x < b.Right() && p.y >= b.Top && p.y < b.Bottom())
            if (const GraphicControl* g = KontrolkaGraficzna(*c, POINT{p.x - b.Left, p.y - b.Top}))
                return g;
    }
    // The window's own graphic controls are checked from last to first, and only visible ones
    // count.
    const auto& grafiki = w.Graphics();
    for (auto it = grafiki.rbegin(); it != grafiki.rend(); ++it) {
        const Bounds b = (*it)->GetBounds();
        if ((*it)->Visible() && p.x >= b.Left && p.x < b.Right() && p.y >= b.Top &&
            p.y < b.Bottom())
            return *it;
    }
    return nullptr;
}

} // namespace

void UstawDostawceKoduNaglowka(TKodNaglowkaEvent p_Dostawca) {
    gDostawcaKodu = std::move(p_Dostawca);
}

const TDaneFirmy& DaneFirmyJX() {
    return kDaneFirmy;
}

// The form's header is cleared only while it still points at this header; then the subclass is
// removed.
TJXNaglowek::~TJXNaglowek() {
    if (auto* f = dynamic_cast<TJXForm*>(Parent()); f && f->FNaglowek == this)
        f->UstawNaglowek(nullptr);
    OdepnijWndProc();
}

void TJXNaglowek::Create(const TJXGradientArgs& p_Args) {
    TJXGradientBazowy::Create(p_Args);
    if (auto* f = dynamic_cast<TJXForm*>(Parent())) {
        // A form still building its controls finds its header when it has built them all.
        if (!f->Loading())
            f->PodepnijObsluge();
    } else {
        // A parent that is not a TJXForm is hooked at once; if it has no handle yet,
        // PrzypnijWndProc does nothing.
        PrzypnijWndProc();
    }
}

void TJXNaglowek::SetOpcje(TOpcjeNaglowkaSAD p_Opcje) {
    FOpcje = p_Opcje;
    // The height is recomputed because the logo and contact options raise the band's minimum
    // height.
    PrzeliczWysokosc();
    Odswiez();
}

void TJXNaglowek::SetNapisTla(const String& p_Napis) {
    FNapisTla = p_Napis;
    Odswiez();
}

void TJXNaglowek::SetCaption(const String& p_Caption) {
    // An unchanged caption neither repaints nor invalidates anything.
    if (p_Caption == Caption())
        return;
    const int stara = SzerNapisu();
    TJXGradientBazowy::SetCaption(p_Caption);
    // With options set, the squares, logo and contact block are placed relative to where the
    // caption ends, so the whole band repaints through the base class instead.
    if (FOpcje == 0 && Parent()) {
        // Only the caption's area changed.
        const Bounds b = GetBounds();
        // Invalidates from the band's left edge to the wider of the old and new caption plus 25
        // scaled pixels: old 80, new 120 gives 145 at 96 DPI.
        const int doX = std::max(stara, SzerNapisu()) + ScaleToDpi(25);
        Parent()->InvalidateBackground(RECT{b.Left, b.Top, b.Left + doX, b.Bottom()});
    }
}

void TJXNaglowek::SetOnDropFiles(TDropFilesEvent p_Zdarzenie) {
    FOnDropFiles = std::move(p_Zdarzenie);
    // A parent without a handle yet gets drop acceptance later in PrzypnijWndProc.
    if (FOnDropFiles && Parent() && Parent()->Handle())
        DragAcceptFiles(Parent()->Handle(), TRUE);
}

bool TJXNaglowek::CzyRysowacSzklo(bool p_OknoAktywne) const {
    // A background text turns glass off for this header.
    return FNapisTla.empty() && TJXGradientBazowy::CzyRysowacSzklo(p_OknoAktywne);
}

int TJXNaglowek::WysokoscNaglowka() const {
    const int h = TJXGradientBazowy::WysokoscNaglowka();
    // With the logo or the contact block the band is at least 38 high, as at 96 DPI.
    return (FOpcje & (LogoFirmy | DaneFirmy)) ? std::max(h, 38) : h;
}

String TJXNaglowek::DajKodNaglowka() {
    String kod;
    // Both handlers fill the same string, so OnKodNaglowka can replace or extend what the global
    // provider wrote.
    if (gDostawcaKodu)
        gDostawcaKodu(*this, kod);
    if (OnKodNaglowka)
        OnKodNaglowka(*this, kod);
    return kod;
}

int TJXNaglowek::SzerNapisuZKodem() {
    // The 12 extra pixels for the code column are not scaled for DPI.
    return SzerNapisu() + (DajKodNaglowka().empty() ? 0 : 12);
}

void TJXNaglowek::RysujNaglowek(HDC p_DC, int p_Szer, int p_Wys) const {
    // DajKodNaglowka is non-const because its handlers receive the header by non-const reference.
    auto& ja = const_cast<TJXNaglowek&>(*this);
    const String kod = ja.DajKodNaglowka();
    const bool aktywne = CzyOknoAktywne();
    const bool szklo = CzyRysowacSzklo(aktywne);
    // The caption starts 22 scaled pixels in when there is a code column, otherwise 10; koniec is
    // where the caption ends and the extras may begin.
    const int koniec = RysujGradient(p_DC, p_Szer, p_Wys, aktywne, szklo,
                                     ScaleToDpi(kod.empty() ? 10 : 22), FNapisTla);
    const COLORREF c = KolorC(aktywne, szklo);
    SetBkMode(p_DC, TRANSPARENT);
    // r is the right limit for the extras and moves left as the contact block and logo take their
    // places.
    int r = p_Szer;
    if (!kod.empty()) {
        // The code is drawn as 11-point Tahoma rotated 90 degrees (900 tenths of a degree), with a
        // one-pixel line just right of the column separating it from the caption.
        LOGFONTW lf = {};
        lf.lfHeight = -ScaleToDpi(11);
        lf.lfEscapement = lf.lfOrientation = 900;
        lstrcpyW(lf.lfFaceName, L"Tahoma");
        OwnedFont f(CreateFontIndirectW(&lf));
        SelectedObject wybrana(p_DC, f.Get());
        const COLORREF k = DoBieli(c);
        TEXTMETRICW tm = {};
        GetTextMetricsW(p_DC, &tm);
        Wypelnij(p_DC, RECT{tm.tmHeight + 1, 0, tm.tmHeight + 2, p_Wys}, k);
        int razem = 0;
        std::vector<int> szer;
        for (Char z : kod) {
            SIZE s = {};
            // Characters are measured one by one so each can be placed with a one-pixel gap: three
            // characters 7 wide take 21 + 2 = 23.
            GetTextExtentPoint32W(p_DC, reinterpret_cast<const wchar_t*>(&z), 1, &s);
            szer.push_back(s.cx);
            razem += s.cx;
        }
        razem += static_cast<int>(kod.size()) - 1;
        SetTextColor(p_DC, k);
        // Rotated text runs upward from y, so drawing starts low and centres the run: height 40
        // and length 23 give 40 - 8 - 1 = 31, and each character moves y up by its width plus one.
        int y = p_Wys - (p_Wys - razem) / 2 - 1;
        for (size_t i = 0; i < kod.size(); ++i) {
            Pisz(p_DC, 0, y, kod.substr(i, 1));
            y -= szer[i] + 1;
        }
    }
    // The contact block keeps its place whether or not the caption leaves room to draw it, so
    // that the logo never stands where the block would be.
    if (FOpcje & DaneFirmy)
        r = p_Szer - ScaleToDpi(235);
    // The contact block is drawn only when the caption ends left of it: the name in bold, then two
    // columns of three lines.
    if ((FOpcje & DaneFirmy) && koniec < r) {
        FontDesc d{u"Tahoma", 11, false, false};
        OwnedFont zwykla = CreateFontFrom(d);
        d.Bold = true;
        OwnedFont gruba = CreateFontFrom(d);
        SetTextColor(p_DC, DaneColor);
        {
            SelectedObject wybrana(p_DC, gruba.Get());
            Pisz(p_DC, r, ScaleToDpi(1), kDaneFirmy.Nazwa);
        }
        SelectedObject wybrana(p_DC, zwykla.Get());
        Pisz(p_DC, r, ScaleToDpi(12), kDaneFirmy.Ulica);
        Pisz(p_DC, r, ScaleToDpi(23), kDaneFirmy.KodIMiasto);
        Pisz(p_DC, r + ScaleToDpi(126), ScaleToDpi(1), kDaneFirmy.Www);
        Pisz(p_DC, r + ScaleToDpi(126), ScaleToDpi(12), kDaneFirmy.Telefon);
        Pisz(p_DC, r + ScaleToDpi(107), ScaleToDpi(23), kDaneFirmy.TelefonFaks);
    }
    if (FOpcje & LogoFirmy) {
        const int szerLogo = ScaleToDpi(kSzerokoscLogo), wysLogo = ScaleToDpi(kWysokoscLogo);
        // The logo needs its width plus a 6-pixel gap left of r; r then moves past it so the
        // squares test against the logo's left edge.
        if (koniec < r - szerLogo - ScaleToDpi(6)) {
            r -= szerLogo + ScaleToDpi(6);
            MemoryDC logo(p_DC);
            SelectedObject wybrany(logo.Get(), ObrazLogoFirmy(BialeLogo));
            // msimg32 is no known DLL: taken from the system folder, never imported.
            static const auto transparentBlt = FunkcjaBibliotekiSystemu<decltype(&TransparentBlt)>(
                L"msimg32.dll", "TransparentBlt");
            if (transparentBlt)
                transparentBlt(p_DC, r, ScaleToDpi(2), szerLogo, wysLogo, logo.Get(), 0, 0,
                               kSzerokoscLogo, kWysokoscLogo, kTloLogo);
        }
    }
    // Three squares 15 wide on an 18-pixel pitch need 54 scaled pixels after the caption.
    if ((FOpcje & Prostokaty) && koniec < r - ScaleToDpi(54)) {
        const COLORREF kolory[3] = {Color1, Color2, Color3};
        const bool szare = !aktywne && CzyWyszarzac();
        const int gora = ScaleToDpi(7), dol = p_Wys - ScaleToDpi(7);
        // The glass highlight's lower edge, from the band's top: height 30 gives 28 * 10 / 28 + 2
        // = 12.
        const int gornaCzesc = (p_Wys - 2) * 10 / 28 + 2;
        for (int i = 0; i < 3; ++i) {
            const COLORREF k = szare ? WyszarzKolor(kolory[i]) : kolory[i];
            const int x = koniec + i * ScaleToDpi(18);
            const RECT kw = {x, gora, x + ScaleToDpi(15), dol};
            Wypelnij(p_DC, kw, k);
            // With glass the upper part is lightened by 32 and the right and bottom edges take the
            // band's start colour.
            if (szklo) {
                Wypelnij(p_DC,
                         RECT{kw.left, kw.top, kw.right, std::min<LONG>(gornaCzesc, kw.bottom)},
                         Jasniejszy(k, 32));
                Wypelnij(p_DC, RECT{kw.right - 1, kw.top, kw.right, kw.bottom}, c);
                Wypelnij(p_DC, RECT{kw.left, kw.bottom - 1, kw.right, kw.bottom}, c);
            }
        }
    }
}

// The hook on the parent window ---------------------------------------------------------------

void TJXNaglowek::PrzypnijWndProc() {
    // A set FPodpiete blocks a second hook; the subclass id is 0 and the reference data is this,
    // which NaglowekWndProc casts back.
    if (FPodpiete || !Parent() || !Parent()->Handle())
        return;
    FPodpiete = Parent()->Handle();
    SetWindowSubclass(FPodpiete, NaglowekWndProc, 0, reinterpret_cast<DWORD_PTR>(this));
    if (FOnDropFiles)
        DragAcceptFiles(FPodpiete, TRUE);
}

void TJXNaglowek::OdepnijWndProc() {
    // The parent may already be destroyed; clearing FPodpiete lets a later PrzypnijWndProc hook
    // again.
    if (FPodpiete && IsWindow(FPodpiete))
        RemoveWindowSubclass(FPodpiete, NaglowekWndProc, 0);
    FPodpiete = nullptr;
}

LRESULT CALLBACK TJXNaglowek::NaglowekWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                              DWORD_PTR self) {
    return reinterpret_cast<TJXNaglowek*>(self)->ObsluzKomunikat(hwnd, msg, wp, lp);
}

void UstawObslugeCelownika(TCelownikEvent p_Obsluga) {
    gObslugaCelownika = std::move(p_Obsluga);
}

bool TJXNaglowek::OtworzPomoc() {
    // The topic is empty when the focus is not on a window the library knows; true is always
    // returned so WM_HELP counts as handled.
    const String temat = SciezkaKomponentu(Window::FromHandle(GetFocus()));
    // A program without a handler of its own has its help file.
    if (OnPomoc)
        OnPomoc(temat);
    else
        OtworzPomocProgramu(temat);
    return true;
}

String TJXNaglowek::OpisCelu(POINT p_Punkt) const {
    HWND forma = FPodpiete;
    if (!forma)
        return String();
    HWND cel = forma;
    POINT p = p_Punkt;
    for (;;) {
        // Descends through child windows under the point, skipping invisible and transparent ones
        // and mapping the point into each child, until no deeper child is found.
        HWND dziecko = ChildWindowFromPointEx(cel, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!dziecko || dziecko == cel)
            break;
        MapWindowPoints(cel, dziecko, &p, 1);
        cel = dziecko;
    }
    const Window* w = Window::FromHandle(cel);
    if (cel == forma) {
        const bool naWierzchu = (GetWindowLongW(forma, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        // For the form itself the text is its name followed by fsStayOnTop or fsNormal, depending
        // on WS_EX_TOPMOST.
        return (w ? w->Name() : String()) + (naWierzchu ? u" fsStayOnTop" : u" fsNormal");
    }
    return SciezkaKomponentu(w);
}

void TJXNaglowek::PrzerwijCelownik(HWND p_Forma) {
    FCelownik = false;
    if (GetCapture() == p_Forma)
        ReleaseCapture();
    // Restores the caption saved when the crosshair started.
    SetWindowTextW(p_Forma, W(FOldCaption));
}

void TJXNaglowek::ZakonczCelownik(int p_X, int p_Y, POINT p_Punkt) {
    HWND forma = FPodpiete;
    // Releasing within 7 pixels of the band's top left corner toggles glass and gradient instead
    // of reporting a path.
    if (p_X <= 7 && p_Y <= 7) {
        SetTloNaglowka(TloNaglowka() == ttSzklo ? ttGradient : ttSzklo);
        return;
    }
    SetWindowTextW(forma, W(FOldCaption));
    String sciezka = OpisCelu(p_Punkt);
    if (gObslugaCelownika && gObslugaCelownika(sciezka))
        return;
    // The path can be edited in the box; only a confirmed box copies it to the clipboard.
    if (JXInputQuery(u"Kod komponentu :", String(), sciezka))
        Clipboard().SetAsText(sciezka);
}

bool TJXNaglowek::CzyFormaPomocnicza() const {
    auto* f = dynamic_cast<Form*>(Parent());
    // True for a modeless form that is not the main form.
    return f && !f->IsModal() && MainForm() != f;
}

String TJXNaglowek::SciezkaKomponentu(const Window* p_Kontrolka) {
    if (!p_Kontrolka || !p_Kontrolka->Handle())
        return String();
    const Window* forma = Window::FromHandle(GetAncestor(p_Kontrolka->Handle(), GA_ROOT));
    String sciezka = p_Kontrolka->Name();
    // Owner names are prepended until the root window is reached: a button owned by a panel on a
    // form gives Form1.Panel1.Button1.
    for (const Window* w = p_Kontrolka->OwnerComponent(); w && w != forma; w = w->OwnerComponent())
        sciezka = w->Name() + u"." + sciezka;
    if (!forma || forma == p_Kontrolka)
        return sciezka;
    return forma->Name() + u"." + sciezka;
}

void TJXNaglowek::DefaultHitTest(POINT p_Punkt, bool& p_Pomin) {
    Window* w = Parent();
    if (!w || !w->Handle())
        return;
    const Window* forma = Window::FromHandle(GetAncestor(w->Handle(), GA_ROOT));
    if (!forma)
        return;
    const GraphicControl* g = KontrolkaGraficzna(*forma, p_Punkt);
    // Only a speed button other than this header escapes the caption drag, so it stays clickable.
    if (g && g != this && SameText(g->ClassName(), u"TSpeedButton"))
        p_Pomin = true;
}

void TJXNaglowek::PierwszaAktywacja() {
    // BezPluginow skips this step, but FPluginyOk is set regardless, so it runs once per header.
    if (!BezPluginow && FPodpiete) {
        RECT przed;
        GetWindowRect(FPodpiete, &przed);
        const bool maks = IsZoomed(FPodpiete) != 0;
        // The library-wide plug-in hook would run here; a stand-alone program has none.
        RECT po;
        GetWindowRect(FPodpiete, &po);
        // A maximised window that moved during this step is put back at its earlier rectangle.
        if (maks && !EqualRect(&przed, &po))
            SetWindowPos(FPodpiete, nullptr, przed.left, przed.top, przed.right - przed.left,
                         przed.bottom - przed.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (AfterPlugLoad)
            AfterPlugLoad();
    }
    FPluginyOk = true;
}

LRESULT TJXNaglowek::ObsluzKomunikat(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // Auxiliary forms answer this message with kOdpowiedzOknoPodpowiedzi before any other
    // handling.
    if (msg == CzyOknoPodpowiedzi() && CzyFormaPomocnicza())
        return kOdpowiedzOknoPodpowiedzi;
    const Bounds b = GetBounds();
    switch (msg) {
    case WM_ACTIVATE:
        if (LOWORD(wp) == WA_INACTIVE) {
            auto* f = dynamic_cast<Form*>(Parent());
            // OnWindowClose is moved out and cleared before the call, so a second deactivation
            // cannot run it again.
            if (f && f->IsModal() && f->ModalResult() != 0 && OnWindowClose) {
                auto zdarzenie = std::move(OnWindowClose);
                OnWindowClose = nullptr;
                zdarzenie();
            }
        }
        break;
    case WM_DROPFILES:
        if (FOnDropFiles) {
            auto drop = reinterpret_cast<HDROP>(wp);
            // Querying with 0xFFFFFFFF gives the file count; each name's length is queried first,
            // with one extra slot for the terminator; DragFinish runs before the handler, and the
            // handle is freed even without one.
            DragQueryPoint(drop, &FMouseDropPos);
            TStringList pliki;
            const UINT ile = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < ile; ++i) {
                const UINT dl = DragQueryFileW(drop, i, nullptr, 0);
                String nazwa(dl + 1, u'\0');
                DragQueryFileW(drop, i, W(nazwa), dl + 1);
                nazwa.resize(dl);
                pliki.Add(nazwa);
            }
            DragFinish(drop);
            FOnDropFiles(pliki);
            return 0;
        }
        DragFinish(reinterpret_cast<HDROP>(wp));
        return 0;
    case WM_HELP:
        if (OtworzPomoc())
            return TRUE;
        break;
    case WM_LBUTTONDOWN:
        // Ctrl+Shift with a click above the band's bottom starts the crosshair and captures the
        // mouse, so moves over child windows arrive here.
        if ((wp & MK_CONTROL) && (wp & MK_SHIFT) && static_cast<short>(HIWORD(lp)) < b.Bottom()) {
            FOldCaption = TekstOkna(hwnd);
            FCelownik = true;
            SetCapture(hwnd);
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (FCelownik) {
            const String opis =
                OpisCelu({static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
            // The caption is rewritten only when the path changes.
            if (opis != TekstOkna(hwnd))
                SetWindowTextW(hwnd, W(opis));
            return 0;
        }
        break;
    case WM_CANCELMODE:
        // Alt+Tab, a popup: the crosshair ends as if it had never begun.
        if (FCelownik)
            PrzerwijCelownik(hwnd);
        break;
    case WM_CAPTURECHANGED:
        // Losing the capture to another window cancels; the capture moving to this window is
        // ignored.
        if (FCelownik && reinterpret_cast<HWND>(lp) != hwnd)
            PrzerwijCelownik(hwnd);
        break;
    case WM_LBUTTONUP:
        if (FCelownik) {
            FCelownik = false;
            ReleaseCapture();
            const POINT p = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            // Coordinates relative to the band's corner go along for the corner toggle test.
            ZakonczCelownik(p.x - b.Left, p.y - b.Top, p);
            return 0;
        }
        break;
    }
    const LRESULT wynik = DefSubclassProc(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_UPDATEUISTATE:
        if (CzyMotywyWlaczone())
            OdswiezPrzyciski(hwnd);
        break;
    case WM_ACTIVATE:
        // Repaints on activation and deactivation so the fade follows the window's state.
        if (CzyWyszarzac())
            Odswiez();
        if (LOWORD(wp) != WA_INACTIVE && !FPluginyOk)
            PierwszaAktywacja();
        break;
    case WM_NCHITTEST:
        if (wynik == HTCLIENT) {
            POINT p = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            ScreenToClient(hwnd, &p);
            // Only client hits inside the visible band become HTCAPTION; with Ctrl+Shift the 8x8
            // top left corner stays client so the crosshair can start there and toggle the look.
            if (Visible() && p.y >= b.Top && p.y < b.Bottom() && p.x >= b.Left && p.x < b.Right()) {
                const bool rog = p.x - b.Left < 8 && p.y - b.Top < 8;
                if (rog && Wcisniete(VK_CONTROL) && Wcisniete(VK_SHIFT))
                    return wynik;
                bool pomin = false;
                if (OnHitTest)
                    OnHitTest(p, pomin);
                else
                    DefaultHitTest(p, pomin);
                if (!pomin)
                    return HTCAPTION;
            }
        }
        break;
    }
    return wynik;
}
