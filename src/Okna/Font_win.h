#pragma once
// A font as the forms describe it: face name, height of the characters in pixels at 96 DPI (made
// proportionally larger on a screen of more DPI, as the forms' places are), bold and italic.
#include <windows.h>

#include "JXFunkcje/Tekst.h"
#include "Okna/GdiObject_win.h"

struct FontDesc {
    String Name = u"Tahoma";
    int SizePx = 11;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    BYTE Charset = DEFAULT_CHARSET;

    bool operator==(const FontDesc&) const = default;
};

// Raises EOSError when the system cannot make the font.
OwnedFont CreateFontFrom(const FontDesc& desc);
// What a font handle really is (the system may substitute the face); its height in the screen's
// pixels.
FontDesc DescribeFont(HFONT font);
