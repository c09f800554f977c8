#pragma once
// The library's start-up values: the executable's folder, the program name and the data folder,
// each worked out once per process and unchanged afterwards.
#include "JXFunkcje/Tekst.h"

// With a trailing separator.
String DajKatalogExe();
// "ProductName" of the running module's version information; empty when there is none.
String DajNazweProgramu();

// The data folder, with a trailing separator: the "-(KatalogDanych)" switch, the INI file
// beside the executable, or the program's registry value; the executable's folder when none
// gives one. Raises when a folder chosen by the switch or the INI file cannot be created.
String DajKatalogDanych();
// The error log: data folder + "Errors.txt".
String DajPlikLoguBledow();

// The value of the key in section "Params" of the INI file beside the executable (its name is
// the program name + ".ini"); true when the value is not blank.
bool CzytajParametrIni(const String& klucz, String& wartosc);
