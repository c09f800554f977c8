/*
 * Holds one text value that passes through unchanged. A variant is turned into its text, and
 * clearing empties the value.
 */
#pragma once
// A text field.
#include "TPole.h"

class TPoleString : public TPole {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleString(TObiektBazowy* = nullptr) {}
    String Wartosc;

    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }
    void SetJakoVariant(const TWariant& wartosc) override { Wartosc = wartosc.DoTekstu(); }
    String GetJakoString() const override { return Wartosc; }
    void SetJakoString(const String& wartosc) override { Wartosc = wartosc; }
    void ZerujDane() override { Wartosc.clear(); }
};
