#pragma once
// The maker's logo pictures of the header bar, white and black, made once at library start.
#include <windows.h>

#include "Okna/GdiObject_win.h"

constexpr int kSzerokoscLogo = 41;
constexpr int kWysokoscLogo = 33;
// The colour of the logo's field, left out when it is drawn.
constexpr COLORREF kTloLogo = RGB(255, 0, 255);

// A logo picture: the ink in its colour on the field colour.
OwnedBitmap UtworzLogo(COLORREF p_Tusz, COLORREF p_Tlo = kTloLogo);
// "LogoFirmyBiale" and "LogoFirmyCzarne".
HBITMAP ObrazLogoFirmy(bool p_Biale);
