#pragma once
// The colour of a validated text: an edit's font colour, green for a read-only edit whatever the
// colour unless it is red. Other controls keep theirs.
#include "JXKontrolki/Sprawdzenia/KoloryWalidacji.h"
#include "Okna/Control_win.h"

void UstawKolorWalidacji(Control& p_Kontrolka, TKolor p_Kolor);
