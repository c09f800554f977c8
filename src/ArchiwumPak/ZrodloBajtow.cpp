/*
 * Reads from bytes the caller owns, through a view. A position past the end is kept as it is and
 * reads nothing.
 */
#include "ArchiwumPak/ZrodloBajtow.h"

#include <algorithm>
#include <cstring>

#include "JXFunkcje/Wyjatki.h"

void TZrodloPamieci::UstawPozycje(int64_t p_Pozycja) {
    JX_ASSERT(p_Pozycja >= 0, u"TZrodloPamieci: ujemna pozycja");
    FPozycja = p_Pozycja;
}

size_t TZrodloPamieci::Czytaj(void* p_Bufor, size_t p_Ile) {
    if (FPozycja >= Rozmiar())
        return 0;
    // With 10 bytes and the position at 8, a request for 5 bytes gives 2.
    size_t ile = std::min(p_Ile, static_cast<size_t>(Rozmiar() - FPozycja));
    std::memcpy(p_Bufor, FDane.data() + FPozycja, ile);
    FPozycja += static_cast<int64_t>(ile);
    return ile;
}
