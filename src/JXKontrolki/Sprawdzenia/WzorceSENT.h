#pragma once
// The SENT transport reference and the keys of its parties, as the patterns the system searches
// the text for (a match anywhere suffices; the field's length limit makes it the whole text).
#include "JXKontrolki/Sprawdzenia/TTypDanych.h"

extern const char* const WzorzecSENT;
extern const char* const WzorzecKluczaSENT;
extern const char* const WzorzecKluczaNadawcySENT;
extern const char* const WzorzecKluczaPrzewoznikaSENT;
extern const char* const WzorzecKluczaOdbiorcySENT;

// For tdSENT and the four key types; any other type has no pattern and answers false.
bool PasujeDoWzorcaSENT(StringView p_Tekst, TTypDanych p_Typ);
