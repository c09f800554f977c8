/*
 * Declares the text field, whose value is a TTekstPola held inside the object. Strings pass to and
 * from it unchanged, and any variant is turned to text with DoTekstu. An empty text counts as the
 * default value.
 */
#pragma once
// A text field.
#include "TypyPolBazowe/Pola/TPole.h"
#include "TypyPolBazowe/Pola/TTekstPola.h"

class TPoleString : public TPole {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleString(TObiektBazowy* = nullptr) {}
    TTekstPola Wartosc;

    TWariant GetJakoVariant() const override { return TWariant(String(Wartosc)); }
    void SetJakoVariant(const TWariant& wartosc) override { Wartosc = wartosc.DoTekstu(); }
    String GetJakoString() const override { return String(Wartosc); }
    void SetJakoString(const String& wartosc) override { Wartosc = wartosc; }
    void ZerujDane() override { Wartosc.clear(); }
    bool MaDefWartosc() const override { return Wartosc.empty(); }
    int PorownajZCecha(const TWartoscOznaczona& p_Cecha, TRozmiarLiter p_RozmLiter,
                       int p_LocaleID) const override;
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

protected:
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    // Any field type can be the source, since it is taken through its string form; a number field,
    // for example, copies in as its text.
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych*) override {
        Wartosc = p_Pole.GetJakoString();
    }
};
