/*
 * The range is all of int64_t, so the base class's range check passes every 64-bit number and
 * storing it needs no narrowing. The byte form takes 8 bytes and is signed by default.
 */
#pragma once
// A signed 64-bit integer field.
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"

class TPoleInt64 : public TPoleCalkowitoliczbowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleInt64(TObiektBazowy* = nullptr) {}
    int64_t Wartosc = 0;

    int64_t DajLiczbe() const override { return Wartosc; }
    int64_t Minimum() const override { return INT64_MIN; }
    int64_t Maksimum() const override { return INT64_MAX; }
    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }

protected:
    void UstawLiczbe(int64_t v) override { Wartosc = static_cast<int64_t>(v); }
    int RozmiarBajtowy() const override { return 8; }
};
