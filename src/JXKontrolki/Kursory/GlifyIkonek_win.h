#pragma once
// The pictures of the extended edit's action button: calendar, clock, folder, book and
// magnifier. The calendar, folder and book hold a normal and a disabled image side by side.
#include <windows.h>

#include "Okna/GdiObject_win.h"

enum TIkonka { ikBrak, ikKalendarz, ikZegar, ikKatalog, ikKsiazka, ikLupka };

// A new bitmap of the icon (none for ikBrak) and how many images it holds.
OwnedBitmap UtworzGlif(TIkonka p_Ikonka, int& p_IleObrazow);
// A picture drawn from rows of letters: '.' the field (transparent), 'k' black, 'w' white, 'r' red,
// 'y' yellow, 'n' navy, 'b' blue. With two images the second is the disabled one (the outline
// grey, the rest light grey).
OwnedBitmap GlifZRysunku(const char* const* p_Obraz, int p_Szer, int p_Wys, int p_IleObrazow);
