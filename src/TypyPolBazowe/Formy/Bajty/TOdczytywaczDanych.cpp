/*
 * Collects the pointer fields and pointer-list entries met while reading, together with their
 * targets' numbers, because a target can come later in the stream than the pointer to it.
 * RozwiazReferencje settles them against OdczObiekty once every object is registered, and
 * ZerujReferencje clears them after a failed read. WejdzGlebiej and WyjdzPlycej keep the nesting
 * count that TPoziomOdczytu brackets.
 */
#include "TypyPolBazowe/Formy/Bajty/TOdczytywaczDanych.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/TListaBazowa.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

void TOdczytywaczDanych::DodajRef(TPoleWskObiektu* pole, int nrCelu) {
    OdczRef.emplace_back(pole, nrCelu);
}

void TOdczytywaczDanych::DodajRefListy(TListaBazowa* lista, int nrCelu) {
    OdczRefList.emplace_back(lista, nrCelu);
}

// Numbers count from 1. Zero, negative numbers, numbers past the last object and skipped objects
// all give nullptr.
TObiektBazowy* TOdczytywaczDanych::Cel(int nr) const {
    return (nr >= 1 && static_cast<size_t>(nr) <= OdczObiekty.size())
               ? OdczObiekty[static_cast<size_t>(nr) - 1]
               : nullptr;
}

// Both lists are emptied afterwards, so calling again does nothing. A list's entries are added in
// the order they were read.
void TOdczytywaczDanych::RozwiazReferencje() {
    for (const auto& [pole, nr] : OdczRef)
        pole->UstawWartosc(Cel(nr));
    OdczRef.clear();
    for (const auto& [lista, nr] : OdczRefList)
        if (TObiektBazowy* cel = Cel(nr))
            lista->DodajObiekt(cel);
    OdczRefList.clear();
}

void TOdczytywaczDanych::ZerujReferencje() {
    for (const auto& [pole, nr] : OdczRef)
        pole->UstawWartosc(nullptr);
    OdczRef.clear();
    for (const auto& [lista, nr] : OdczRefList)
        lista->SkrocListe(0);
    OdczRefList.clear();
}

void TOdczytywaczDanych::WejdzGlebiej() {
    // The count is undone before throwing: the throw leaves TPoziomOdczytu's constructor
    // unfinished, so its destructor will not run. With MaksGlebokosc 500, the 501st nested level
    // fails.
    if (++FGlebokosc > MaksGlebokosc) {
        --FGlebokosc;
        throw JXException(Format(u"Zbyt głębokie zagnieżdżenie obiektów (%d)", {MaksGlebokosc}));
    }
}
