#pragma once
// A time field: the value is always the time of day, 0 to below 1.
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"

class TPoleTime : public TPoleDateTimeBazowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleTime(TObiektBazowy* = nullptr) {}

    // The system's time.
    String GetJakoString() const override;
    // "hh:mm:ss"; read: the part after a blank (else the whole text) as the kernel's time.
    String TekstZapisu() const override;
    void WczytajTekstZapisu(const String& tekst) override;
    String TekstXML(bool p_ZapisujPustyCzas) const override;
    void WczytajTekstXML(const String& tekst) override;

protected:
    TDateTime Czesc(TDateTime v) const override { return TylkoCzas(v); }
};
