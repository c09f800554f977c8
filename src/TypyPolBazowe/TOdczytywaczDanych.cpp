/*
 * Collects pointer fields read before their targets. Once reading ends, each one is pointed at the
 * object with its number; after a failed read, each is pointed at nothing. Either pass empties the
 * pending list.
 */
#include "TypyPolBazowe/TOdczytywaczDanych.h"

#include "TypyPolBazowe/TPoleWskObiektu.h"

void TOdczytywaczDanych::DodajRef(TPoleWskObiektu* pole, int nrCelu) {
    OdczRef.emplace_back(pole, nrCelu);
}

void TOdczytywaczDanych::RozwiazReferencje() {
    for (const auto& [pole, nr] : OdczRef) {
        // Numbers count from 1: number 3 is OdczObiekty[2], while 0 or any number past the end
        // gives nil.
        TObiektBazowy* cel = (nr >= 1 && static_cast<size_t>(nr) <= OdczObiekty.size())
                                 ? OdczObiekty[static_cast<size_t>(nr) - 1]
                                 : nullptr;
        pole->UstawWartosc(cel);
    }
    OdczRef.clear();
}

void TOdczytywaczDanych::ZerujReferencje() {
    for (const auto& [pole, nr] : OdczRef)
        pole->UstawWartosc(nullptr);
    OdczRef.clear();
}
