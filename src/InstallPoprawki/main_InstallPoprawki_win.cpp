// The installer: the main window does the whole start-up while it is created; when that failed
// it has already said so and the window is never shown.
#include <windows.h>

#include <commctrl.h>

#include "InstallPoprawki/OknoGlowne_win.h"
#include "InstallPoprawki/Teksty.h"
#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "Okna/Form_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    OgraniczWyszukiwanieBibliotek();
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    try {
        TOknoAktualizatoraJX okno;
        if (okno.KonczPrace)
            return 1;
        return RunMessageLoop(okno);
    } catch (const std::exception& e) {
        MessageBoxW(nullptr, W(KomunikatWyjatku(e)), W(String(NazwaProducenta)),
                    MB_OK | MB_ICONERROR);
        return 1;
    }
}
