#pragma once
// JXDane konwertuj --klasa KLASA --z FORMA --do FORMA [opcje] WEJSCIE WYJSCIE
// JXDane pokaz --klasa KLASA --z FORMA [opcje] WEJSCIE
// Stored data of a class the library describes, converted between the text form ("tekst"), the
// byte form ("bajty"), XML ("xml") and, for lists, delimited text ("csv"), or read from a
// konfig.cfg ("konfig", input only) as the installer reads it; "pokaz" writes the indented text
// form to the output.
#include <ostream>
#include <string_view>
#include <vector>

#include "JXFunkcje/Tekst.h"

const int KodDaneZapisane = 0, KodOdrzuconeDane = 1, KodZleWywolanieDanych = 2;

// Errors and the usage go to p_Bledy, every line ended with p_KoniecLinii.
int JXDane(const std::vector<String>& p_Argumenty, std::ostream& p_Wyjscie, std::ostream& p_Bledy,
           std::string_view p_KoniecLinii);
