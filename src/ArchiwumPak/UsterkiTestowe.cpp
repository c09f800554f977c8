/*
 * Keeps the test hook in one atomic pointer that any unpack thread may read while a test changes
 * it. With no hook set, both checks do nothing.
 */
#include "ArchiwumPak/UsterkiTestowe.h"

#include <atomic>
#include <new>

namespace {

std::atomic<TUsterkaTestowa> UsterkaTestowa{nullptr};

} // namespace

void UstawUsterkeTestowa(TUsterkaTestowa p_Usterka) {
    UsterkaTestowa.store(p_Usterka);
}

void SprawdzUsterke(TPunktUsterki p_Punkt, int p_NrCzlonu) {
    // A relaxed load is enough because only the pointer itself is read, and no other data depends
    // on it.
    const TUsterkaTestowa usterka = UsterkaTestowa.load(std::memory_order_relaxed);
    if (usterka && usterka(p_Punkt, p_NrCzlonu))
        throw std::bad_alloc();
}

void ChwilaTestowa(TPunktUsterki p_Punkt, int p_NrCzlonu) {
    const TUsterkaTestowa usterka = UsterkaTestowa.load(std::memory_order_relaxed);
    if (usterka)
        usterka(p_Punkt, p_NrCzlonu);
}
