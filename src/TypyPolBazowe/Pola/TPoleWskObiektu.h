#pragma once
// A field that points at an object it does not own.
#include "TypyPolBazowe/Pola/TPole.h"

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
    // The target's text by the mask; empty text for nil.
    String WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const override;
    // The target's place among the objects being written plus 1 (0 when it is not written),
    // as a compact count; read back, the number is settled by the reader at the end.
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

protected:
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    // The pointer is copied as it stands; the copier repoints it at a copy afterwards.
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
    TObiektBazowy* FWartosc = nullptr;
};
