#pragma once
// The key filter of a field's data type: called with every typed character before the edit
// takes it, it keeps the character, replaces it (upper-casing, the decimal separator) or sets it
// to 0, which drops the key. Copy, backspace, enter, paste and cut (3, 8, 13, 22, 24) pass
// unless the type says otherwise.
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"
#include "Okna/Edit_win.h"

void FiltrujKlawisz(const TWalidacja& p_Opcje, Edit& p_Edycja, Char& p_Znak);
