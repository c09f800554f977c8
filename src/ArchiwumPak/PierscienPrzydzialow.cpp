#include "ArchiwumPak/PierscienPrzydzialow.h"

#include <algorithm>

size_t TPierscienPrzydzialow::Przydziel(size_t p_Ile) {
    // An empty range still needs a start of its own to be given back by.
    const size_t ile = std::max<size_t>(p_Ile, 1);
    if (ile > FRozmiar)
        return Brak;
    size_t poczatek = Brak;
    if (FZajete.empty()) {
        poczatek = 0;
    } else {
        const size_t najstarszy = FZajete.front().Poczatek;
        const size_t koniec = FZajete.back().Koniec;
        if (FZajete.back().Poczatek >= najstarszy) {
            // Held: one run from the oldest to the newest; free: after it, then before it.
            if (FRozmiar - koniec >= ile)
                poczatek = koniec;
            else if (najstarszy >= ile)
                poczatek = 0;
        } else if (najstarszy - koniec >= ile) {
            poczatek = koniec; // wrapped: free only between the newest and the oldest
        }
    }
    if (poczatek != Brak)
        FZajete.push_back({poczatek, poczatek + ile, false});
    return poczatek;
}

void TPierscienPrzydzialow::Zwolnij(size_t p_Poczatek) {
    for (TZakres& z : FZajete)
        if (z.Poczatek == p_Poczatek && !z.Oddany) {
            z.Oddany = true;
            break;
        }
    while (!FZajete.empty() && FZajete.front().Oddany)
        FZajete.pop_front();
}
