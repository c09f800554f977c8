#pragma once
// Command-line switches of the form "-(Name)value".
#include <vector>

#include "Tekst.h"

// The first parameter that names the switch gives true and the rest after ")" as the value.
bool WartoscPrzelacznikaZ(const std::vector<String>& parametry, StringView nazwa,
                          bool rozrozniajWielkosc, String& wartosc);
