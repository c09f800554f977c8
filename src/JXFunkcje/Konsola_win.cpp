#include "JXFunkcje/Konsola_win.h"

#include <windows.h>

#include "JXFunkcje/KonwersjaTekstu.h"

void WypiszNaKonsole(const String& tekst, bool naBledy) {
    const AnsiString bajty = TekstNaUTF8(tekst);
    HANDLE h = GetStdHandle(naBledy ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD zapisano = 0;
    if (h && h != INVALID_HANDLE_VALUE)
        WriteFile(h, bajty.data(), static_cast<DWORD>(bajty.size()), &zapisano, nullptr);
}
