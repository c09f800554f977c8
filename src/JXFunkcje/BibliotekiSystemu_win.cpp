/*
 * Narrows the process's DLL search to the system folder where Windows offers that, and loads DLLs
 * by their full path in the system folder.
 */
#include "JXFunkcje/BibliotekiSystemu_win.h"

#include <string>

void OgraniczWyszukiwanieBibliotek() {
    using TSetDefaultDllDirectories = BOOL(WINAPI*)(DWORD);
    HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    // Looked up at run time, so an older Windows still starts.
    FARPROC adres = kernel32 ? GetProcAddress(kernel32, "SetDefaultDllDirectories") : nullptr;
    if (adres)
        reinterpret_cast<TSetDefaultDllDirectories>(reinterpret_cast<void (*)()>(adres))(
            LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE ZaladujBibliotekeSystemu(const wchar_t* p_Nazwa) {
    wchar_t folder[MAX_PATH];
    const UINT dl = GetSystemDirectoryW(folder, MAX_PATH);
    // Zero is failure, and MAX_PATH or more is the size needed rather than a written path.
    if (dl == 0 || dl >= MAX_PATH)
        return nullptr;
    const std::wstring sciezka = std::wstring(folder, dl) + L"\\" + p_Nazwa;
    return LoadLibraryExW(sciezka.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
