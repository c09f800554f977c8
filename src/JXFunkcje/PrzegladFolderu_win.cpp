/*
 * Wraps FindFirstFileExW and FindNextFileW as a single-pass walk. The constructor fetches the
 * first entry other than "." and "..", and each Nastepny fetches the next one. Przyjmij copies
 * each entry into the one FWpis that every iterator reads, and FMaWpis says whether FWpis holds a
 * current entry. At the end the system's last code is kept in FKodBledu, with the plain
 * end-of-walk codes turned to 0. Close and the destructor both take the handle through Detach,
 * which leaves INVALID_HANDLE_VALUE behind, so the handle is closed at most once.
 */
#include "JXFunkcje/PrzegladFolderu_win.h"

#include <utility>

#include "JXFunkcje/RaportZwolnienia_win.h"
#include "JXFunkcje/UchwytJadra_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

const Char* const RodzajPrzegladu = u"przeglądu folderu";

bool CzyKropki(const wchar_t* nazwa) {
    return nazwa[0] == L'.' && (nazwa[1] == 0 || (nazwa[1] == L'.' && nazwa[2] == 0));
}

// The codes that only say the walk is over.
DWORD KodKonca(DWORD kod) {
    // ERROR_FILE_NOT_FOUND from the first call means an existing folder had no match, which counts
    // as an empty walk with code 0.
    return kod == ERROR_NO_MORE_FILES || kod == ERROR_FILE_NOT_FOUND ? 0 : kod;
}

} // namespace

TPrzegladFolderu::TPrzegladFolderu(const String& p_Wzorzec) {
    WIN32_FIND_DATAW dane;
    // The basic record leaves out the short 8.3 name, which nothing here reads.
    FUchwyt =
        FindFirstFileExW(W(p_Wzorzec), FindExInfoBasic, &dane, FindExSearchNameMatch, nullptr, 0);
    if (FUchwyt == INVALID_HANDLE_VALUE) {
        FKodBledu = KodKonca(GetLastError());
        return;
    }
    if (!CzyKropki(dane.cFileName)) {
        Przyjmij(dane);
        FMaWpis = true;
        return;
    }
    FMaWpis = Nastepny();
}

TPrzegladFolderu::~TPrzegladFolderu() {
    HANDLE h = Detach();
    if (h == INVALID_HANDLE_VALUE || FindClose(h))
        return;
    const DWORD kod = GetLastError();
    try {
        ZglosBladZwolnienia(TekstBleduZwolnienia(RodzajPrzegladu, kod));
    } catch (...) {
    }
}

void TPrzegladFolderu::Przyjmij(const WIN32_FIND_DATAW& p_Dane) {
    FWpis.Nazwa = ZW(p_Dane.cFileName);
    FWpis.Atrybuty = p_Dane.dwFileAttributes;
    FWpis.Rozmiar = (static_cast<uint64_t>(p_Dane.nFileSizeHigh) << 32) | p_Dane.nFileSizeLow;
    FWpis.OstatniZapis = p_Dane.ftLastWriteTime;
}

bool TPrzegladFolderu::Nastepny() {
    if (FUchwyt == INVALID_HANDLE_VALUE)
        return false;
    WIN32_FIND_DATAW dane;
    while (FindNextFileW(FUchwyt, &dane)) {
        if (!CzyKropki(dane.cFileName)) {
            Przyjmij(dane);
            return true;
        }
    }
    FKodBledu = KodKonca(GetLastError());
    return false;
}

TPrzegladFolderu::Iterator& TPrzegladFolderu::Iterator::operator++() {
    // An iterator that reaches the end turns to nullptr, so it then equals end().
    if (FPrzeglad && !(FPrzeglad->FMaWpis = FPrzeglad->Nastepny()))
        FPrzeglad = nullptr;
    return *this;
}

void TPrzegladFolderu::Close() {
    FMaWpis = false;
    HANDLE h = Detach();
    if (h != INVALID_HANDLE_VALUE && !FindClose(h)) {
        const DWORD kod = GetLastError();
        throw EOSError(kod, TekstBleduZwolnienia(RodzajPrzegladu, kod));
    }
}

HANDLE TPrzegladFolderu::Detach() noexcept {
    FMaWpis = false;
    return std::exchange(FUchwyt, INVALID_HANDLE_VALUE);
}
