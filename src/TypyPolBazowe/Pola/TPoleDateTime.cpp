/*
 * Registers the date-and-time field's class and maps the full value to the system text, the object
 * text and XML. Reading splits date from time and parses each part by the base class's rules. The
 * time is taken as a fraction from 0 to below 1, and Polacz joins the two.
 */
#include "TypyPolBazowe/Pola/TPoleDateTime.h"

#include "JXFunkcje/FormatDaty.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

namespace {

// Before the epoch the fraction still counts forward within the day.
TDateTime Polacz(TDateTime data, TDateTime czas) {
    // For example, data -2 with czas 0.25 gives -2.25, not -1.75, so the day stays the same whole
    // number.
    return data < 0 ? data - czas : data + czas;
}

} // namespace

const TMetaPola& TPoleDateTime::Klasa() {
    static const TMetaPola k(u"TPoleDateTime", &TPoleDateTimeBazowe::Klasa(),
                             FabrykaKlasy<TPoleDateTime>,
                             MiejscePola<TPoleDateTime>());
    return k;
}

String TPoleDateTime::GetJakoString() const {
    return DateTimeToStr(Wartosc, UstawieniaSystemowe());
}

String TPoleDateTime::TekstZapisu() const {
    return FormatDateTime(u"yyyy-MM-dd hh:mm:ss", Wartosc, FormatJadra());
}

void TPoleDateTime::WczytajTekstZapisu(const String& tekst) {
    size_t blank = tekst.find(u' ');
    TDateTime data = DataZTekstu(StringView(tekst).substr(0, blank));
    // A text with no blank has no time part and reads as midnight.
    TDateTime czas = blank == String::npos
                         ? 0
                         : TylkoCzas(StrToTime(StringView(tekst).substr(blank + 1), FormatJadra()));
    Wartosc = Polacz(data, czas);
}

String TPoleDateTime::TekstXML(bool p_ZapisujPustyCzas) const {
    if (TylkoCzas(Wartosc) == 0 && !p_ZapisujPustyCzas)
        return FormatDateTime(u"yyyy-MM-dd", Wartosc, FormatJadra());
    return FormatDateTime(u"yyyy-MM-dd'T'hh:mm:ss", Wartosc, FormatJadra());
}

void TPoleDateTime::WczytajTekstXML(const String& tekst) {
    StringView t = tekst;
    // Everything from the last "+" or "Z" is cut before parsing, together with any fraction of a
    // second that sits after it.
    size_t strefa = t.find_last_of(u"+Z");
    if (strefa != StringView::npos)
        t = t.substr(0, strefa);
    // The separator only decides whether a time is read. The date and time readers find it again
    // themselves.
    size_t sep = t.find_first_of(u"T ");
    TDateTime data = DataZTekstuXML(t);
    TDateTime czas = sep == StringView::npos ? 0 : TylkoCzas(CzasZTekstuXML(t));
    Wartosc = Polacz(data, czas);
}
