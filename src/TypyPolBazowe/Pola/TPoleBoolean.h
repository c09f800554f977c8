#pragma once
// A Boolean field; its text is "T" or "N" (the first letters of "Tak" and "Nie").
#include "TypyPolBazowe/Pola/TPole.h"

class TPoleBoolean : public TPole {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleBoolean(TObiektBazowy* = nullptr) {}
    bool Wartosc = false;

    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }
    void SetJakoVariant(const TWariant& wartosc) override;
    String GetJakoString() const override { return Wartosc ? u"T" : u"N"; }
    void SetJakoString(const String& wartosc) override { Wartosc = TekstNaLogiczne(wartosc); }
    void ZerujDane() override { Wartosc = false; }
    bool MaDefWartosc() const override { return !Wartosc; }
    // No mask: "T"/"N"; "tak;nie": the part for the value; a mask without ";": it or nothing.
    String WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const override;
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

    // The value as the stored forms write it: "T"/"N", or "1"/"0" in the XML kinds that want
    // digits (tzxCelina, tzxOSOZ, tzxECS).
    String TekstZapisu(bool p_Cyfry) const {
        return p_Cyfry ? (Wartosc ? u"1" : u"0") : GetJakoString();
    }

    // "T"/"N", "1"/"0", true/yes/tak, false/no/nie (any case), else a decimal integer.
    static bool TekstNaLogiczne(const String& tekst);

protected:
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
};
