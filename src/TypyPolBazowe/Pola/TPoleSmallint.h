/*
 * Declares the field that keeps its number in an int16_t. Its overrides of the integer base report
 * the value widened to 64 bits, the range -32768 to 32767, a 2-byte size, and a variant built from
 * the stored value.
 */
#pragma once
// A signed 16-bit integer field.
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"

class TPoleSmallint : public TPoleCalkowitoliczbowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleSmallint(TObiektBazowy* = nullptr) {}
    int16_t Wartosc = 0;

    int64_t DajLiczbe() const override { return Wartosc; }
    int64_t Minimum() const override { return -32768; }
    int64_t Maksimum() const override { return 32767; }
    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }

protected:
    void UstawLiczbe(int64_t v) override { Wartosc = static_cast<int16_t>(v); }
    int RozmiarBajtowy() const override { return 2; }
};
