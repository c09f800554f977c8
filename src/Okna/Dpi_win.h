#pragma once
// The one place where the forms' pixels become the screen's: places, sizes and font heights are
// given as at 96 DPI and made proportionally larger on a screen of more dots per inch.
#include <windows.h>

#include "Okna/Bounds_win.h"

// The screen's DPI, as the system tells a program aware of it (the same for all its windows).
int ScreenDpi();
int ScaleToDpi(int px96);
Bounds ScaleToDpi(const Bounds& place96);
