/*
 * Registers the date field's class and converts its value to and from the system text, the object
 * text and XML.
 */
#include "TypyPolBazowe/Pola/TPoleDate.h"

#include "JXFunkcje/FormatDaty.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

const TMetaPola& TPoleDate::Klasa() {
    static const TMetaPola k(u"TPoleDate", &TPoleDateTimeBazowe::Klasa(), FabrykaKlasy<TPoleDate>,
                             MiejscePola<TPoleDate>());
    return k;
}

String TPoleDate::GetJakoString() const {
    return DateToStr(Wartosc, UstawieniaSystemowe());
}

String TPoleDate::TekstZapisu() const {
    return FormatDateTime(u"yyyy-MM-dd", Wartosc, FormatJadra());
}

void TPoleDate::WczytajTekstZapisu(const String& tekst) {
    // Only the part before the first blank is parsed, so a time is dropped. With no blank, find
    // gives npos and substr keeps the whole text.
    Wartosc = TylkoData(DataZTekstu(StringView(tekst).substr(0, tekst.find(u' '))));
}

String TPoleDate::TekstXML(bool) const {
    return TekstZapisu();
}

void TPoleDate::WczytajTekstXML(const String& tekst) {
    Wartosc = DataZTekstuXML(tekst);
}
