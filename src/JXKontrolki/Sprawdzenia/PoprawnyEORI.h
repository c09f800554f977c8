#pragma once
// EORI number: two capitals of the country, then digits, capitals or dashes (three characters at
// least); "NATURAL PERSON" stands for a person without one.
#include "JXFunkcje/Tekst.h"

bool PoprawnyEORI(StringView p_Tekst);
