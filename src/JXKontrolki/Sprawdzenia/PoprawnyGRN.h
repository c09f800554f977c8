#pragma once
// Guarantee reference number of the customs: 17 or 24 characters with the ISO 6346 check digit.
#include "JXFunkcje/Tekst.h"

bool PoprawnyGRN(StringView p_Tekst);
