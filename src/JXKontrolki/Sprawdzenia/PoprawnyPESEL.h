#pragma once
// Polish personal number: eleven digits, the last a check digit.
#include "JXFunkcje/Tekst.h"

bool PoprawnyPESEL(StringView p_Tekst);
