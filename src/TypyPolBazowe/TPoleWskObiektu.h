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
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    // The pointer is copied as it stands; the copier repoints it at a copy afterwards.
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
    TObiektBazowy* FWartosc = nullptr;
};
