#pragma once
// Polish business register number: 9 or 14 digits, dashes anywhere, optionally after a leading
// "P".
#include "Tekst.h"

bool PoprawnyREGON(StringView p_Tekst);
