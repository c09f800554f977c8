#pragma once
// The one block of an object that holds its plain fields in place, where its class's layout
// puts them: one allocation for all of them instead of one per field. A field object keeps its
// address when it moves to another object: its place in the block is then lent, and the block
// lives on until the last lent field dies.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "TypyPolBazowe/Klasy/Klasy.h"

class TPole;
class TUkladPol;

class TBlokPol {
public:
    TBlokPol() = default;
    TBlokPol(const TBlokPol&) = delete;
    TBlokPol& operator=(const TBlokPol&) = delete;
    ~TBlokPol();

    // The place of field p_Nr at that offset of the layout, the block taken on the first need;
    // nil while that place is lent to another object.
    void* Miejsce(const TUkladPol& p_Uklad, NrPola p_Nr, uint32_t p_Przesuniecie);
    // Destroys a field that lies in this block or in a block lent to this object; false for a
    // field made on its own, which its owner frees.
    bool Zniszcz(TPole* p_Pole);
    // The field (of number p_Nr here) moves to the object whose block is p_Cel.
    void Oddaj(TPole* p_Pole, NrPola p_Nr, TBlokPol& p_Cel);

private:
    struct TNaglowek {
        // The owning object and every lent field.
        std::atomic<uint32_t> Uzycia{1};
        uint32_t Rozmiar = 0;
        // The field numbers whose places are lent.
        std::atomic<uint64_t> Wypozyczone{0};
    };
    struct TPozyczone {
        TPole* Pole;
        TNaglowek* Blok;
        NrPola Nr;
    };
    static bool Lezy(const TNaglowek* blok, const TPole* pole);
    static void Porzuc(TNaglowek* blok);
    TNaglowek* FBlok = nullptr;
    // Fields lent to this object by other objects' blocks.
    std::unique_ptr<std::vector<TPozyczone>> FPozyczone;
};
