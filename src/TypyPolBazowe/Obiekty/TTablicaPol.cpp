/*
 * Grows the slot table: reserve moves the used slots to a heap block of exactly the requested size
 * and frees the old block unless it is the four inline slots; resize also nulls the new slots.
 */
#include "TypyPolBazowe/Obiekty/TTablicaPol.h"

#include <algorithm>

TTablicaPol::~TTablicaPol() {
    if (FSloty != FWlasne)
        delete[] FSloty;
}

void TTablicaPol::reserve(size_t p_Ile) {
    if (p_Ile <= FPojemnosc)
        return;
    TPole** nowe = new TPole*[p_Ile];
    std::copy(FSloty, FSloty + FIle, nowe);
    if (FSloty != FWlasne)
        delete[] FSloty;
    FSloty = nowe;
    FPojemnosc = static_cast<uint32_t>(p_Ile);
}

void TTablicaPol::resize(size_t p_Ile) {
    reserve(p_Ile);
    if (p_Ile > FIle)
        std::fill(FSloty + FIle, FSloty + p_Ile, nullptr);
    FIle = static_cast<uint32_t>(p_Ile);
}
