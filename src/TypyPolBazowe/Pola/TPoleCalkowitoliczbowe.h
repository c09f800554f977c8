#pragma once
// The integer fields. Each holds its value in its own width; here they are handled as 64-bit
// numbers within the class's range, which every way in is checked against.
#include "TypyPolBazowe/Pola/TPoleNumeryczne.h"

class TPoleCalkowitoliczbowe : public TPoleNumeryczne {
    JX_KLASA(TMetaPola)
public:
    virtual int64_t DajLiczbe() const = 0;
    // The class's range.
    virtual int64_t Minimum() const = 0;
    virtual int64_t Maksimum() const = 0;

    String GetJakoString() const override { return IntToStr(DajLiczbe()); }
    // A decimal integer ("'%s' is not a valid integer value"), then the range check.
    void SetJakoString(const String& wartosc) override;
    // Integer kinds, text kinds, floating kinds without a fraction; then the range:
    // "%s: Błędny typ Variant = %s", "%s: wartość poza zakresem = %s" (assertion failures).
    void SetJakoVariant(const TWariant& wartosc) override;
    void ZerujDane() override { UstawLiczbe(0); }
    bool MaDefWartosc() const override { return DajLiczbe() == 0; }
    // No mask: decimal; "?a;b;c": the item numbered by the value (from 0; none: empty text);
    // any other mask: a floating pattern.
    String WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const override;
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

protected:
    // Stores a number already checked against the range.
    virtual void UstawLiczbe(int64_t v) = 0;
    // Bytes of the byte form, and whether they hold a signed number.
    virtual int RozmiarBajtowy() const = 0;
    virtual bool ZeZnakiem() const { return true; }
    // The range check of a number from outside.
    void UstawWZakresie(int64_t v, const String& jakoTekst);
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
};
