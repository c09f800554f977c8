/*
 * Builds one fixed set of Polish number, currency, date and time settings and hands the same
 * instance to every caller. Polskie fills the separators and formats, then calls UstawPolskieNazwy
 * to copy the name tables into the record. Because UstawPolskieNazwy is public, a caller can also
 * give Polish names to settings of its own.
 */
#include "JXFunkcje/UstawieniaFormatu.h"

namespace {

const Char* const PolskieMiesiaceKrotkie[12] = {u"sty", u"lut", u"mar", u"kwi", u"maj", u"cze",
                                                u"lip", u"sie", u"wrz", u"paź", u"lis", u"gru"};
const Char* const PolskieMiesiaceDlugie[12] = {
    u"styczeń", u"luty",     u"marzec",   u"kwiecień",    u"maj",      u"czerwiec",
    u"lipiec",  u"sierpień", u"wrzesień", u"październik", u"listopad", u"grudzień"};
// Index 0 is Sunday, which is the order the record's day arrays expect.
const Char* const PolskieDniKrotkie[7] = {u"Nie", u"Pon", u"Wto", u"Śro", u"Czw", u"Pt", u"Sob"};
const Char* const PolskieDniDlugie[7] = {u"niedziela", u"poniedziałek", u"wtorek", u"środa",
                                         u"czwartek",  u"piątek",       u"sobota"};

} // namespace

void UstawPolskieNazwy(TFormatSettings& fs) {
    for (int i = 0; i < 12; ++i) {
        fs.ShortMonthNames[i] = PolskieMiesiaceKrotkie[i];
        fs.LongMonthNames[i] = PolskieMiesiaceDlugie[i];
    }
    for (int i = 0; i < 7; ++i) {
        fs.ShortDayNames[i] = PolskieDniKrotkie[i];
        fs.LongDayNames[i] = PolskieDniDlugie[i];
    }
}

namespace {

TFormatSettings Polskie() {
    TFormatSettings fs;
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'\u00A0';
    fs.DateSeparator = u'-';
    fs.TimeSeparator = u':';
    fs.ListSeparator = u';';
    fs.CurrencyString = u"zł";
    fs.CurrencyFormat = 3;
    fs.NegCurrFormat = 8;
    fs.CurrencyDecimals = 2;
    fs.ShortDateFormat = u"yyyy-MM-dd";
    fs.LongDateFormat = u"d MMMM yyyy";
    fs.ShortTimeFormat = u"hh:mm";
    fs.LongTimeFormat = u"hh:mm:ss";
    UstawPolskieNazwy(fs);
    fs.TwoDigitYearCenturyWindow = 50;
    return fs;
}

} // namespace

const TFormatSettings& UstawieniaSystemowe() {
    // This is a function-local static, so it is built on the first call, only once even when first
    // calls run at the same time, and never rebuilt.
    static const TFormatSettings fs = Polskie();
    return fs;
}
