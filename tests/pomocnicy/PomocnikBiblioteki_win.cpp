// Loads a DLL by its bare name, the way a planted DLL would be found:
//   PomocnikBiblioteki [ogranicz] NAME.dll
// With "ogranicz" it first narrows the search as every shipped program does. Exit 0 when the
// DLL was loaded, 1 when not.
#include <windows.h>

#include <cwchar>

#include "JXFunkcje/BibliotekiSystemu_win.h"

int wmain(int argc, wchar_t** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    if (argc < 2)
        return 2;
    if (argc > 2 && std::wcscmp(argv[1], L"ogranicz") == 0)
        OgraniczWyszukiwanieBibliotek();
    return LoadLibraryW(argv[argc - 1]) ? 0 : 1;
}
