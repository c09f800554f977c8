#pragma once
// Whether a company name can be sent on: no control character, double quote, per cent sign or
// apostrophe, not longer than the limit, and only characters of code page 1250. On failure
// p_Przyczyna says why, in Polish, starting with a dash.
#include "JXFunkcje/Tekst.h"

bool SprawdzNazweFirmy(StringView p_Tekst, int p_MaxDlugosc, String& p_Przyczyna);
