#pragma once
// A 64-bit floating field. Its text is the system's floating form; text from outside is read
// by the lenient rule, so that both decimal separators and blanks between thousands pass.
#include "TypyPolBazowe/Pola/TPoleNumeryczne.h"

class TPoleDouble : public TPoleZmiennoprzecinkowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleDouble(TObiektBazowy* = nullptr) {}
    double Wartosc = 0;

    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }
    // Numbers as they are; a text by the lenient rule.
    void SetJakoVariant(const TWariant& wartosc) override;
    String GetJakoString() const override;
    // "'%s' nie jest poprawną liczbą zmiennoprzecinkową" (conversion error).
    void SetJakoString(const String& wartosc) override;
    void ZerujDane() override { Wartosc = 0; }
    bool MaDefWartosc() const override { return Wartosc == 0; }
    // A floating pattern; no mask: the system's floating form.
    String WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const override;
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

    // The lenient floating rule: the kernel's settings (decimal point "."); failing that, the
    // first "," becomes "." and every blank goes, and it is tried again.
    static bool LiczbaZTekstu(StringView tekst, double& wynik);

protected:
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
};
