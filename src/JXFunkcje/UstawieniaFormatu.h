#pragma once
// Number and date settings of the conversions, as the platform's format settings hold them.
// The "system's" settings are fixed: the Polish locale the maker's programs run under, so that
// the text of a value does not depend on the machine it is shown on.
#include <cstdint>

#include "JXFunkcje/Tekst.h"

struct TFormatSettings {
    Char DecimalSeparator = u'.';
    Char ThousandSeparator = u' ';
    Char DateSeparator = u'-';
    Char TimeSeparator = u':';
    Char ListSeparator = u';';
    String CurrencyString;
    uint8_t CurrencyFormat = 0;
    uint8_t NegCurrFormat = 0;
    uint8_t CurrencyDecimals = 2;
    String ShortDateFormat;
    String LongDateFormat;
    String ShortTimeFormat;
    String LongTimeFormat;
    String TimeAMString;
    String TimePMString;
    String ShortMonthNames[12];
    String LongMonthNames[12];
    String ShortDayNames[7]; // Sunday first
    String LongDayNames[7];
    int TwoDigitYearCenturyWindow = 50;
};

// Polish month and day names, short and long, days from Sunday.
void UstawPolskieNazwy(TFormatSettings& fs);

// The system's settings: the Polish locale (decimal comma, non-breaking blank between thousands,
// dates "yyyy-MM-dd", times "hh:mm:ss", 24-hour clock).
const TFormatSettings& UstawieniaSystemowe();
