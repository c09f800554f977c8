#pragma once
// A font as the forms describe it: face name, height of the characters in pixels (not points,
// so it does not follow the screen's DPI), bold and italic.
#include <windows.h>

#include "JXFunkcje/Tekst.h"
#include "Okna/GdiObject_win.h"

struct FontDesc {
    String Name = u"Tahoma";
    int SizePx = 11;
    bool Bold = false;
    bool Italic = false;

    bool operator==(const FontDesc&) const = default;
};

// Raises EOSError when the system cannot make the font.
OwnedFont CreateFontFrom(const FontDesc& desc);
// What a font handle really is (the system may substitute the face).
FontDesc DescribeFont(HFONT font);
