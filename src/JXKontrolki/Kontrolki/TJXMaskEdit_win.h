#pragma once
// The library's masked edit: an edit with an edit mask (see TMaskaEdycji) that knows its
// neighbours (Enter and the arrow keys move along them), colours itself by its required-ness,
// clicks its action button on Insert, and holds text set by the program to MaxLength too.
#include <functional>

#include "JXKontrolki/Kontrolki/IJXKontrolka_win.h"
#include "JXKontrolki/Kontrolki/MaskaEdycji.h"
#include "JXKontrolki/Kontrolki/Sasiedzi_win.h"
#include "JXKontrolki/Sprawdzenia/TOpcjaWymagalnosci.h"
#include "Okna/Edit_win.h"
#include "Okna/GdiObject_win.h"

class TJXBitBtn;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TJXMaskEditArgs : EditCreateArgs {
    String EditMask;
    TAlignment Alignment = taLeftJustify;
};

class TJXMaskEdit : public Edit, public IJXKontrolka, private ControlObserver {
public:
    TJXMaskEdit() : Sasiedzi(*this, 5) {}
    ~TJXMaskEdit() override;
    void Create(const TJXMaskEditArgs& p_Args);

    Control* DajSasiada(int p_Index) override { return Sasiedzi.Daj(p_Index); }
    void UstawSasiada(int p_Index, Control* p_Kontrolka) override {
        Sasiedzi.Ustaw(p_Index, p_Kontrolka);
    }

    void SetEditMask(const String& p_Maska);
    String EditMask() const { return FMaskaTekst; }
    const TMaskaEdycji& Maska() const { return FMaska; }
    // What the user sees: with a mask, its literals and the blank character in empty places.
    String EditText() const { return Window::Text(); }
    // What the program reads: with a mask, empty places as spaces, literals when saved.
    String Text() const override;
    // Checked against the mask, and cut to MaxLength.
    void SetText(const String& p_Tekst) override;
    // An incomplete mask is no error: nothing is checked when the edit is left.
    void ValidateEdit() {}

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment p_Alignment);

    TOpcjaWymagalnosci Wymagalnosc() const { return FWymagalnosc; }
    virtual void SetWymagalnosc(TOpcjaWymagalnosci p_Wymagalnosc);
    virtual void PokazWymagalnosc();
    virtual void PoZmianieTresciPola();
    virtual bool CzyPusto() const { return Text().empty(); }

    COLORREF Color() const { return FColor; }
    void SetColor(COLORREF p_Kolor);
    void SetFontColor(COLORREF p_Kolor);

    TJXBitBtn* Przycisk() const { return FPrzycisk; }
    // Also the Prawo neighbour when the edit has none.
    void SetPrzycisk(TJXBitBtn* p_Przycisk);

    // The last key pressed.
    WORD OstKlawisz = 0;
    // A key pressed, before the edit handles it; setting it to 0 consumes it.
    std::function<void(WORD& key)> OnKeyDown;

    void Loaded() override;
    bool OnCommand(WORD code) override;
    HBRUSH OnCtlColor(HDC dc) override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool TakeChar(Char p_Znak) override;
    TSasiedzi Sasiedzi;

private:
    void ControlDestroyed(Control& p_Kontrolka) override;
    bool KlawiszNawigacji(WORD p_Klawisz);
    void UstawKolorWlasny(COLORREF p_Kolor);
    // The shown text replaced, the caret put at p_Kursor.
    void ZmienTekstEdycji(const String& p_Tekst, int p_Kursor);
    void Zmien(const TMaskaEdycji::TZmiana& p_Zmiana);
    void Zaznaczenie(int& p_Od, int& p_Do) const;
    // The selection emptied; without one, with p_ZnakZaKursorem, the place after the caret.
    void Wyczysc(bool p_ZnakZaKursorem);
    bool Wklej(const String& p_Tekst);

    TMaskaEdycji FMaska;
    String FMaskaTekst;
    TAlignment FAlignment = taLeftJustify;
    TJXBitBtn* FPrzycisk = nullptr;
    TOpcjaWymagalnosci FWymagalnosc = wBrak;
    COLORREF FDefColor = 0;
    COLORREF FDefFontColor = 0;
    COLORREF FColor = 0;
    OwnedBrush FPedzel;
    bool FTrwaZmianaTekstu = false;
};
