/*
 * Implements the time field's text forms. The display text follows the system settings. The stored
 * and XML forms use "hh:mm:ss" in the kernel's format, and every read keeps only the time of day.
 */
#include "TypyPolBazowe/Pola/TPoleTime.h"

#include "JXFunkcje/FormatDaty.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

const TMetaPola& TPoleTime::Klasa() {
    static const TMetaPola k(u"TPoleTime", &TPoleDateTimeBazowe::Klasa(), FabrykaKlasy<TPoleTime>,
                             MiejscePola<TPoleTime>());
    return k;
}

String TPoleTime::GetJakoString() const {
    return TimeToStr(Wartosc, UstawieniaSystemowe());
}

String TPoleTime::TekstZapisu() const {
    return FormatDateTime(u"hh:mm:ss", Wartosc, FormatJadra());
}

void TPoleTime::WczytajTekstZapisu(const String& tekst) {
    // Only the part after the first blank is parsed: "X 12:30:00" reads "12:30:00", and a text
    // with no blank is parsed whole.
    size_t blank = tekst.find(u' ');
    StringView czas =
        blank == String::npos ? StringView(tekst) : StringView(tekst).substr(blank + 1);
    Wartosc = TylkoCzas(StrToTime(czas, FormatJadra()));
}

// The empty-time flag is ignored, so the XML form is always the stored form.
String TPoleTime::TekstXML(bool) const {
    return TekstZapisu();
}

void TPoleTime::WczytajTekstXML(const String& tekst) {
    Wartosc = TylkoCzas(CzasZTekstuXML(tekst));
}
