#pragma once
// Where the plain fields of a class lie in the one block of fields of each of its objects: an
// offset per field number whose class can be made in place. Fields beyond the block (numbers
// past its reach, objects and lists, classes made only on their own) are made on their own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "TypyPolBazowe/Klasy/Klasy.h"

class TUkladPol {
public:
    struct TMiejsce {
        TKlasaPola Klasa = nullptr;
        uint32_t Przesuniecie = 0;
    };
    // The layout of the class's described fields, in number order.
    explicit TUkladPol(const TMetaTObiektu& p_Klasa);

    // The place of field p_Nr when it is of class p_Klasa; nil when that field is made on its own.
    const TMiejsce* Miejsce(NrPola p_Nr, TKlasaPola p_Klasa) const {
        if (p_Nr < 0 || static_cast<size_t>(p_Nr) >= FMiejsca.size())
            return nullptr;
        const TMiejsce& m = FMiejsca[static_cast<size_t>(p_Nr)];
        return m.Klasa == p_Klasa ? &m : nullptr;
    }
    size_t Rozmiar() const { return FRozmiar; }

private:
    std::vector<TMiejsce> FMiejsca;
    size_t FRozmiar = 0;
};
