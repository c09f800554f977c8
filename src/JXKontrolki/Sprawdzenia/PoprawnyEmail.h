#pragma once
// One e-mail address, or several separated all by ";" or all by ",".
#include "JXFunkcje/Tekst.h"

bool PoprawnyEmail(StringView p_Tekst);
