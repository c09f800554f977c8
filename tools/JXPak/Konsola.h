#pragma once
// Console output as UTF-8 bytes, whatever the console's code page or wherever it is redirected.
#include "JXFunkcje/Tekst.h"

void Wypisz(StringView p_Tekst);
void WypiszLinie(StringView p_Linia); // followed by CR LF
void WypiszBlad(StringView p_Tekst);  // on standard error, followed by CR LF
