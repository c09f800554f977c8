#include "Konsola.h"

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

void ZapiszBajty(DWORD strumien, StringView tekst) {
    HANDLE h = GetStdHandle(strumien);
    if (h == nullptr || h == INVALID_HANDLE_VALUE)
        return;
    // A real console shows the bytes as UTF-8 only when told so; pipes and files take them as they
    // are.
    DWORD tryb;
    if (GetConsoleMode(h, &tryb))
        SetConsoleOutputCP(CP_UTF8);
    AnsiString bajty = TekstNaUTF8(tekst);
    DWORD zapisano = 0;
    WriteFile(h, bajty.data(), static_cast<DWORD>(bajty.size()), &zapisano, nullptr);
}

} // namespace

void Wypisz(StringView p_Tekst) {
    ZapiszBajty(STD_OUTPUT_HANDLE, p_Tekst);
}

void WypiszLinie(StringView p_Linia) {
    Wypisz(String(p_Linia) + u"\r\n");
}

void WypiszBlad(StringView p_Tekst) {
    ZapiszBajty(STD_ERROR_HANDLE, String(p_Tekst) + u"\r\n");
}
