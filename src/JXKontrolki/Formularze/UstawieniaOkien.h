#pragma once
// The places of the windows for the rest of the run: one name=value line per window, the value
// being the window's parameter list with its lines joined by "|". Never written to disk.
#include "JXFunkcje/TParameters.h"

TStringList& UstawieniaOkien();
// The window's entry as a parameter list (empty when there is none).
void WczytajUstawieniaOkna(const String& p_Nazwa, TParameters& p_Parametry);
void ZapiszUstawieniaOkna(const String& p_Nazwa, const TParameters& p_Parametry);
