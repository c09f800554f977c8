#pragma once
// The painted band of the library's windows: a horizontal gradient, or a glass look of two
// vertical gradients, with the caption in a large italic font, optionally over a tiled
// background text. Its colours fade while its window is inactive.
#include "Okna/Font_win.h"
#include "Okna/GraphicControl_win.h"

enum TTloNaglowka { ttDomyslne, ttGradient, ttSzklo };

// What glass or gradient the headers with ttDomyslne paint: ttSzklo, or ttGradient when the
// program was started with the v parameter.
TTloNaglowka DomyslneTloNaglowka();
void UstawDomyslneTloNaglowka(TTloNaglowka p_Tlo);
// The program was started with a parameter whose first character is "-" or "/" and whose second
// is "v": headers paint as active and never fade.
bool CzyParametrV();
// Each channel halfway to 0xEE.
COLORREF WyszarzKolor(COLORREF p_Kolor);

struct TJXGradientArgs {
    Window* Parent = nullptr;
    String Caption = u"Nagłówek";
    bool Visible = true;
};

class TJXGradientBazowy : public GraphicControl {
public:
    TJXGradientBazowy() = default;
    void Create(const TJXGradientArgs& p_Args);

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& p_Caption);
    COLORREF Color() const { return FColor; }
    void SetColor(COLORREF p_Kolor);
    COLORREF EndColor() const { return FEndColor; }
    void SetEndColor(COLORREF p_Kolor);
    COLORREF FontColor() const { return FFontColor; }
    void SetFontColor(COLORREF p_Kolor);
    // A font of the caller's; the header's height follows it.
    void SetFont(const FontDesc& p_Font);
    HFONT FontHandle() const;
    bool FontZastepczy() const { return FFontZastepczy; }
    bool NieWyszarzaj() const { return FNieWyszarzaj; }
    void SetNieWyszarzaj(bool p_Wartosc);
    TTloNaglowka TloNaglowka() const { return FTloNaglowka; }
    void SetTloNaglowka(TTloNaglowka p_Tlo);

    virtual bool CzyRysowacSzklo(bool p_OknoAktywne) const;
    // The band's height for its font (and options), as at 96 DPI.
    virtual int WysokoscNaglowka() const;
    virtual bool CzyGradientPionowy() const { return false; }
    // The caption's width in the font.
    int SzerNapisu() const;
    // The band's window counts as active (its form is the active window, or the v parameter).
    bool CzyOknoAktywne() const;
    bool CzyWyszarzac() const;

    // Paints the band into dc at 0,0 in the given size; answers the end of the caption area.
    int RysujGradient(HDC p_DC, int p_Szer, int p_Wys, bool p_Aktywne, bool p_Szklo,
                      int p_LewyNapisu, const String& p_NapisTla) const;

    void Paint(HDC dc) const override;

    String ClassName() const override { return u"TJXGradientBazowy"; }
    // Paints the whole band at 0,0 of dc.
    virtual void RysujNaglowek(HDC p_DC, int p_Szer, int p_Wys) const;

protected:
    // The start colour the band is painted with: glass changes the default pair; faded while
    // inactive.
    COLORREF KolorC(bool p_Aktywne, bool p_Szklo) const;
    void PrzeliczWysokosc();
    void Odswiez();
    int FOldSzer = 135;

private:
    String FCaption;
    COLORREF FColor = 0x800000;
    COLORREF FEndColor = 0xD08410;
    COLORREF FFontColor = RGB(255, 255, 255);
    OwnedFont FFont;
    bool FFontZastepczy = false;
    bool FCzyImpact20 = false;
    bool FNieWyszarzaj = false;
    TTloNaglowka FTloNaglowka = ttDomyslne;
};

// Gradient from a to b over the rectangle in bands of equal colour: as many as the largest
// channel difference, at most one per pixel; the first band is a, the last b.
void RysujPasGradientu(HDC p_DC, const RECT& p_Obszar, COLORREF p_Od, COLORREF p_Do,
                       bool p_Pionowo);
