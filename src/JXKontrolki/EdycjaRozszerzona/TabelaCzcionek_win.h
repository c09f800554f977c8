#pragma once
// The library's twelve numbered fonts: the extended edits and their labels take a font by its
// number (FontID), 0 meaning a font of the control's own.
#include <windows.h>

#include "Okna/Font_win.h"

// -1 marks a table font being applied; 0 the control's own; 1..12 an entry of the table.
using TJXFontID = int;
constexpr TJXFontID kFontIDStosowana = -1;

// A font with its colour, as the table describes them.
struct TCzcionkaJX {
    FontDesc Opis;
    COLORREF Kolor = 0;
};

// For 1..12 the entry's face, charset, colour, height and style; true. Any other id changes
// nothing and answers false.
bool UstawCzcionke(TCzcionkaJX& p_Czcionka, TJXFontID p_Id);
// The first id whose entry equals the font (face name compared case-sensitively); else 0.
TJXFontID RozpoznajCzcionke(const TCzcionkaJX& p_Czcionka);
