#pragma once
// Switches of the running process's command line.
#include <vector>

#include "JXFunkcje/Przelaczniki.h"

// The process's parameters as ParametryLiniiPolecen cuts them, the program itself left out.
std::vector<String> ParametryProcesu();

bool WartoscPrzelacznika(StringView nazwa, bool rozrozniajWielkosc, String& wartosc);
