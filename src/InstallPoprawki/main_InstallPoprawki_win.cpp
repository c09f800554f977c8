// The installer: the main window does the whole start-up while it is created; when that failed
// it has already said so and the window is never shown. With its switches on the command line
// it runs without any window instead.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <vector>

#include "InstallPoprawki/Okno/OknoGlowne_win.h"
#include "InstallPoprawki/Silnik/PracaBezObslugi_win.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "Okna/Form_win.h"

namespace {

// The arguments after the program's own name.
std::vector<String> Argumenty() {
    std::vector<String> wynik;
    int ile = 0;
    if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &ile)) {
        for (int i = 1; i < ile; ++i)
            wynik.push_back(ZW(argv[i]));
        LocalFree(argv);
    }
    return wynik;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    OgraniczWyszukiwanieBibliotek();
    // An administrator's run: no window at all.
    const std::vector<String> argumenty = Argumenty();
    if (CzyLiniaBezObslugi(argumenty))
        return UruchomBezObslugi(argumenty);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    try {
        TOknoAktualizatoraJX okno({}, CzyOknoPrzywracania(argumenty));
        if (okno.KonczPrace)
            return 1;
        return RunMessageLoop(okno);
    } catch (const std::exception& e) {
        MessageBoxW(nullptr, W(KomunikatWyjatku(e)), W(String(NazwaProducenta)),
                    MB_OK | MB_ICONERROR);
        return 1;
    }
}
