#pragma once
// An 8-bit text field (code page 1250): its bytes pass unchanged as 8-bit text.
#include "TypyPolBazowe/Pola/TPole.h"

class TPoleRawByteString : public TPole {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleRawByteString(TObiektBazowy* = nullptr) {}
    AnsiString Wartosc;

    TWariant GetJakoVariant() const override { return TWariant::Tekst8(Wartosc); }
    void SetJakoVariant(const TWariant& wartosc) override;
    String GetJakoString() const override;
    // Characters without a code in 1250 become "?".
    void SetJakoString(const String& wartosc) override;
    AnsiString GetJakoJXAnsiString() const override { return Wartosc; }
    void SetJakoJXAnsiString(const AnsiString& wartosc) override { Wartosc = wartosc; }
    void ZerujDane() override { Wartosc.clear(); }
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

protected:
    // Bytes ordinally; ASCII letter case ignored unless case matters.
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych*) override {
        Wartosc = p_Pole.GetJakoJXAnsiString();
    }
};
