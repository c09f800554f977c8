// JXDane on Windows: arguments as the system passes them (UTF-16), the output as bytes, lines
// of the error output ended with CR LF.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <iostream>

#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"
#include "JXDane/JXDane.h"
#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/WinTekst_win.h"

int wmain(int argc, wchar_t** argv) {
    OgraniczWyszukiwanieBibliotek();
    DWORD tryb;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &tryb))
        SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The updater's state object is a described class of the Windows build.
    TAktualizacjaJX::Klasa();
    std::vector<String> argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.push_back(ZW(argv[i]));
    return JXDane(argumenty, std::cout, std::cerr, "\r\n");
}
