/*
 * Keeps written bytes in a string that grows to the furthest end written. A write made after
 * seeking back overwrites the bytes in place.
 */
#include "ArchiwumPak/UjscieBajtow.h"

#include <cstring>

#include "JXFunkcje/Wyjatki.h"

void TUjsciePamieci::Zapisz(const void* p_Dane, size_t p_Ile) {
    size_t koniec = static_cast<size_t>(FPozycja) + p_Ile;
    if (koniec > FDane.size())
        FDane.resize(koniec);
    // Skipped for zero bytes, because memcpy needs valid pointers even when it copies nothing.
    if (p_Ile > 0)
        std::memcpy(FDane.data() + FPozycja, p_Dane, p_Ile);
    FPozycja = static_cast<int64_t>(koniec);
}

void TUjsciePamieci::UstawPozycje(int64_t p_Pozycja) {
    JX_ASSERT(p_Pozycja >= 0 && static_cast<size_t>(p_Pozycja) <= FDane.size(),
              u"TUjsciePamieci: pozycja poza danymi");
    FPozycja = p_Pozycja;
}
