#pragma once
// Command-line switches of the form "-(Name)value".
#include <vector>

#include "JXFunkcje/Tekst.h"

// The parameters of a command line as the system's programs cut it, the program first: blanks
// (characters up to 32) part them; a double quote opens or closes a stretch in which blanks are
// kept and is itself dropped; a backslash is an ordinary character, so "C:\Moje Dane\" gives
// C:\Moje Dane\ and not a quote. An empty pair "" before a parameter is passed over.
std::vector<String> ParametryLiniiPolecen(StringView linia);

// The first parameter that names the switch gives true and the rest after ")" as the value.
bool WartoscPrzelacznikaZ(const std::vector<String>& parametry, StringView nazwa,
                          bool rozrozniajWielkosc, String& wartosc);
