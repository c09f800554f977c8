#pragma once
// One e-mail address, or several separated all by ";" or all by ",".
#include "Tekst.h"

bool PoprawnyEmail(StringView p_Tekst);
