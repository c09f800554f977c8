/*
 * Manages a reference-counted block of field storage: fields are placed at their layout offsets,
 * and a field handed to another holder is recorded there as lent, with its number marked in the
 * block's lent mask, which keeps the block alive until that field is destroyed.
 */
#include "TypyPolBazowe/Obiekty/TBlokPol.h"

#include <new>

#include "JXFunkcje/PulaPamieci.h"
#include "TypyPolBazowe/Klasy/TUkladPol.h"
#include "TypyPolBazowe/Pola/TPole.h"

TBlokPol::~TBlokPol() {
    if (FBlok)
        Porzuc(FBlok);
}

void TBlokPol::Porzuc(TNaglowek* blok) {
    // fetch_sub returns the prior count, so 1 means this was the last user; the size stored in the
    // header rebuilds the allocation size.
    if (blok->Uzycia.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const size_t rozmiar = sizeof(TNaglowek) + blok->Rozmiar;
        blok->~TNaglowek();
        PulaPamieci::Zwolnij(blok, rozmiar);
    }
}

bool TBlokPol::Lezy(const TNaglowek* blok, const TPole* pole) {
    const char* dane = reinterpret_cast<const char*>(blok + 1);
    const char* p = reinterpret_cast<const char*>(pole);
    return p >= dane && p < dane + blok->Rozmiar;
}

void* TBlokPol::Miejsce(const TUkladPol& p_Uklad, NrPola p_Nr, uint32_t p_Przesuniecie) {
    if (!FBlok) {
        FBlok = new (PulaPamieci::Przydziel(sizeof(TNaglowek) + p_Uklad.Rozmiar())) TNaglowek();
        FBlok->Rozmiar = static_cast<uint32_t>(p_Uklad.Rozmiar());
    } else if ((FBlok->Wypozyczone.load(std::memory_order_acquire) >> p_Nr) & 1) {
        return nullptr;
    }
    return reinterpret_cast<char*>(FBlok + 1) + p_Przesuniecie;
}

bool TBlokPol::Zniszcz(TPole* p_Pole) {
    // Lent fields first: a field moved within one object lies in its own block, yet lent.
    if (FPozyczone)
        for (auto it = FPozyczone->begin(); it != FPozyczone->end(); ++it)
            if (it->Pole == p_Pole) {
                TPozyczone p = *it;
                FPozyczone->erase(it);
                p_Pole->~TPole();
                // The lent bit is cleared and the borrower's hold on the block is released, which
                // frees the block if its owner is already gone.
                p.Blok->Wypozyczone.fetch_and(~(uint64_t{1} << p.Nr), std::memory_order_acq_rel);
                Porzuc(p.Blok);
                return true;
            }
    if (FBlok && Lezy(FBlok, p_Pole)) {
        p_Pole->~TPole();
        return true;
    }
    return false;
}

void TBlokPol::Oddaj(TPole* p_Pole, NrPola p_Nr, TBlokPol& p_Cel) {
    if (!p_Cel.FPozyczone)
        p_Cel.FPozyczone = std::make_unique<std::vector<TPozyczone>>();
    // A field lent already goes on with its entry; one of this block is lent now.
    if (FPozyczone)
        for (auto it = FPozyczone->begin(); it != FPozyczone->end(); ++it)
            if (it->Pole == p_Pole) {
                TPozyczone p = *it;
                FPozyczone->erase(it);
                p_Cel.FPozyczone->push_back(p);
                return;
            }
    if (FBlok && Lezy(FBlok, p_Pole)) {
        // Lending takes an extra use, so the block outlives its owner while the borrower still
        // holds the field.
        FBlok->Wypozyczone.fetch_or(uint64_t{1} << p_Nr, std::memory_order_acq_rel);
        FBlok->Uzycia.fetch_add(1, std::memory_order_relaxed);
        p_Cel.FPozyczone->push_back({p_Pole, FBlok, p_Nr});
    }
}
