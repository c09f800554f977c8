/*
 * Reads switches from the running process's own command line. The line is cut with
 * ParametryLiniiPolecen and its first parameter, the program, is dropped, so only the caller's
 * parameters are searched.
 */
#include "JXFunkcje/Przelaczniki_win.h"

#include <windows.h>

#include "JXFunkcje/WinTekst_win.h"

std::vector<String> ParametryProcesu() {
    std::vector<String> parametry = ParametryLiniiPolecen(ZW(GetCommandLineW()));
    if (!parametry.empty())
        parametry.erase(parametry.begin());
    return parametry;
}

bool WartoscPrzelacznika(StringView nazwa, bool rozrozniajWielkosc, String& wartosc) {
    return WartoscPrzelacznikaZ(ParametryProcesu(), nazwa, rozrozniajWielkosc, wartosc);
}
