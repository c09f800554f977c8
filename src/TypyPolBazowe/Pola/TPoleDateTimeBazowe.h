#pragma once
// Date-time fields: days since 30 December 1899, the fraction being the time of day. Each
// class keeps its part of the value (the whole days, the fraction, or both) on every way in.
#include "JXFunkcje/DataCzas.h"
#include "TypyPolBazowe/Pola/TPole.h"

class TPoleDateTimeBazowe : public TPole {
    JX_KLASA(TMetaPola)
public:
    TDateTime Wartosc = 0;

    TWariant GetJakoVariant() const override { return TWariant::Data(Wartosc); }
    // Numbers and dates as they are, texts by the system's date-time reading; then the part.
    void SetJakoVariant(const TWariant& wartosc) override;
    // The system's date-time reading, then the part.
    void SetJakoString(const String& wartosc) override;
    void ZerujDane() override { Wartosc = 0; }
    // A date-time pattern; no mask: the text.
    String WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const override;
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

    // The value in the object text format, and back (kernel's settings).
    virtual String TekstZapisu() const = 0;
    virtual void WczytajTekstZapisu(const String& tekst) = 0;
    // The value in XML, and back.
    virtual String TekstXML(bool p_ZapisujPustyCzas) const = 0;
    virtual void WczytajTekstXML(const String& tekst) = 0;

    // The date text rule: the kernel's short date ("yyyy-MM-dd"); then with every "-", "."
    // and "/" as the kernel's separator; then "dd-MMM-yyyy" with an English month
    // abbreviation. Anything else: a conversion error.
    static TDateTime DataZTekstu(StringView tekst);
    // A date in XML: up to a "T" or blank that a digit follows, else the whole content, by the
    // date text rule; failing that, the kernel's date-time reading; whole days.
    static TDateTime DataZTekstuXML(StringView tekst);
    // A time in XML: after the first "T" (else the first blank); hh:mm:ss with an optional
    // fraction of a second up to a "+" zone; else the kernel's time, else the fraction of the
    // kernel's date-time reading.
    static TDateTime CzasZTekstuXML(StringView tekst);

protected:
    // This class's part of a value.
    virtual TDateTime Czesc(TDateTime v) const = 0;
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
};

// The whole days of a value, and its time of day (0 to below 1).
TDateTime TylkoData(TDateTime v);
TDateTime TylkoCzas(TDateTime v);
