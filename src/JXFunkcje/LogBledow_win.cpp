#include "JXFunkcje/LogBledow_win.h"

#include <windows.h>

#include <mutex>
#include <vector>

#include "JXFunkcje/RaportZwolnienia_win.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/UchwytPliku_win.h"
#include "JXFunkcje/WartosciStartowe_win.h"
#include "JXFunkcje/WersjaSystemu_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

// Recursive: the first resolution of the data folder may itself write to the log.
std::recursive_mutex ZamekLogu;
// Counted from system start, so no trim happens in the first 10 minutes after it.
ULONGLONG OstatniePrzyciecie = 0;
const ULONGLONG OdstepPrzyciecia = 600000;

String DekodujAnsi(std::string_view bajty) {
    if (bajty.empty())
        return String();
    int dl =
        MultiByteToWideChar(CP_ACP, 0, bajty.data(), static_cast<int>(bajty.size()), nullptr, 0);
    String tekst(static_cast<size_t>(dl), 0);
    MultiByteToWideChar(CP_ACP, 0, bajty.data(), static_cast<int>(bajty.size()), W(tekst), dl);
    return tekst;
}

TCzytajLog CzytanieZ(TUchwytPliku& plik) {
    return [&plik](char* bufor, size_t ile, size_t& przeczytano) {
        DWORD n = 0;
        const bool ok = ReadFile(plik.Uchwyt(), bufor, static_cast<DWORD>(ile), &n, nullptr) != 0;
        przeczytano = n;
        return ok;
    };
}

// The kept lines go to a file beside the log, and from there back over the log, which is never
// read whole into memory (a log that another limit let grow may be larger than memory).
bool Przytnij(TUchwytPliku& log, const String& sciezka, int64_t wielkosc, int64_t cel) {
    TUchwytPliku robocza(sciezka + u".tmp", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE);
    if (!robocza.CzyOtwarty() || !log.UstawPozycje(0))
        return false;
    const TPiszLog doRoboczej = [&robocza](std::string_view b) {
        return robocza.ZapiszWszystko(b.data(), b.size());
    };
    if (!PrzytnijLogStrumieniem(wielkosc, cel, CzytanieZ(log), doRoboczej, DekodujAnsi) ||
        !robocza.UstawPozycje(0) || !log.UstawPozycje(0))
        return false;
    // From here on the log changes: whatever happens, it ends where the copy stopped.
    const TCzytajLog zRoboczej = CzytanieZ(robocza);
    std::vector<char> bufor(65536);
    bool ok = true;
    for (;;) {
        size_t n = 0;
        ok = zRoboczej(bufor.data(), bufor.size(), n) &&
             (n == 0 || log.ZapiszWszystko(bufor.data(), n));
        if (!ok || n == 0)
            break;
    }
    return SetEndOfFile(log.Uchwyt()) && ok;
}

// One attempt: the line ends up in the file, or false.
bool Proba(const String& plik, const AnsiString& linia, bool zLimitem, int64_t limit, int64_t cel) {
    TUchwytPliku log(plik, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS);
    if (!log.CzyOtwarty())
        return false;
    const bool nowy = GetLastError() != ERROR_ALREADY_EXISTS;
    if (nowy) {
        if (!log.ZapiszWszystko("\xEF\xBB\xBF", 3))
            return false;
    } else if (zLimitem && GetTickCount64() - OstatniePrzyciecie > OdstepPrzyciecia) {
        const int64_t wielkosc = log.Rozmiar();
        if (wielkosc > limit) {
            // Done or failed, the trim waits its interval: a log that cannot be trimmed is not
            // read again by every line. The line is written either way.
            OstatniePrzyciecie = GetTickCount64();
            Przytnij(log, plik, wielkosc, cel);
        }
    }
    return log.UstawPozycje(0, FILE_END) && log.ZapiszWszystko(linia.data(), linia.size());
}

void DoLoguBledow(const String& tekst) { DopiszDoLogu(tekst); }

// A program with the error log tells the failed releases of its handles there.
const bool RaportDoLogu = (UstawDomyslnyRaportZwolnienia(DoLoguBledow), true);

} // namespace

bool DopiszDoLogu(const String& tekst, const String& plik, int64_t limit, TDateTime czas) {
    std::lock_guard<std::recursive_mutex> blokada(ZamekLogu);
    String sciezka;
    AnsiString linia;
    try {
        if (plik.empty())
            sciezka = DajPlikLoguBledow();
        else if (plik.find_first_of(u"\\/:") == String::npos)
            sciezka = DajKatalogDanych() + plik;
        else
            sciezka = plik;
        linia = LiniaLogu(czas == 0 ? TerazLokalnie() : czas, DajWersjeSystemu().VersionAll, tekst);
    } catch (...) {
        return false;
    }
    const bool zLimitem = limit != -1;
    int64_t cel = limit / 2;
    if (limit == 0) {
        limit = DomyslnyLimitLogu;
        cel = DomyslnyCelPrzyciecia;
    }
    for (int proba = 0; proba < 3; ++proba) {
        if (proba > 0)
            Sleep(150);
        try {
            if (Proba(sciezka, linia, zLimitem, limit, cel))
                return true;
        } catch (...) {
        }
    }
    return false;
}
