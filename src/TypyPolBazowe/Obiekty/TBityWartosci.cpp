/*
 * Stores value bits in one inline word for numbers below 64 and in a vector, created and grown
 * only when needed, for higher ones.
 */
#include "TypyPolBazowe/Obiekty/TBityWartosci.h"

void TBityWartosci::Ustaw(size_t p_Nr) {
    if (p_Nr < 64) {
        FPierwsze |= uint64_t(1) << p_Nr;
        return;
    }
    // The vector starts at bit 64, so word 0 covers 64 to 127; e.g. number 130 goes to word 1, bit
    // 2.
    size_t slowo = p_Nr / 64 - 1;
    if (!FDalsze)
        FDalsze = std::make_unique<std::vector<uint64_t>>();
    if (slowo >= FDalsze->size())
        FDalsze->resize(slowo + 1, 0);
    (*FDalsze)[slowo] |= uint64_t(1) << (p_Nr % 64);
}

void TBityWartosci::Zdejmij(size_t p_Nr) {
    if (p_Nr < 64) {
        FPierwsze &= ~(uint64_t(1) << p_Nr);
        return;
    }
    size_t slowo = p_Nr / 64 - 1;
    if (FDalsze && slowo < FDalsze->size())
        (*FDalsze)[slowo] &= ~(uint64_t(1) << (p_Nr % 64));
}

bool TBityWartosci::Jakikolwiek() const {
    if (FPierwsze)
        return true;
    if (FDalsze)
        for (uint64_t s : *FDalsze)
            if (s)
                return true;
    return false;
}
