#pragma once
// Polish business register number: 9 or 14 digits, dashes anywhere, optionally after a leading
// "P".
#include "JXFunkcje/Tekst.h"

bool PoprawnyREGON(StringView p_Tekst);
