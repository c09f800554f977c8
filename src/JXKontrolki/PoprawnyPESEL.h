#pragma once
// Polish personal number: eleven digits, the last a check digit.
#include "Tekst.h"

bool PoprawnyPESEL(StringView p_Tekst);
