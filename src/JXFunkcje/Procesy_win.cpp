#include "JXFunkcje/Procesy_win.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "JXFunkcje/UchwytProcesu_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

String BladUruchomienia(const String& program, const String& przyczyna) {
    return u"Błąd uruchomienia:" + String(1, CR) + program + CR + przyczyna;
}

} // namespace

bool UruchomProces(const String& program, const String& parametry, String& wynik, int limitSekund,
                   int trybPokazania) {
    String linia = u"\"" + program + u"\" " + parametry;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(trybPokazania);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(W(program), W(linia), nullptr, nullptr, FALSE,
                        CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &si,
                        &pi)) {
        wynik = BladUruchomienia(program, OpisBleduSystemu(GetLastError()));
        return false;
    }
    TUchwytProcesu proces(pi.hProcess);
    {
        // Nothing waits on the thread: its handle goes at once.
        TUchwytJadra watek(pi.hThread, u"wątku");
    }

    // A time-out beyond what a DWORD of milliseconds holds waits as long as one can (INFINITE
    // itself means no limit); multiplied in the DWORD it would wrap round to a short wait.
    const DWORD czekaj =
        limitSekund < 0
            ? INFINITE
            : static_cast<DWORD>(std::min<int64_t>(int64_t{limitSekund} * 1000, INFINITE - 1));
    const DWORD stan = proces.Czekaj(czekaj);
    if (stan == WAIT_OBJECT_0) {
        DWORD kod;
        wynik = proces.KodWyjscia(kod) ? UIntToStr(kod) : String();
        return true;
    }
    if (stan == WAIT_TIMEOUT)
        wynik = BladUruchomienia(program,
                                 u"Czas minął (TimeOut = " + IntToStr(limitSekund) + u" sek.)");
    else
        wynik = BladUruchomienia(program, OpisBleduSystemu(GetLastError()));
    return false;
}
