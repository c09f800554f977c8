/*
 * Owns one registry key handle and passes it on only by moves. Each path that gives up the handle
 * nulls the field before closing or handing it on, so a second close or a moved-from object finds
 * nothing to close. Close raises when the system refuses, while the destructor and move assignment
 * report the refusal and swallow any exception from that report.
 */
#include "JXFunkcje/KluczRejestru_win.h"

#include <utility>

#include "JXFunkcje/RaportZwolnienia_win.h"
#include "JXFunkcje/UchwytJadra_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// Names the kind of handle in the texts of release errors.
const Char* const RodzajKlucza = u"klucza rejestru";

} // namespace

TKluczRejestru::~TKluczRejestru() {
    ZamknijCicho();
}

TKluczRejestru::TKluczRejestru(TKluczRejestru&& p_Inny) noexcept
    : FKlucz(std::exchange(p_Inny.FKlucz, nullptr)) {}

TKluczRejestru& TKluczRejestru::operator=(TKluczRejestru&& p_Inny) noexcept {
    if (this != &p_Inny) {
        ZamknijCicho();
        FKlucz = std::exchange(p_Inny.FKlucz, nullptr);
    }
    return *this;
}

void TKluczRejestru::Close() {
    HKEY k = Detach();
    if (!k)
        return;
    const LONG kod = RegCloseKey(k);
    if (kod != ERROR_SUCCESS)
        throw EOSError(static_cast<DWORD>(kod),
                       TekstBleduZwolnienia(RodzajKlucza, static_cast<DWORD>(kod)));
}

HKEY TKluczRejestru::Detach() noexcept {
    return std::exchange(FKlucz, nullptr);
}

void TKluczRejestru::ZamknijCicho() noexcept {
    HKEY k = Detach();
    if (!k)
        return;
    const LONG kod = RegCloseKey(k);
    if (kod == ERROR_SUCCESS)
        return;
    // The report may itself throw; catching everything here keeps the destructor and move
    // assignment noexcept.
    try {
        ZglosBladZwolnienia(TekstBleduZwolnienia(RodzajKlucza, static_cast<DWORD>(kod)));
    } catch (...) {
    }
}

TKluczRejestru TKluczRejestru::Otworz(HKEY p_Korzen, const String& p_Klucz, REGSAM p_Dostep,
                                      LONG* p_Kod) {
    HKEY k = nullptr;
    const LONG kod = RegOpenKeyExW(p_Korzen, W(p_Klucz), 0, p_Dostep, &k);
    if (p_Kod)
        *p_Kod = kod;
    // On failure the owner is empty, whatever RegOpenKeyExW left in k.
    return TKluczRejestru(kod == ERROR_SUCCESS ? k : nullptr);
}
