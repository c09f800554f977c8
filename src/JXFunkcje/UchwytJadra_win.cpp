/*
 * Releases kernel handles for TUchwytJadra. Close raises EOSError when the system refuses, while
 * the destructor and move assignment go through ZamknijCicho, which only reports the failure. Each
 * path takes the handle out with std::exchange before CloseHandle, so this object never closes the
 * same handle twice.
 */
#include "JXFunkcje/UchwytJadra_win.h"

#include <utility>

#include "JXFunkcje/RaportZwolnienia_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

String TekstBleduZwolnienia(const Char* p_Rodzaj, DWORD p_Kod) {
    return u"Błąd zamknięcia uchwytu " + String(p_Rodzaj) + u": " + OpisBleduSystemu(p_Kod);
}

TUchwytJadra::~TUchwytJadra() {
    ZamknijCicho();
}

TUchwytJadra::TUchwytJadra(TUchwytJadra&& p_Inny) noexcept
    : FUchwyt(std::exchange(p_Inny.FUchwyt, nullptr)), FRodzaj(p_Inny.FRodzaj) {}

TUchwytJadra& TUchwytJadra::operator=(TUchwytJadra&& p_Inny) noexcept {
    if (this != &p_Inny) {
        ZamknijCicho();
        FUchwyt = std::exchange(p_Inny.FUchwyt, nullptr);
        FRodzaj = p_Inny.FRodzaj;
    }
    return *this;
}

// A handle that is not open, INVALID_HANDLE_VALUE included, is replaced by null, so Uchwyt answers
// null afterwards.
void TUchwytJadra::Close() {
    if (!CzyOtwarty()) {
        FUchwyt = nullptr;
        return;
    }
    HANDLE h = std::exchange(FUchwyt, nullptr);
    if (!CloseHandle(h)) {
        const DWORD kod = GetLastError();
        throw EOSError(kod, TekstBleduZwolnienia(FRodzaj, kod));
    }
}

HANDLE TUchwytJadra::Detach() noexcept {
    return std::exchange(FUchwyt, nullptr);
}

void TUchwytJadra::ZamknijCicho() noexcept {
    if (!CzyOtwarty())
        return;
    HANDLE h = std::exchange(FUchwyt, nullptr);
    if (CloseHandle(h))
        return;
    const DWORD kod = GetLastError();
    // Guarded because the method is noexcept: an exception leaving it would end the program.
    try {
        ZglosBladZwolnienia(TekstBleduZwolnienia(FRodzaj, kod));
    } catch (...) {
        // Not even the text could be made; the handle is given up all the same.
    }
}
