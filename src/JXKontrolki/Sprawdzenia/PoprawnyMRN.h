#pragma once
// Customs movement reference number: 18 characters (35 when p_Dlugie allows them), two digits,
// two capitals, then digits or capitals. No check digit is tested.
#include "JXFunkcje/Tekst.h"

bool PoprawnyMRN(StringView p_Tekst, bool p_Dlugie = false);
