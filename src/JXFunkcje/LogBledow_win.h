#pragma once
// The library's error log.
#include <cstdint>

#include "JXFunkcje/LogBledow.h"

// Appends "-> time<TAB>V version<TAB>text" to the log: the error log when plik is empty, a
// bare name in the data folder. limit 0: trim above 2 MiB to 512 KiB; -1: never trim; any other
// limit trims to half of it (at most once in 10 minutes). czas 0 means now. Three attempts
// 150 ms apart; false when all failed. Never raises.
bool DopiszDoLogu(const String& tekst, const String& plik = String(), int64_t limit = 0,
                  TDateTime czas = 0);
