// Reading konfig.cfg from the disk: its bytes, decoded in the system's ANSI code page when no
// byte-order mark names the encoding.
#include <new>
#include <string>

#include "ArchiwumPak/StrumienPliku_win.h"
#include "InstallPoprawki/Konfiguracja/CzytnikKonfig.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// Opened with FILE_SHARE_READ, so a file that someone is writing is refused.
std::string CzytajBajty(const String& p_Plik) {
    TZrodloPliku zrodlo(p_Plik);
    std::string bajty;
    char bufor[65536];
    while (size_t n = zrodlo.Czytaj(bufor, sizeof bufor))
        bajty.append(bufor, n);
    return bajty;
}

} // namespace

bool TListaWPisowKonfCFG::WczytajPlikCg(const String& p_NazwaFolderu, String& p_Bledy) {
    String tekst;
    try {
        const std::string bajty = CzytajBajty(p_NazwaFolderu + u"konfig.cfg");
        if (!DekodujWgZnacznika(bajty, tekst))
            tekst = AnsiKonfigNaTekst(bajty, StronaAnsiSystemu());
    } catch (const Exception& e) {
        p_Bledy = e.Message();
        return false;
    } catch (const std::bad_alloc&) {
        p_Bledy = u"Out of memory";
        return false;
    }
    return CzytajTekstKonfig(tekst, *this, p_Bledy);
}
