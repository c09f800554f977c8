#pragma once
// What the test COM components leave behind when they register, in
// HKEY_CURRENT_USER\Software\JXTesty\<podklucz>: their own path (value "Zarejestrowano") and
// the program of the process that registered them (value "Proces"), which tells a 32-bit
// registration from a 64-bit one.
#include <windows.h>

#include <cwchar>
#include <string>

inline std::wstring SciezkaModulu(HMODULE p_Modul) {
    std::wstring sciezka(32768, L'\0');
    sciezka.resize(GetModuleFileNameW(p_Modul, sciezka.data(), static_cast<DWORD>(sciezka.size())));
    return sciezka;
}

inline std::wstring KluczRejestracji(const wchar_t* p_Podklucz) {
    return std::wstring(L"Software\\JXTesty\\") + p_Podklucz;
}

inline bool ZapiszRejestracje(const wchar_t* p_Podklucz, const std::wstring& p_Sciezka) {
    HKEY k;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, KluczRejestracji(p_Podklucz).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &k, nullptr) != ERROR_SUCCESS)
        return false;
    auto zapisz = [k](const wchar_t* p_Nazwa, const std::wstring& p_Tekst) {
        return RegSetValueExW(k, p_Nazwa, 0, REG_SZ, reinterpret_cast<const BYTE*>(p_Tekst.c_str()),
                              static_cast<DWORD>((p_Tekst.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    };
    const bool wynik = zapisz(L"Zarejestrowano", p_Sciezka) && zapisz(L"Proces", SciezkaModulu(nullptr));
    RegCloseKey(k);
    return wynik;
}

// The body of the COM server programs: with "/regserver" in the command line, after the delay,
// the registration is written and the exit code is 0; "/unregserver" removes it (0 as well);
// without either switch the exit code is 1.
inline int RejestrujSerwerTestowy(const wchar_t* p_Podklucz, DWORD p_OpoznienieMs) {
    if (std::wcsstr(GetCommandLineW(), L"/unregserver")) {
        const LONG wynik = RegDeleteKeyW(HKEY_CURRENT_USER, KluczRejestracji(p_Podklucz).c_str());
        return wynik == ERROR_SUCCESS || wynik == ERROR_FILE_NOT_FOUND ? 0 : 2;
    }
    if (!std::wcsstr(GetCommandLineW(), L"/regserver"))
        return 1;
    Sleep(p_OpoznienieMs);
    return ZapiszRejestracje(p_Podklucz, SciezkaModulu(nullptr)) ? 0 : 2;
}
