#pragma once
// A Boolean field; its text is "T" or "N".
#include "TPole.h"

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

    // "T"/"N", "1"/"0", true/yes/tak, false/no/nie (any case), else a decimal integer.
    static bool TekstNaLogiczne(const String& tekst);
};
