#pragma once
// The header of the installer's windows: a navy bar across the top, 38 pixels high, with a white
// Impact caption on it.
#include "Okna/Label_win.h"
#include "Okna/Shape_win.h"

// The bar over the window's whole client width, stretching with it; the caption at its place.
void UtworzPasekNaglowka(Window* p_Okno, int p_Szerokosc, Shape& p_Pasek, Label& p_Napis,
                         const Bounds& p_MiejsceNapisu, unsigned p_KotwiceNapisu);
