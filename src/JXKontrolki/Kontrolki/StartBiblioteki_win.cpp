/*
 * Prepares the library once at program start, on the thread recorded as its main thread. The
 * function-local clipboard objects are created here, each setup function is called in turn, and
 * the seven cursors are loaded.
 */
#include "JXKontrolki/Kontrolki/StartBiblioteki_win.h"

#include "JXKontrolki/Formularze/KomunikatyJX_win.h"
#include "JXKontrolki/Formularze/LogoFirmy_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"

namespace {

const wchar_t* const kNazwyKursorow[] = {L"RACZKA", L"CHWYT", L"LUPKA", L"PALEC",
                                         L"ZAKRES", L"ZAKAZ", L"USUN"};
HCURSOR gKursory[7] = {};

} // namespace

void StartBibliotekiKontrolek() {
    CF_HTMLFormat();
    Clipboard();
    UstawGlownyWatekBiblioteki(GetCurrentThreadId());
    OknoOdpowiedziKlasy();
    ObrazLogoFirmy(true);
    ObrazLogoFirmy(false);
    // Each cursor is loaded from the program's own module by name, in the order of
    // TKursorBiblioteki. A missing resource leaves nullptr.
    for (int i = 0; i < 7; ++i)
        gKursory[i] = LoadCursorW(GetModuleHandleW(nullptr), kNazwyKursorow[i]);
}

HCURSOR KursorBiblioteki(int p_Numer) {
    // crPalec (4) reads gKursory[3].
    return p_Numer >= 1 && p_Numer <= 7 ? gKursory[p_Numer - 1] : nullptr;
}
