#pragma once
// JXWaliduj TYP [--data RRRR-MM-DD] [--mrn35] [--jak-pole] [TEXT...]: checks each TEXT, or
// without any each line of the input (UTF-8, CR LF or LF), with the check of the data type TYP,
// and writes one line per text: the text, a tab and "poprawny" or "niepoprawny" (for Firma also
// a tab and the reason). Texts are checked exactly as given; with --jak-pole they are first
// cleaned as an input field of the type cleans them (its characters kept, upper-cased where it
// does).
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "JXFunkcje/Tekst.h"

const int KodWszystkiePoprawne = 0, KodNiepoprawne = 1, KodZleWywolanie = 2;

// The output is UTF-8, every line ended with p_KoniecLinii; errors and the usage go to p_Bledy.
int JXWaliduj(const std::vector<String>& p_Argumenty, std::istream& p_Wejscie,
              std::ostream& p_Wyjscie, std::ostream& p_Bledy, std::string_view p_KoniecLinii);
