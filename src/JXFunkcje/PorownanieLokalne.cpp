#include "JXFunkcje/PorownanieLokalne.h"

#ifndef _WIN32
#include <cstring>

#include "JXFunkcje/KonwersjaTekstu.h"
#endif

#ifdef _WIN32
// PorownanieLokalne_win.cpp: the system's CompareStringW for a locale.
int PorownajTekstyWin32(StringView a, StringView b, bool ignorujWielkosc, int localeID);
#endif

int PorownajWgLocale(StringView a, StringView b, bool ignorujWielkosc) {
#ifdef _WIN32
    const int LocaleUzytkownika = 0x0400;
    return PorownajTekstyWin32(a, b, ignorujWielkosc, LocaleUzytkownika);
#else
    // The C library collates multibyte text of the locale's encoding.
    AnsiString ua = TekstNaUTF8(ignorujWielkosc ? UpperCase(a) : String(a));
    AnsiString ub = TekstNaUTF8(ignorujWielkosc ? UpperCase(b) : String(b));
    int w = std::strcoll(ua.c_str(), ub.c_str());
    return w < 0 ? -1 : (w > 0 ? 1 : 0);
#endif
}
