/*
 * An unsigned 8-bit field: the integer base class parses, range-checks, formats and stores it,
 * using the limits, width and sign given here.
 */
#pragma once
// An unsigned 8-bit integer field.
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"

class TPoleByte : public TPoleCalkowitoliczbowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleByte(TObiektBazowy* = nullptr) {}
    uint8_t Wartosc = 0;

    int64_t DajLiczbe() const override { return Wartosc; }
    int64_t Minimum() const override { return 0; }
    int64_t Maksimum() const override { return 255; }
    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }

protected:
    // The cast drops no bits when reached after UstawWZakresie's 0..255 check or from a one-byte
    // unsigned read.
    void UstawLiczbe(int64_t v) override { Wartosc = static_cast<uint8_t>(v); }
    int RozmiarBajtowy() const override { return 1; }
    bool ZeZnakiem() const override { return false; }
};
