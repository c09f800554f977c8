#pragma once
// The keyboard cues (underlined accelerators, focus rectangles) drawn by themed buttons change
// only when the buttons repaint, which the system does not ask of them.
#include <windows.h>

// Visual themes are in use: decided once, at the first question.
bool CzyMotywyWlaczone();
// Every push button, check box and radio button inside the window, searched depth-first, is
// marked for repainting.
void OdswiezPrzyciski(HWND p_Okno);
