/*
 * Paints the caption band as a horizontal gradient or as "glass": a light top stripe, a vertical
 * body and a darker bottom line. The caption is drawn in Impact or in a shared italic Arial Black
 * replacement, shortened with " ..." to fit. Colours are greyed toward a light tint while the root
 * window is inactive, unless greying is off or the -v switch is given. The background style comes
 * from the control, then the process default, then activity. Painting goes through a memory
 * bitmap, and the band's height follows its font.
 */
#include "JXKontrolki/Formularze/TJXGradientBazowy_win.h"

#include <algorithm>
#include <cstdlib>

#include "JXFunkcje/Przelaczniki_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"

namespace {

// Read at static initialisation; UstawDomyslneTloNaglowka can change it later.
TTloNaglowka gDomyslneTlo = CzyParametrV() ? ttGradient : ttSzklo;

int Kanal(COLORREF c, int i) {
    // Byte i from the low end; in a COLORREF, 0 is red, 1 green and 2 blue.
    return static_cast<int>((c >> (8 * i)) & 0xFF);
}

COLORREF ZKanalow(int r, int g, int b) {
    // Clamping keeps results in range: for example, 250+77 gives 255 rather than wrapping.
    auto przytnij = [](int v) { return static_cast<BYTE>(std::clamp(v, 0, 255)); };
    return RGB(przytnij(r), przytnij(g), przytnij(b));
}

COLORREF Dodaj(COLORREF c, int d) {
    return ZKanalow(Kanal(c, 0) + d, Kanal(c, 1) + d, Kanal(c, 2) + d);
}

COLORREF Procent(COLORREF c, int p) {
    // Integer percentage per channel: 200 at 60 gives 120.
    return ZKanalow(Kanal(c, 0) * p / 100, Kanal(c, 1) * p / 100, Kanal(c, 2) * p / 100);
}

void Wypelnij(HDC dc, const RECT& r, COLORREF c) {
    OwnedBrush b = MakeSolidBrush(c);
    FillRect(dc, &r, b.Get());
}

SIZE RozmiarTekstu(HDC dc, const String& t) {
    SIZE s = {};
    GetTextExtentPoint32W(dc, W(t), static_cast<int>(t.size()), &s);
    return s;
}

void Pisz(HDC dc, int x, int y, const String& t) {
    TextOutW(dc, x, y, W(t), static_cast<int>(t.size()));
}

int CALLBACK ZnalezionaCzcionka(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM lp) {
    *reinterpret_cast<bool*>(lp) = true;
    return 0;
}

bool JestCzcionka(const wchar_t* nazwa) {
    WindowDC ekran(nullptr);
    LOGFONTW lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, nazwa, LF_FACESIZE);
    bool jest = false;
    EnumFontFamiliesExW(ekran.Get(), &lf, ZnalezionaCzcionka, reinterpret_cast<LPARAM>(&jest), 0);
    return jest;
}

// The shared replacement of Impact where the system lacks it, made once.
HFONT CzcionkaZastepcza() {
    // Built once and shared by every band, scaled for the DPI at that moment only.
    static OwnedFont font = [] {
        LOGFONTW lf = {};
        lf.lfHeight = -ScaleToDpi(29);
        lf.lfWidth = ScaleToDpi(11);
        lf.lfItalic = TRUE;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = EASTEUROPE_CHARSET;
        lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
        lf.lfClipPrecision = CLIP_CHARACTER_PRECIS;
        lf.lfQuality = PROOF_QUALITY;
        lf.lfPitchAndFamily = FF_SWISS;
        lstrcpyW(lf.lfFaceName, L"Arial Black");
        return OwnedFont(CreateFontIndirectW(&lf));
    }();
    return font.Get();
}

OwnedFont CzcionkaImpact() {
    LOGFONTW lf = {};
    // A negative height asks for character height, scaled from 27 at 96 DPI.
    lf.lfHeight = -ScaleToDpi(27);
    lf.lfItalic = TRUE;
    lf.lfCharSet = EASTEUROPE_CHARSET;
    lstrcpyW(lf.lfFaceName, L"Impact");
    return OwnedFont(CreateFontIndirectW(&lf));
}

} // namespace

bool CzyParametrV() {
    // Any parameter starting with -v or /v in either case counts, "-verbose" included; the result
    // is cached.
    static const bool v = [] {
        for (const String& p : ParametryProcesu())
            if (p.size() >= 2 && (p[0] == u'-' || p[0] == u'/') && (p[1] == u'v' || p[1] == u'V'))
                return true;
        return false;
    }();
    return v;
}

TTloNaglowka DomyslneTloNaglowka() {
    return gDomyslneTlo;
}

void UstawDomyslneTloNaglowka(TTloNaglowka p_Tlo) {
    gDomyslneTlo = p_Tlo;
}

COLORREF WyszarzKolor(COLORREF p_Kolor) {
    // Halves each channel's distance to 0xEE: 0x00 becomes 0x77, and 0xFF becomes 0xF6.
    return ZKanalow((Kanal(p_Kolor, 0) + 0xEE) / 2, (Kanal(p_Kolor, 1) + 0xEE) / 2,
                    (Kanal(p_Kolor, 2) + 0xEE) / 2);
}

void RysujPasGradientu(HDC p_DC, const RECT& p_Obszar, COLORREF p_Od, COLORREF p_Do,
                       bool p_Pionowo) {
    const int dlugosc = p_Pionowo ? p_Obszar.bottom - p_Obszar.top : p_Obszar.right - p_Obszar.left;
    if (dlugosc <= 0)
        return;
    // One band per step of the largest channel difference, capped at the pixel length. For
    // example, 0x000000 to 0x0000FF over 100 pixels gives 100 bands.
    int pasy = 1;
    for (int i = 0; i < 3; ++i)
        pasy = std::max(pasy, std::abs(Kanal(p_Do, i) - Kanal(p_Od, i)) + 1);
    pasy = std::min(pasy, dlugosc);
    for (int k = 0; k < pasy; ++k) {
        auto kanal = [&](int i) {
            const int a = Kanal(p_Od, i), b = Kanal(p_Do, i);
            // The first band is exactly p_Od and the last exactly p_Do; a single band uses p_Od.
            return pasy == 1 ? a : a + (b - a) * k / (pasy - 1);
        };
        const COLORREF c = ZKanalow(kanal(0), kanal(1), kanal(2));
        // Edges come from integer division of the full length, so bands tile the area without
        // gaps.
        const int od = k * dlugosc / pasy, doo = (k + 1) * dlugosc / pasy;
        RECT r = p_Obszar;
        if (p_Pionowo) {
            r.top = p_Obszar.top + od;
            r.bottom = p_Obszar.top + doo;
        } else {
            r.left = p_Obszar.left + od;
            r.right = p_Obszar.left + doo;
        }
        Wypelnij(p_DC, r, c);
    }
}

void TJXGradientBazowy::Create(const TJXGradientArgs& p_Args) {
    FCaption = p_Args.Caption;
    // Both Impact and the replacement font get a fixed band height.
    if (JestCzcionka(L"Impact")) {
        FFont = CzcionkaImpact();
        FCzyImpact20 = true;
    } else {
        FFontZastepczy = true;
    }
    GraphicArgs a;
    a.Parent = p_Args.Parent;
    // The 200-pixel width is only a start; PrzeliczWysokosc sets the parent's client width.
    a.Place = {0, 0, 200, 38};
    a.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    a.Visible = p_Args.Visible;
    Place(a);
    PrzeliczWysokosc();
}

void TJXGradientBazowy::PrzeliczWysokosc() {
    // The band sits at the parent's top-left and spans its client width; the height is in 96-DPI
    // units, then scaled.
    const int szer = Parent() ? Parent()->ClientSize().cx : GetBounds().Width;
    SetBounds(Bounds{0, 0, szer, ScaleToDpi(WysokoscNaglowka())});
}

int TJXGradientBazowy::WysokoscNaglowka() const {
    // A custom font measures "Mg" for ascent and descent, plus 5 pixels of margin.
    if (FFontZastepczy || FCzyImpact20)
        return 38;
    MemoryDC dc;
    SelectedObject f(dc.Get(), FontHandle());
    // In the screen's pixels; back to the forms' 96 DPI.
    return MulDiv(RozmiarTekstu(dc.Get(), u"Mg").cy + 5, USER_DEFAULT_SCREEN_DPI, ScreenDpi());
}

void TJXGradientBazowy::Odswiez() {
    Repaint();
}

void TJXGradientBazowy::SetCaption(const String& p_Caption) {
    if (p_Caption == FCaption)
        return;
    FCaption = p_Caption;
    Odswiez();
}

void TJXGradientBazowy::SetColor(COLORREF p_Kolor) {
    FColor = p_Kolor;
    Odswiez();
}

void TJXGradientBazowy::SetEndColor(COLORREF p_Kolor) {
    FEndColor = p_Kolor;
    Odswiez();
}

void TJXGradientBazowy::SetFontColor(COLORREF p_Kolor) {
    FFontColor = p_Kolor;
    Odswiez();
}

void TJXGradientBazowy::SetFont(const FontDesc& p_Font) {
    FFont = CreateFontFrom(p_Font);
    FFontZastepczy = false;
    // Only Impact at exactly 27 pixels keeps the fixed height.
    FCzyImpact20 = SameText(p_Font.Name, u"Impact") && p_Font.SizePx == 27;
    PrzeliczWysokosc();
    Odswiez();
}

void TJXGradientBazowy::SetNieWyszarzaj(bool p_Wartosc) {
    FNieWyszarzaj = p_Wartosc;
    Odswiez();
}

void TJXGradientBazowy::SetTloNaglowka(TTloNaglowka p_Tlo) {
    FTloNaglowka = p_Tlo;
    Odswiez();
}

HFONT TJXGradientBazowy::FontHandle() const {
    return FFontZastepczy ? CzcionkaZastepcza() : FFont.Get();
}

bool TJXGradientBazowy::CzyRysowacSzklo(bool p_OknoAktywne) const {
    // The control's style wins, then the process default; only when both are ttDomyslne does
    // activity decide, giving glass when active.
    switch (FTloNaglowka) {
    case ttSzklo:
        return true;
    case ttGradient:
        return false;
    case ttDomyslne:
        break;
    }
    switch (DomyslneTloNaglowka()) {
    case ttSzklo:
        return true;
    case ttGradient:
        return false;
    case ttDomyslne:
        break;
    }
    return p_OknoAktywne;
}

int TJXGradientBazowy::SzerNapisu() const {
    MemoryDC dc;
    SelectedObject f(dc.Get(), FontHandle());
    return RozmiarTekstu(dc.Get(), FCaption).cx;
}

bool TJXGradientBazowy::CzyOknoAktywne() const {
    // With -v every band paints as active and is never greyed.
    if (CzyParametrV())
        return true;
    // Without a parent, the band counts as inactive.
    HWND okno = Parent() ? GetAncestor(Parent()->Handle(), GA_ROOT) : nullptr;
    return okno && okno == GetActiveWindow();
}

bool TJXGradientBazowy::CzyWyszarzac() const {
    return !FNieWyszarzaj && !CzyParametrV();
}

COLORREF TJXGradientBazowy::KolorC(bool p_Aktywne, bool p_Szklo) const {
    // For glass with exactly the pair both methods treat as default, the start colour is swapped
    // for a darker fixed one.
    COLORREF c = p_Szklo && FColor == 0x800000 && FEndColor == 0xD08410 ? 0x601000 : FColor;
    return !p_Aktywne && CzyWyszarzac() ? WyszarzKolor(c) : c;
}

int TJXGradientBazowy::RysujGradient(HDC p_DC, int p_Szer, int p_Wys, bool p_Aktywne, bool p_Szklo,
                                     int p_LewyNapisu, const String& p_NapisTla) const {
    const bool domyslne = FColor == 0x800000 && FEndColor == 0xD08410;
    const COLORREF c = KolorC(p_Aktywne, p_Szklo);
    // The end colour is swapped likewise, then greyed separately because KolorC greys only the
    // start.
    COLORREF e = p_Szklo && domyslne ? 0xFF8000 : FEndColor;
    if (!p_Aktywne && CzyWyszarzac())
        e = WyszarzKolor(e);
    if (p_Szklo) {
        Wypelnij(p_DC, RECT{0, 0, p_Szer, p_Wys}, Procent(c, 60));
        // The top stripe takes about ten twenty-eighths of the height: a 38-pixel band gives
        // 37*10/28+1 = 14.
        const int y1 = (p_Wys - 1) * 10 / 28 + 1;
        RysujPasGradientu(p_DC, RECT{0, 0, p_Szer, y1}, Dodaj(c, 77), Dodaj(c, 42), true);
        RysujPasGradientu(p_DC, RECT{0, y1, p_Szer, p_Wys - 1}, c, e, true);
        Wypelnij(p_DC, RECT{0, p_Wys - 1, p_Szer, p_Wys}, Procent(e, 60));
    } else {
        RysujPasGradientu(p_DC, RECT{0, 0, p_Szer, p_Wys}, c, e, false);
    }
    SetBkMode(p_DC, TRANSPARENT);
    // Background text is tiled in the end colour. Rows step by its height minus 5 so they overlap,
    // and each row's start shifts with y, giving a diagonal pattern; the s.cy > 5 guard keeps the
    // step positive.
    if (!p_NapisTla.empty()) {
        FontDesc d{u"Arial Black", 12, true, true};
        OwnedFont f = CreateFontFrom(d);
        SelectedObject wybrana(p_DC, f.Get());
        SetTextColor(p_DC, e);
        const String t = p_NapisTla + u"  ";
        const SIZE s = RozmiarTekstu(p_DC, t);
        if (s.cx > 0 && s.cy > 5)
            for (int y = -2; y < p_Wys - 2; y += s.cy - 5)
                for (int x = p_LewyNapisu + y - s.cx; x < p_Szer; x += s.cx)
                    Pisz(p_DC, x, y, t);
    }
    SelectedObject wybrana(p_DC, FontHandle());
    String napis = FCaption;
    int szer = RozmiarTekstu(p_DC, napis).cx;
    if (p_LewyNapisu + szer + ScaleToDpi(15) > p_Szer) {
        // The longest prefix that ends, with " ...", within the band.
        size_t dobre = 0, zle = FCaption.size();
        // Keeps dobre fitting and zle not fitting until they are adjacent. For example, 20
        // characters try 10, then 5 or 15, and so on.
        while (zle - dobre > 1) {
            const size_t s = (dobre + zle) / 2;
            if (p_LewyNapisu + RozmiarTekstu(p_DC, FCaption.substr(0, s) + u" ...").cx <= p_Szer)
                dobre = s;
            else
                zle = s;
        }
        napis = FCaption.substr(0, dobre) + u" ...";
        szer = RozmiarTekstu(p_DC, napis).cx;
    }
    // Centred on the height of "Mg"; the replacement font is drawn 2 pixels higher.
    int y = (p_Wys - RozmiarTekstu(p_DC, u"Mg").cy) / 2;
    if (FFontZastepczy)
        y -= 2;
    // A shadow in the start colour is drawn first when the colours differ. It is one copy offset
    // by 1,1, or four diagonal copies as an outline over background text.
    if ((p_Szklo || !p_NapisTla.empty()) && FFontColor != c) {
        SetTextColor(p_DC, c);
        if (p_NapisTla.empty()) {
            Pisz(p_DC, p_LewyNapisu + 1, y + 1, napis);
        } else {
            for (int dx : {-1, 1})
                for (int dy : {-1, 1})
                    Pisz(p_DC, p_LewyNapisu + dx, y + dy, napis);
        }
    }
    SetTextColor(p_DC, FFontColor);
    Pisz(p_DC, p_LewyNapisu, y, napis);
    // Returns the x after the caption plus a gap of 15 pixels scaled from 96 DPI.
    return p_LewyNapisu + szer + ScaleToDpi(15);
}

void TJXGradientBazowy::RysujNaglowek(HDC p_DC, int p_Szer, int p_Wys) const {
    const bool aktywne = CzyOknoAktywne();
    // The caption starts 10 pixels in, scaled from 96 DPI, with no background text.
    RysujGradient(p_DC, p_Szer, p_Wys, aktywne, CzyRysowacSzklo(aktywne), ScaleToDpi(10), String());
}

void TJXGradientBazowy::Paint(HDC dc) const {
    const Bounds b = GetBounds();
    if (b.Width <= 0 || b.Height <= 0)
        return;
    // Painted whole in memory, then put on the screen at once.
    MemoryDC pamiec(dc);
    OwnedBitmap obraz(CreateCompatibleBitmap(dc, b.Width, b.Height));
    {
        // The bitmap is selected only inside this block, so it is deselected before obraz and the
        // memory DC are destroyed; BitBlt copies it to the band's place in dc.
        SelectedObject wybrany(pamiec.Get(), obraz.Get());
        RysujNaglowek(pamiec.Get(), b.Width, b.Height);
        BitBlt(dc, b.Left, b.Top, b.Width, b.Height, pamiec.Get(), 0, 0, SRCCOPY);
    }
}
