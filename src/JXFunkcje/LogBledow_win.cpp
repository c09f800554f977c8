#include "LogBledow_win.h"

#include <windows.h>

#include <mutex>
#include <vector>

#include "StrefaCzasowa_win.h"
#include "UchwytPliku_win.h"
#include "WartosciStartowe_win.h"
#include "WersjaSystemu_win.h"
#include "WinTekst_win.h"

namespace {

// Recursive: the first resolution of the data folder may itself write to the log.
std::recursive_mutex ZamekLogu;
// Counted from system start, so no trim happens in the first 10 minutes after it.
ULONGLONG OstatniePrzyciecie = 0;
const ULONGLONG OdstepPrzyciecia = 600000;

String DekodujAnsi(std::string_view bajty) {
    if (bajty.empty())
        return String();
    int dl = MultiByteToWideChar(CP_ACP, 0, bajty.data(), static_cast<int>(bajty.size()), nullptr, 0);
    String tekst(static_cast<size_t>(dl), 0);
    MultiByteToWideChar(CP_ACP, 0, bajty.data(), static_cast<int>(bajty.size()), W(tekst), dl);
    return tekst;
}

bool Przytnij(TUchwytPliku& plik, int64_t wielkosc, int64_t cel) {
    std::string bajty(static_cast<size_t>(wielkosc), '\0');
    DWORD przeczytano = 0;
    if (!ReadFile(plik.Uchwyt(), bajty.data(), static_cast<DWORD>(bajty.size()), &przeczytano,
                  nullptr) ||
        przeczytano != bajty.size())
        return false;
    const AnsiString nowe = PrzytnijLog(bajty, cel, DekodujAnsi);
    return plik.UstawPozycje(0) && plik.ZapiszWszystko(nowe.data(), nowe.size()) &&
           SetEndOfFile(plik.Uchwyt());
}

// One attempt: the line ends up in the file, or false.
bool Proba(const String& plik, const AnsiString& linia, bool zLimitem, int64_t limit, int64_t cel) {
    TUchwytPliku log(plik, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS);
    if (!log.CzyOtwarty())
        return false;
    const bool nowy = GetLastError() != ERROR_ALREADY_EXISTS;
    bool ok = true;
    if (nowy) {
        ok = log.ZapiszWszystko("\xEF\xBB\xBF", 3);
    } else if (zLimitem && log.Rozmiar() > limit &&
               GetTickCount64() - OstatniePrzyciecie > OdstepPrzyciecia) {
        ok = Przytnij(log, log.Rozmiar(), cel);
        if (ok)
            OstatniePrzyciecie = GetTickCount64();
    }
    ok = ok && log.UstawPozycje(0, FILE_END) && log.ZapiszWszystko(linia.data(), linia.size());
    log.Close();
    return ok;
}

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
