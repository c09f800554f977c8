#pragma once
// DLLs from the system folder only. An installer starts from a download folder, where anything may
// lie beside it, and often runs elevated: a DLL that the loader searches for in the program's own
// folder runs with the program's rights. So each shipped program imports only the system's known
// DLLs (and the common controls through its manifest), loads anything else at run time by its
// full path in the system folder, and first of all narrows the search of every later load.
#include <windows.h>

// The first thing each program does: DLLs loaded at run time are searched for in the system
// folder only. A Windows without the call (7 before its update) keeps its search order; the
// library's own loads name the full path anyway.
void OgraniczWyszukiwanieBibliotek();

// A DLL of the system folder, by its full path; null when it cannot be loaded. It stays loaded.
HMODULE ZaladujBibliotekeSystemu(const wchar_t* p_Nazwa);

// A function of a DLL of the system folder, by its name; null when the DLL or the function is
// missing. T is the function's pointer type, decltype(&Function) of its declaration.
template <class T> T FunkcjaBibliotekiSystemu(const wchar_t* p_Biblioteka, const char* p_Nazwa) {
    HMODULE modul = ZaladujBibliotekeSystemu(p_Biblioteka);
    FARPROC adres = modul ? GetProcAddress(modul, p_Nazwa) : nullptr;
    return reinterpret_cast<T>(reinterpret_cast<void (*)()>(adres));
}
