#pragma once
// EU VAT number: a two-letter country prefix and the number in that country's shape ("PL" with
// a valid NIP, "IE" with its check letter); "NATURAL PERSON" stands for a person without one.
#include "JXFunkcje/Tekst.h"

bool PoprawnyNrVAT(StringView p_Tekst);
