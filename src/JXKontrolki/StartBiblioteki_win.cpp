/*
 * Runs the control library's start-up steps once and hands out its cursors by number. The start
 * records the calling thread as the library's main thread, calls the clipboard, response-window
 * and both logo accessors, then loads seven named cursors from the program's own module into a
 * table that KursorBiblioteki reads.
 */
#include "JXKontrolki/StartBiblioteki_win.h"

#include "JXKontrolki/JXMessageDlg_win.h"
#include "JXKontrolki/KomunikatyJX_win.h"
#include "JXKontrolki/LogoFirmy_win.h"
#include "JXKontrolki/TJXClipBoard_win.h"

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
    for (int i = 0; i < 7; ++i)
        gKursory[i] = LoadCursorW(GetModuleHandleW(nullptr), kNazwyKursorow[i]);
}

HCURSOR KursorBiblioteki(int p_Numer) {
    // Numbers run 1 to 7 in the order of kNazwyKursorow, so 1 gives RACZKA; any other number, or a
    // cursor the module failed to load, gives nullptr.
    return p_Numer >= 1 && p_Numer <= 7 ? gKursory[p_Numer - 1] : nullptr;
}
