#pragma once
// Date-time values as text and back, by the platform's format patterns and settings.
#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/UstawieniaFormatu.h"

// The platform's patterns, letters in any case: d dd ddd dddd ddddd dddddd, m mm mmm mmmm
// (minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm,
// "/" and ":" for the separators, quoted text as it stands. A value outside the calendar
// (years 1 to 9999) raises EConvertError.
String FormatDateTime(StringView wzorzec, TDateTime wartosc, const TFormatSettings& fs);
// The short date; the long time; the date alone when the time of day is zero, the time alone
// when the value is below one day, else both.
String DateToStr(TDateTime wartosc, const TFormatSettings& fs);
String TimeToStr(TDateTime wartosc, const TFormatSettings& fs);
String DateTimeToStr(TDateTime wartosc, const TFormatSettings& fs);

// Numbers in the order of the short date format, separated by the date separator (a missing
// year is this year's; two digits of year by the century window); hour[:minute[:second[.ms]]]
// with an optional AM/PM; a date-time is a date with an optional time, or a time alone.
bool TryStrToDate(StringView tekst, TDateTime& wynik, const TFormatSettings& fs);
bool TryStrToTime(StringView tekst, TDateTime& wynik, const TFormatSettings& fs);
bool TryStrToDateTime(StringView tekst, TDateTime& wynik, const TFormatSettings& fs);
// The same for a time and a date-time, raising EConvertError "'%s' is not a valid time" ("...
// date and time").
TDateTime StrToTime(StringView tekst, const TFormatSettings& fs);
TDateTime StrToDateTime(StringView tekst, const TFormatSettings& fs);

// Whether the value is a date-time of the calendar (years 1 to 9999).
bool JestDataCzasem(TDateTime wartosc);
