#pragma once
// A field that points at an object it does not own.
#include "TPole.h"

class TPoleWskObiektu : public TPole {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleWskObiektu(TObiektBazowy* = nullptr) {}
    ~TPoleWskObiektu() noexcept(false) override;

    TObiektBazowy* Wartosc() const { return FWartosc; }
    virtual void UstawWartosc(TObiektBazowy* obiekt) { FWartosc = obiekt; }

    TWariant GetJakoVariant() const override;
    void SetJakoVariant(const TWariant& wartosc) override;
    String GetJakoString() const override;
    void SetJakoString(const String& wartosc) override;
    void ZerujDane() override { UstawWartosc(nullptr); }

protected:
    TObiektBazowy* FWartosc = nullptr;
};
