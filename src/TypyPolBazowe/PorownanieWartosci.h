#pragma once
// Comparison of tagged values: two variants, or a variant with a feature (a value of the
// open argument lists). Numbers by number, Booleans false before true, texts by the text
// comparison rules; an empty variant equals 0, false and empty text.
#include "TWariant.h"
#include "TWartoscOznaczona.h"
#include "Wyliczenia.h"

int PorownajWarianty(const TWariant& a, const TWariant& b, TRozmiarLiter rozmLiter, int localeID);
// Raises JXException "błędny typ parametru: %d" for a feature kind that does not compare.
int PorownajWariantZCecha(const TWariant& wartosc, const TWartoscOznaczona& cecha,
                          TRozmiarLiter rozmLiter, int localeID);
// The feature as a variant (texts decoded from code page 1250 where 8-bit).
TWariant CechaJakoWariant(const TWartoscOznaczona& cecha);
