#include "JXFunkcje/RaportZwolnienia_win.h"

#include <windows.h>

#include <atomic>

#include "JXFunkcje/WinTekst_win.h"

namespace {

void DoDebuggera(const String& p_Tekst) { OutputDebugStringW(W(p_Tekst + u"\r\n")); }

std::atomic<TRaportZwolnienia> GDomyslny{DoDebuggera};
std::atomic<TRaportZwolnienia> GRaport{nullptr};

// The log's own file is released too: a failure there must not report itself again and again.
thread_local bool WRaporcie = false;

} // namespace

void UstawRaportZwolnienia(TRaportZwolnienia p_Raport) { GRaport = p_Raport; }

void UstawDomyslnyRaportZwolnienia(TRaportZwolnienia p_Raport) {
    GDomyslny = p_Raport ? p_Raport : DoDebuggera;
}

void ZglosBladZwolnienia(const String& p_Tekst) noexcept {
    if (WRaporcie)
        return;
    WRaporcie = true;
    try {
        TRaportZwolnienia raport = GRaport.load();
        (raport ? raport : GDomyslny.load())(p_Tekst);
    } catch (...) {
    }
    WRaporcie = false;
}
