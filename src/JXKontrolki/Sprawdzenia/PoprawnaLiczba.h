#pragma once
// Whether a text is a decimal number of the system's format settings, not negative unless
// allowed. Only for the library's extended edit the digits are counted (p_MaxLiczbaCyfr: 0 no
// limit, below 0 nothing passes) and the decimals after the last "." or "," limited
// (p_Precyzja: -1 no limit, 0 no separator at all).
#include <cstdint>

#include "JXFunkcje/Tekst.h"

bool PoprawnaLiczba(StringView p_Tekst, int16_t p_MaxLiczbaCyfr, int16_t p_Precyzja,
                    bool p_UjemneTez, bool p_WPoluJXExtEdit);
