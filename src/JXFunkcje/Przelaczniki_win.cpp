#include "Przelaczniki_win.h"

#include <windows.h>

#include <shellapi.h>

#include "WinTekst_win.h"

std::vector<String> ParametryProcesu() {
    std::vector<String> parametry;
    int ile = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &ile);
    if (!argv)
        return parametry;
    for (int i = 1; i < ile; ++i)
        parametry.push_back(ZW(argv[i]));
    LocalFree(argv);
    return parametry;
}

bool WartoscPrzelacznika(StringView nazwa, bool rozrozniajWielkosc, String& wartosc) {
    return WartoscPrzelacznikaZ(ParametryProcesu(), nazwa, rozrozniajWielkosc, wartosc);
}
