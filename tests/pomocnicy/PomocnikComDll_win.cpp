// A COM library for the registration tests. DllRegisterServer records the library's own path
// (ZapisRejestracji_win.h, subkey ComDll) and refuses with E_FAIL when a file "odmow.txt" lies
// beside the library; DllUnregisterServer removes the key. The export names are listed,
// undecorated, in the .def files.
#include "ZapisRejestracji_win.h"

namespace {
HMODULE g_Modul = nullptr;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE p_Modul, DWORD p_Powod, LPVOID) {
    if (p_Powod == DLL_PROCESS_ATTACH)
        g_Modul = p_Modul;
    return TRUE;
}

STDAPI DllRegisterServer() {
    const std::wstring sciezka = SciezkaModulu(g_Modul);
    if (sciezka.empty())
        return E_FAIL;
    const std::wstring odmowa = sciezka.substr(0, sciezka.find_last_of(L'\\') + 1) + L"odmow.txt";
    if (GetFileAttributesW(odmowa.c_str()) != INVALID_FILE_ATTRIBUTES)
        return E_FAIL;
    return ZapiszRejestracje(L"ComDll", sciezka) ? S_OK : E_FAIL;
}

STDAPI DllUnregisterServer() {
    const LONG wynik = RegDeleteKeyW(HKEY_CURRENT_USER, KluczRejestracji(L"ComDll").c_str());
    return wynik == ERROR_SUCCESS || wynik == ERROR_FILE_NOT_FOUND ? S_OK : E_FAIL;
}
