// The kernel's words to the user at exit, in a message box with the executable's name.
#include <windows.h>

#include "JXFunkcje/Tekst.h"
#include "JXFunkcje/WinTekst_win.h"

void PokazRaportJadraWin32(const String& p_Tekst) {
    wchar_t sciezka[MAX_PATH];
    DWORD dl = GetModuleFileNameW(nullptr, sciezka, MAX_PATH);
    String nazwa = ZW(sciezka, dl);
    size_t sep = nazwa.find_last_of(u"\\/");
    if (sep != String::npos)
        nazwa.erase(0, sep + 1);
    MessageBoxW(nullptr, W(p_Tekst), W(nazwa), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}
