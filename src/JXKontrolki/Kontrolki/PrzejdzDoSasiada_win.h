#pragma once
// The focus move along the neighbour links: controls that cannot take the focus are skipped along
// the same direction, and the neighbour reached directly is linked back so that the opposite key
// returns. True when a control took the focus.
#include "JXKontrolki/Kontrolki/IJXKontrolka_win.h"

bool PrzejdzDoSasiada(Control* p_Start, int p_Kierunek);

// Visible and enabled, its parents too.
bool MozePrzyjacFokus(const Control& p_Kontrolka);
