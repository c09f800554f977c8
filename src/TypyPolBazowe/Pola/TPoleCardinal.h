#pragma once
// An unsigned 32-bit integer field.
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"

class TPoleCardinal : public TPoleCalkowitoliczbowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleCardinal(TObiektBazowy* = nullptr) {}
    uint32_t Wartosc = 0;

    int64_t DajLiczbe() const override { return Wartosc; }
    int64_t Minimum() const override { return 0; }
    int64_t Maksimum() const override { return UINT32_MAX; }
    TWariant GetJakoVariant() const override { return TWariant(Wartosc); }
    // A 64-bit decimal; a text that is no number: "błędna wartość Cardinal: %s".
    void SetJakoString(const String& wartosc) override;

protected:
    void UstawLiczbe(int64_t v) override { Wartosc = static_cast<uint32_t>(v); }
    int RozmiarBajtowy() const override { return 4; }
    bool ZeZnakiem() const override { return false; }
};
