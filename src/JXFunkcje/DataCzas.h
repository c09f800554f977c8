#pragma once
// Date-time values: days since 30 December 1899 with the time of day as the fraction,
// calendar dates, and DOS date-time stamps (local time, 2-second resolution).
#include <cstdint>

#include "JXFunkcje/Tekst.h"

using TDateTime = double;

struct TDataCzasRozlozona {
    int rok = 1899, miesiac = 12, dzien = 30;
    int godzina = 0, minuta = 0, sekunda = 0, milisekunda = 0;
};

bool IsLeapYear(int rok);
int DaysInMonth(int rok, int miesiac);
bool TryEncodeDate(int rok, int miesiac, int dzien, TDateTime& wynik);
bool TryEncodeTime(int godzina, int minuta, int sekunda, int ms, TDateTime& wynik);
// Raise EConvertError for values outside the calendar.
TDateTime EncodeDate(int rok, int miesiac, int dzien);
TDateTime EncodeTime(int godzina, int minuta, int sekunda, int ms);
TDateTime EncodeDateTime(const TDataCzasRozlozona& r);
TDataCzasRozlozona DecodeDateTime(TDateTime wartosc);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime wartosc);

// DOS stamp: date in the high 16 bits, time in the low 16 bits.
bool CzyPoprawnyStempelDos(int32_t stempel);
// Raises EConvertError for a stamp that is no calendar date.
TDateTime StempelDosNaDateCzas(int32_t stempel);
// Years outside 1980..2107 are clamped to the range the stamp can hold.
int32_t DataCzasNaStempelDos(TDateTime wartosc);

// "yyyy-mm-dd hh:nn:ss"
String DataCzasNaTekst(TDateTime wartosc);
