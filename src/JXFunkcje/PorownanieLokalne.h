#pragma once
// Text comparison by the rules of the user's locale (the platform's locale comparison of string
// lists): the system's CompareStringW for the user's locale on Windows; natively the C library's
// collation of the process's locale (LC_COLLATE), which is code-point order until the program
// chooses a locale.
#include "JXFunkcje/Tekst.h"

// Negative, 0 or positive.
int PorownajWgLocale(StringView a, StringView b, bool ignorujWielkosc);
