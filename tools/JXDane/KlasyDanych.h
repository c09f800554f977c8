#pragma once
// JXDane klasy [KLASA]: the classes the tool can read and write, so that a user finds the
// name for --klasa without the sources; with a class, its fields as the stored forms name them.
#include <ostream>
#include <string_view>

#include "JXFunkcje/Tekst.h"

// One line per class: its name, and for a list the class of its elements.
void WypiszKlasy(std::ostream& p_Wyjscie, std::string_view p_KoniecLinii);
// The class's XML element and a table of its fields (number, name, field kind, XML name);
// false when the tool knows no class of that name.
bool WypiszPolaKlasy(StringView p_Klasa, std::ostream& p_Wyjscie, std::string_view p_KoniecLinii);
