#pragma once
// EORI number: two capitals of the country, then digits, capitals or dashes (three characters at
// least); "NATURAL PERSON" stands for a person without one.
#include "Tekst.h"

bool PoprawnyEORI(StringView p_Tekst);
