#pragma once
// Polish tax identification number: ten digits, or written with dashes as "000-000-00-00" or
// "000-00-00-000".
#include "JXFunkcje/Tekst.h"

bool PoprawnyNIP(StringView p_Tekst);
