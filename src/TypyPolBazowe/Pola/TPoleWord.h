#pragma once
// An unsigned 16-bit integer field.
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"

class TPoleWord : public TPoleCalkowitoliczbowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleWord(TObiektBazowy* = nullptr) {}
    uint16_t Wartosc = 0;

    int64_t DajLiczbe() const override { return Wartosc; }
    int64_t Minimum() const override { return 0; }
    int64_t Maksimum() const override { return 65535; }
    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }
    // Unlike the other integers, no zero value: a 0 sorts above a field without value.
    bool MaDefWartosc() const override { return false; }

protected:
    void UstawLiczbe(int64_t v) override { Wartosc = static_cast<uint16_t>(v); }
    int RozmiarBajtowy() const override { return 2; }
    bool ZeZnakiem() const override { return false; }
};
