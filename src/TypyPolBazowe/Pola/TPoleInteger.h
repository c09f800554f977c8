#pragma once
// A signed 32-bit integer field (also a class reference held as a number).
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"

class TPoleInteger : public TPoleCalkowitoliczbowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleInteger(TObiektBazowy* = nullptr) {}
    int32_t Wartosc = 0;

    int64_t DajLiczbe() const override { return Wartosc; }
    int64_t Minimum() const override { return INT32_MIN; }
    int64_t Maksimum() const override { return INT32_MAX; }
    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }

protected:
    void UstawLiczbe(int64_t v) override { Wartosc = static_cast<int32_t>(v); }
    int RozmiarBajtowy() const override { return 4; }
};
