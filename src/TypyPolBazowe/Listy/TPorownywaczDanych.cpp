/*
 * Holds the comparison settings and the field pairs currently under comparison, and lets only the
 * outermost nested comparison scope swap in its root objects.
 */
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"

#include <algorithm>

TPorownywaczDanych::TPorownywaczDanych(const TObiektBazowy* zCzym, TRodzajPorownPol rodzPorownPol,
                                       TRozmiarLiter rozmLiter, int localeID, TTrybPorownRef trybPorownRef)
    : ObiektZCzym(zCzym), PominChwilowe(rodzPorownPol == rpBezChwilowych), TrybPorownRef(trybPorownRef),
      RozmLiter(rozmLiter), LocaleID(localeID) {}

bool TPorownywaczDanych::SaPorownywane(const TPole* co, const TPole* zCzym) const {
    return std::find(FCo.begin(), FCo.end(), co) != FCo.end() ||
           std::find(FZCzym.begin(), FZCzym.end(), zCzym) != FZCzym.end();
}

// A pair is skipped when either field already appears on its own side, so a pointer cycle that
// reaches a field again adds nothing; e.g. with (a,b) recorded, (a,c) is not added.
void TPorownywaczDanych::Porownuje(const TPole* co, const TPole* zCzym) {
    if (SaPorownywane(co, zCzym))
        return;
    FCo.push_back(co);
    FZCzym.push_back(zCzym);
}

void TPorownywaczDanych::ZerujListy() {
    FCo.clear();
    FZCzym.clear();
}

TKorzenPorownania::TKorzenPorownania(TPorownywaczDanych* porownywacz, const TObiektBazowy* co,
                                     const TObiektBazowy* zCzym)
    : FPorownywacz(porownywacz), FCo(nullptr), FZCzym(nullptr) {
    if (!FPorownywacz)
        return;
    // Only the step from depth 0 to 1 saves the old roots and sets new ones; inner scopes just
    // count, and the destructor restores the roots when depth returns to 0.
    if (FPorownywacz->FGlebokosc++ == 0) {
        FCo = FPorownywacz->ObiektCo;
        FZCzym = FPorownywacz->ObiektZCzym;
        FPorownywacz->ObiektCo = co;
        FPorownywacz->ObiektZCzym = zCzym;
    }
}

TKorzenPorownania::~TKorzenPorownania() {
    if (FPorownywacz && --FPorownywacz->FGlebokosc == 0) {
        FPorownywacz->ObiektCo = FCo;
        FPorownywacz->ObiektZCzym = FZCzym;
    }
}
