/*
 * Opens a file through CreateFileW and wraps the file calls several units share: size, writing all
 * of a buffer, moving the file pointer and flushing. Size and flushing raise EOSError; writing and
 * seeking answer false and leave the reason in GetLastError.
 */
#include "JXFunkcje/UchwytPliku_win.h"

#include <algorithm>

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// One WriteFile takes a 32-bit count; big buffers go in pieces.
const size_t MaksPorcja = 0x40000000;

// Reads GetLastError before any other call can change it.
[[noreturn]] void BladSystemu() {
    const DWORD kod = GetLastError();
    throw EOSError(kod, OpisBleduSystemu(kod));
}

} // namespace

TUchwytPliku::TUchwytPliku(const String& p_Plik, DWORD p_Dostep, DWORD p_Wspoldzielenie,
                           DWORD p_Tworzenie, DWORD p_Flagi)
    : TUchwytPliku(CreateFileW(W(p_Plik), p_Dostep, p_Wspoldzielenie, nullptr, p_Tworzenie, p_Flagi,
                               nullptr)) {}

int64_t TUchwytPliku::Rozmiar() const {
    LARGE_INTEGER r;
    if (!GetFileSizeEx(Uchwyt(), &r))
        BladSystemu();
    return r.QuadPart;
}

bool TUchwytPliku::ZapiszWszystko(const void* p_Dane, size_t p_Ile) {
    size_t razem = 0;
    while (razem < p_Ile) {
        // Each piece is at most 1 GiB: a 3 GiB buffer goes in three WriteFile calls.
        const DWORD chce = static_cast<DWORD>(std::min(p_Ile - razem, MaksPorcja));
        DWORD zapisano = 0;
        if (!WriteFile(Uchwyt(), static_cast<const char*>(p_Dane) + razem, chce, &zapisano,
                       nullptr))
            return false;
        if (zapisano != chce) {
            // A short write carries no system error of its own, so ERROR_WRITE_FAULT is set for
            // the caller; bytes already written stay written.
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        razem += zapisano;
    }
    return true;
}

bool TUchwytPliku::UstawPozycje(int64_t p_Pozycja, DWORD p_Od) {
    LARGE_INTEGER p;
    p.QuadPart = p_Pozycja;
    return SetFilePointerEx(Uchwyt(), p, nullptr, p_Od) != 0;
}

void TUchwytPliku::Utrwal() {
    if (!FlushFileBuffers(Uchwyt()))
        BladSystemu();
}
