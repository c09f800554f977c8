// Stands in for the installer in tests: splits its own payload into the folder it is given.
//   StubPoprawki FOLDER [EN|PL]
// Prints "WYNIK: true|false|wyjatek", "PROGRAM: ", "WERSJA: " and "TEKST: " (the error text or
// the error's message, carriage returns kept) as UTF-8 lines ended by LF; exit 0, 1 or 3.
#include <windows.h>

#include "InstallPoprawki/Podzial/OperacjePakRozpak_win.h"
#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

int wmain(int argc, wchar_t** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    if (argc < 2) {
        WypiszNaKonsole(u"Usage: StubPoprawki FOLDER [EN|PL]\n", true);
        return 2;
    }
    const String folder = ZW(argv[1]);
    const bool english = argc < 3 || ZW(argv[2]) != u"PL";
    String program, wersja, bledy;
    String wynik;
    int kod;
    try {
        const bool ok = RozdzielPoprawke(folder, program, wersja, english, bledy);
        wynik = ok ? u"true" : u"false";
        kod = ok ? 0 : 1;
    } catch (const Exception& e) {
        wynik = u"wyjatek";
        bledy = e.Message();
        kod = 3;
    }
    WypiszNaKonsole(u"WYNIK: " + wynik + u"\nPROGRAM: " + program + u"\nWERSJA: " + wersja +
                    u"\nTEKST: " + bledy + u"\n");
    return kod;
}
