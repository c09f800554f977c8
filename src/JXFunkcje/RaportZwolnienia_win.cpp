#include "RaportZwolnienia_win.h"

#include <atomic>

#include "LogBledow_win.h"

namespace {

void DoLoguBledow(const String& p_Tekst) {
    DopiszDoLogu(p_Tekst);
}

std::atomic<TRaportZwolnienia> GRaport{DoLoguBledow};

// The log's own file is released too: a failure there must not report itself again and again.
thread_local bool WRaporcie = false;

} // namespace

void UstawRaportZwolnienia(TRaportZwolnienia p_Raport) {
    GRaport = p_Raport ? p_Raport : DoLoguBledow;
}

void ZglosBladZwolnienia(const String& p_Tekst) noexcept {
    if (WRaporcie)
        return;
    WRaporcie = true;
    try {
        GRaport.load()(p_Tekst);
    } catch (...) {
    }
    WRaporcie = false;
}
