/*
 * Keeps a read-only view of a whole file in memory. TMapowaniePliku creates the mapping object,
 * maps all of it and hands the address and size to TWidokPliku, which owns the view. Every way of
 * letting the view go first detaches it, so the object is empty even when the unmap fails. Close
 * raises on such a failure, while the destructor and move assignment only report it. The view is
 * unmapped before the mapping is closed.
 */
#include "JXFunkcje/MapowaniePliku_win.h"

#include <utility>

#include "JXFunkcje/RaportZwolnienia_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

const Char* const RodzajWidoku = u"widoku pliku";

[[noreturn]] void BladSystemu() {
    const DWORD kod = GetLastError();
    throw EOSError(kod, OpisBleduSystemu(kod));
}

} // namespace

TWidokPliku::~TWidokPliku() {
    UsunCicho();
}

// The source is left empty, so its destructor unmaps nothing.
TWidokPliku::TWidokPliku(TWidokPliku&& p_Inny) noexcept
    : FAdres(std::exchange(p_Inny.FAdres, nullptr)), FRozmiar(std::exchange(p_Inny.FRozmiar, 0)) {}

TWidokPliku& TWidokPliku::operator=(TWidokPliku&& p_Inny) noexcept {
    if (this != &p_Inny) {
        // The current view goes first; self-assignment is skipped, else the object would unmap its
        // own view.
        UsunCicho();
        FAdres = std::exchange(p_Inny.FAdres, nullptr);
        FRozmiar = std::exchange(p_Inny.FRozmiar, 0);
    }
    return *this;
}

void TWidokPliku::Close() {
    const void* adres = Detach();
    if (adres && !UnmapViewOfFile(adres)) {
        const DWORD kod = GetLastError();
        throw EOSError(kod, TekstBleduZwolnienia(RodzajWidoku, kod));
    }
}

// The caller now owns the returned address and must unmap it.
const void* TWidokPliku::Detach() noexcept {
    FRozmiar = 0;
    return std::exchange(FAdres, nullptr);
}

void TWidokPliku::UsunCicho() noexcept {
    const void* adres = Detach();
    if (!adres || UnmapViewOfFile(adres))
        return;
    const DWORD kod = GetLastError();
    try {
        // Any exception from reporting is swallowed because the destructor and move assignment are
        // noexcept.
        ZglosBladZwolnienia(TekstBleduZwolnienia(RodzajWidoku, kod));
    } catch (...) {
    }
}

TMapowaniePliku::TMapowaniePliku(const TUchwytPliku& p_Plik) {
    const int64_t rozmiar = p_Plik.Rozmiar();
    // An empty file leaves both members empty: Dane() is null and Rozmiar() 0.
    if (rozmiar == 0)
        return;
    // A size beyond SIZE_MAX cannot fit the address space, so it is reported as lack of memory.
    if (static_cast<uint64_t>(rozmiar) > SIZE_MAX) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        BladSystemu();
    }
    // Sizes 0, 0 map the file at its current full length.
    FMapowanie = TUchwytJadra(
        CreateFileMappingW(p_Plik.Uchwyt(), nullptr, PAGE_READONLY, 0, 0, nullptr), u"mapowania");
    if (!FMapowanie.CzyOtwarty())
        BladSystemu();
    const void* adres = MapViewOfFile(FMapowanie.Uchwyt(), FILE_MAP_READ, 0, 0, 0);
    if (!adres)
        BladSystemu();
    FWidok = TWidokPliku(adres, static_cast<size_t>(rozmiar));
}

void TMapowaniePliku::Close() {
    FWidok.Close();
    FMapowanie.Close();
}
