#pragma once
// EAN-8 or EAN-13 number with its check digit.
#include "JXFunkcje/Tekst.h"

bool PoprawnyEAN(StringView p_Tekst);
