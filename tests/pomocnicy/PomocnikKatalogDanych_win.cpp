// Shows the library's start-up values of its own process, for tests that run it with switches,
// an INI file or registry values:
//   PomocnikKatalogDanych [-(KatalogDanych)PATH] [usun FILE] [log TEXT [FILE LIMIT]]...
// Prints "EXE: ", "PROGRAM: " and "DANE: " (or "BLAD: " and the error's message) as UTF-8 lines;
// after an error, with "usun", it deletes FILE and asks for the data folder once more ("BLAD2: "
// or "DANE2: "). With "log" it then appends TEXT to the log (the error log with the defaults, or
// FILE with LIMIT) and prints "LOG: 1|0".
#include <windows.h>

#include <string>

#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/LogBledow_win.h"
#include "JXFunkcje/Przelaczniki_win.h"
#include "JXFunkcje/WartosciStartowe_win.h"
#include "JXFunkcje/Wyjatki.h"

int wmain() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    WypiszNaKonsole(u"EXE: " + DajKatalogExe() + u"\nPROGRAM: " + DajNazweProgramu() + u"\n");
    const std::vector<String> parametry = ParametryProcesu();
    try {
        WypiszNaKonsole(u"DANE: " + DajKatalogDanych() + u"\n");
    } catch (const Exception& e) {
        WypiszNaKonsole(u"BLAD: " + e.Message() + u"\n");
        for (size_t i = 0; i + 1 < parametry.size(); ++i)
            if (parametry[i] == u"usun") {
                DeleteFileW(reinterpret_cast<const wchar_t*>(parametry[i + 1].c_str()));
                try {
                    WypiszNaKonsole(u"DANE2: " + DajKatalogDanych() + u"\n");
                } catch (const Exception& e2) {
                    WypiszNaKonsole(u"BLAD2: " + e2.Message() + u"\n");
                }
            }
        return 3;
    }
    for (size_t i = 0; i + 1 < parametry.size(); ++i) {
        if (parametry[i] != u"log")
            continue;
        const bool ok = i + 3 < parametry.size()
                            ? DopiszDoLogu(parametry[i + 1], parametry[i + 2],
                                           std::stoll(TekstNaAscii(parametry[i + 3])))
                            : DopiszDoLogu(parametry[i + 1]);
        WypiszNaKonsole(ok ? u"LOG: 1\n" : u"LOG: 0\n");
    }
    return 0;
}
