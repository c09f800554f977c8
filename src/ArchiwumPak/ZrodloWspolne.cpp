/*
 * Lets several readers share one source. Each reader keeps its own position, and every read seeks
 * and reads under one lock.
 */
#include "ArchiwumPak/ZrodloWspolne.h"

size_t TZrodloWspolne::CzytajOd(int64_t p_Pozycja, void* p_Bufor, size_t p_Ile) {
    // The seek and the read must not be split by another reader's seek.
    std::lock_guard<TZamekLekki> z(FZamek);
    FZrodlo.UstawPozycje(p_Pozycja);
    size_t razem = 0;
    // Repeats until the request is met or the source gives nothing more.
    while (razem < p_Ile) {
        const size_t n = FZrodlo.Czytaj(static_cast<char*>(p_Bufor) + razem, p_Ile - razem);
        if (n == 0)
            break;
        razem += n;
    }
    return razem;
}

size_t TCzytelnikWspolny::Czytaj(void* p_Bufor, size_t p_Ile) {
    const size_t n = FZrodlo.CzytajOd(FPozycja, p_Bufor, p_Ile);
    FPozycja += static_cast<int64_t>(n);
    return n;
}
