#pragma once
// The machine's time-zone record and file times as date-times.
#include <windows.h>

#include "JXFunkcje/CzasLokalnyNaUTC.h"

// The machine's rules; false (with the system's error code) when they cannot be read.
bool DajStrefeCzasowaSystemu(TStrefaCzasowa& strefa, DWORD& kodBledu);
TStrefaCzasowa ZStrefySystemu(const TIME_ZONE_INFORMATION& tzi);

// By the machine's rules; a machine whose rules cannot be read converts nothing.
TDateTime CzasLokalnyNaUTC(TDateTime lokalny);
TDateTime CzasUTCNaLokalny(TDateTime utc);

// A UTC date-time to a file time; false outside the years a file time can hold.
bool DataCzasNaFileTime(TDateTime utc, FILETIME& ft);
TDateTime FileTimeNaDataCzas(const FILETIME& ft);
TDateTime SystemTimeNaDataCzas(const SYSTEMTIME& st);
// The machine's clock, local time.
TDateTime TerazLokalnie();
