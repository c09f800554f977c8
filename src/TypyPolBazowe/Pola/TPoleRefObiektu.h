#pragma once
// A counted reference: the target records the field among its back-references, so that a dying
// target leaves the field pointing at nothing.
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

class TPoleRefObiektu : public TPoleWskObiektu {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleRefObiektu(TObiektBazowy* = nullptr) {}
    ~TPoleRefObiektu() noexcept(false) override;

    void UstawWartosc(TObiektBazowy* obiekt) override;
    void ZerujRefDo(TObiektBazowy* obiekt) override;
};
