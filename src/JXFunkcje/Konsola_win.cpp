/*
 * Writes text as UTF-8 bytes straight to the standard handles, and switches a real console to
 * UTF-8 once, before the first write.
 */
#include "JXFunkcje/Konsola_win.h"

#include <windows.h>

#include "JXFunkcje/KonwersjaTekstu.h"

namespace {

bool CzyKonsola(DWORD strumien) {
    // GetConsoleMode fails on pipes and files, which tells a console apart from redirected output.
    DWORD tryb;
    return GetConsoleMode(GetStdHandle(strumien), &tryb) != 0;
}

} // namespace

void UstawKonsoleUTF8() {
    if (CzyKonsola(STD_OUTPUT_HANDLE) || CzyKonsola(STD_ERROR_HANDLE))
        SetConsoleOutputCP(CP_UTF8);
    if (CzyKonsola(STD_INPUT_HANDLE))
        SetConsoleCP(CP_UTF8);
}

void WypiszNaKonsole(const String& tekst, bool naBledy) {
    // A function-local static runs the set-up once per process, even when threads write at the
    // same time.
    static const bool ustawiona = (UstawKonsoleUTF8(), true);
    (void)ustawiona;
    const AnsiString bajty = TekstNaUTF8(tekst);
    HANDLE h = GetStdHandle(naBledy ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD zapisano = 0;
    if (h && h != INVALID_HANDLE_VALUE)
        WriteFile(h, bajty.data(), static_cast<DWORD>(bajty.size()), &zapisano, nullptr);
}
