// JXWaliduj on Windows: arguments as the system passes them (UTF-16), input and output as UTF-8
// bytes, lines ended with CR LF.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXWaliduj/JXWaliduj.h"

int wmain(int argc, wchar_t** argv) {
    OgraniczWyszukiwanieBibliotek();
    UstawKonsoleUTF8();
    // Bytes as they are: no CR added before LF, no end at a Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<String> argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.push_back(ZW(argv[i]));
    return JXWaliduj(argumenty, std::cin, std::cout, std::cerr, "\r\n");
}
