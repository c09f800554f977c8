#pragma once
// A date field: the value is always a whole number of days.
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"

class TPoleDate : public TPoleDateTimeBazowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleDate(TObiektBazowy* = nullptr) {}

    // The system's short date.
    String GetJakoString() const override;
    // "yyyy-MM-dd"; read: the part before the first blank, by the date text rule.
    String TekstZapisu() const override;
    void WczytajTekstZapisu(const String& tekst) override;
    String TekstXML(bool p_ZapisujPustyCzas) const override;
    void WczytajTekstXML(const String& tekst) override;

protected:
    TDateTime Czesc(TDateTime v) const override { return TylkoData(v); }
};
