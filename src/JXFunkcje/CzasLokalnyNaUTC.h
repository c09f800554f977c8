#pragma once
// Local time to UTC and back by a time-zone record (the layout of the system's
// TIME_ZONE_INFORMATION), so that fixed records can stand in for the machine's own.
#include <cstdint>

#include "JXFunkcje/DataCzas.h"

// A transition date as the system gives it (SYSTEMTIME layout). With wYear 0 it is the n-th
// weekday of the month (wDay 1 to 4, 5 the last one); with a year it is that date of that year.
struct TDataPrzejscia {
    uint16_t wYear = 0;
    uint16_t wMonth = 0; // 0: no transition
    uint16_t wDayOfWeek = 0; // 0 = Sunday
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};

// Biases in minutes: UTC = local time + Bias + StandardBias (or DaylightBias in summer time).
struct TStrefaCzasowa {
    int32_t Bias = 0;
    TDataPrzejscia StandardDate; // start of standard time, in local summer time
    int32_t StandardBias = 0;
    TDataPrzejscia DaylightDate; // start of summer time, in local standard time
    int32_t DaylightBias = 0;
};

// The moment of a transition in the given year as a local date-time; a dated transition of
// another year, or one that is no calendar date, gives 0 (30 December 1899).
TDateTime MomentPrzejscia(const TDataPrzejscia& przejscie, int rok);

// Whether a local date-time falls in summer time by the rules in force in its own year.
bool CzyCzasLetni(TDateTime lokalny, const TStrefaCzasowa& strefa);

TDateTime CzasLokalnyNaUTC(TDateTime lokalny, const TStrefaCzasowa& strefa);
TDateTime CzasUTCNaLokalny(TDateTime utc, const TStrefaCzasowa& strefa);

// Adds minutes on the continuous time line (date-times before 1899 keep the time of day as a
// positive fraction, so plain addition would move them the wrong way).
TDateTime DodajMinuty(TDateTime wartosc, double minuty);
