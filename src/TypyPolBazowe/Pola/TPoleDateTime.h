#pragma once
// A date and time field.
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"

class TPoleDateTime : public TPoleDateTimeBazowe {
    JX_KLASA(TMetaPola)
public:
    explicit TPoleDateTime(TObiektBazowy* = nullptr) {}
    // Of the date and time fields only this one has a zero value.
    bool MaDefWartosc() const override { return Wartosc == 0; }

    // The system's date when the value is whole, its time when below one day, else both.
    String GetJakoString() const override;
    // "yyyy-MM-dd hh:mm:ss" (the time even at midnight); read: the part before the first
    // blank by the date text rule plus the part after it as the kernel's time.
    String TekstZapisu() const override;
    void WczytajTekstZapisu(const String& tekst) override;
    // "yyyy-MM-dd", then "T" and "hh:mm:ss" unless the time is zero and not asked for; read:
    // a trailing zone (from the last "+" or "Z") dropped, date and time joined.
    String TekstXML(bool p_ZapisujPustyCzas) const override;
    void WczytajTekstXML(const String& tekst) override;

protected:
    TDateTime Czesc(TDateTime v) const override { return v; }
};
