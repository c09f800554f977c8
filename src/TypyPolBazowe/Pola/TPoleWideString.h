/*
 * Declares the wide text field, a TTekstPola value whose variant and string forms both go through
 * the UTF-8 round trip. An empty text counts as its default value.
 */
#pragma once
// A wide text field: its text passes through UTF-8, and its byte form is always UTF-8.
#include "TypyPolBazowe/Pola/TPole.h"
#include "TypyPolBazowe/Pola/TTekstPola.h"

class TPoleWideString : public TPole {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleWideString(TObiektBazowy* = nullptr) {}
    TTekstPola Wartosc;

    TWariant GetJakoVariant() const override { return TWariant(GetJakoString()); }
    void SetJakoVariant(const TWariant& wartosc) override { SetJakoString(wartosc.DoTekstu()); }
    String GetJakoString() const override;
    void SetJakoString(const String& wartosc) override;
    void ZerujDane() override { Wartosc.clear(); }
    bool MaDefWartosc() const override { return Wartosc.empty(); }
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

protected:
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    // Any field type can be the source, since it is taken as text, and the copied text passes
    // through the same UTF-8 round trip as any set value.
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych*) override {
        SetJakoString(p_Pole.GetJakoString());
    }
};
