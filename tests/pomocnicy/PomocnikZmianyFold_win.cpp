// Shows the installer's folder change dialog for the window tests, which work it as a user does.
//   PomocnikZmianyFold EN|PL PROGRAM FOLDER_PROGRAMU FOLDER_DANYCH FOLDER_PF32
// Prints UTF-8 lines ended by LF once the dialog has closed: "WYNIK: true|false", then
// "PROGRAM: ", "DANE: " and "PF32: " with the three folders as they are afterwards.
#include <windows.h>

#include <commctrl.h>

#include "InstallPoprawki/Okno/OknoZmianyFold_win.h"
#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/WinTekst_win.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 6)
        return 2;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    String program = ZW(argv[3]), dane = ZW(argv[4]), pf32 = ZW(argv[5]);
    const bool wynik = PokazZmianeFolderow(ZW(argv[2]), program, dane, ZW(argv[1]) == u"EN", pf32);
    WypiszNaKonsole(String(u"WYNIK: ") + (wynik ? u"true" : u"false") + u"\nPROGRAM: " + program +
                    u"\nDANE: " + dane + u"\nPF32: " + pf32 + u"\n");
    return 0;
}
