/*
 * Keeps the list of objects being written and answers where an object lies in it. NrObiektu sorts
 * the indexes by object address once after each change, binary-searches them, and remembers the
 * last answer. DodajDoZapisu and ZbierzObiekty drop both the index and the remembered answer.
 * ZapisacPole combines the field's value, the field filter and, for a pointer, whether its target
 * is in the list.
 */
#include "TypyPolBazowe/Formy/Bajty/TZapisywaczDanych.h"

#include <algorithm>
#include <functional>

#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

void TZapisywaczDanych::DodajDoZapisu(TObiektBazowy* obiekt) {
    ZapObiekty.push_back(obiekt);
    // Clearing makes the index's size differ from the list's, so the next look-up rebuilds it.
    Posortowane.clear();
    OstObiekt = nullptr;
}

int TZapisywaczDanych::NrObiektu(const TObiektBazowy* obiekt) const {
    if (!obiekt)
        return -1;
    if (obiekt == OstObiekt)
        return OstGdzie;
    // std::less gives a total order over unrelated pointers, which plain < does not promise.
    std::less<const TObiektBazowy*> mniejszy;
    if (Posortowane.size() != ZapObiekty.size()) {
        Posortowane.resize(ZapObiekty.size());
        for (size_t i = 0; i < Posortowane.size(); ++i)
            Posortowane[i] = static_cast<int>(i);
        // A stable sort keeps equal entries in list order, so an object added twice is found at
        // its first place.
        std::stable_sort(Posortowane.begin(), Posortowane.end(), [&](int a, int b) {
            return mniejszy(ZapObiekty[static_cast<size_t>(a)], ZapObiekty[static_cast<size_t>(b)]);
        });
    }
    auto it = std::lower_bound(Posortowane.begin(), Posortowane.end(), obiekt,
                               [&](int a, const TObiektBazowy* o) {
                                   return mniejszy(ZapObiekty[static_cast<size_t>(a)], o);
                               });
    int gdzie =
        (it != Posortowane.end() && ZapObiekty[static_cast<size_t>(*it)] == obiekt) ? *it : -1;
    // A miss is remembered too, as -1.
    OstObiekt = obiekt;
    OstGdzie = gdzie;
    return gdzie;
}

void TZapisywaczDanych::ZbierzObiekty(TObiektBazowy* korzen) {
    ZapObiekty.clear();
    Posortowane.clear();
    OstObiekt = nullptr;
    korzen->DajObiektyDoZapisu(*this);
}

bool TZapisywaczDanych::ZapisacPole(const TObiekt& obiekt, NrPola nr) const {
    TPole* pole = obiekt.IstniejacePole(nr);
    // A field missing from the object, or one without a value, is never written.
    if (!pole || !obiekt.MaWartoscPola(nr))
        return false;
    // A filter, when set, replaces the class's own flags; ZapisWszystkichPol matters only when
    // there is no filter.
    if (CzyZapisacPole) {
        if (!CzyZapisacPole(&obiekt, nr))
            return false;
    } else if (!ZapisWszystkichPol && !obiekt.PoleZapisywane(nr)) {
        return false;
    }
    // A pointer field not held as an object is written only when its target is being written. A
    // nil target gives -1, so the field is left out.
    if (!pole->JakoObiekt() && pole->JestKlasy(&TPoleWskObiektu::Klasa()))
        return NrObiektu(static_cast<TPoleWskObiektu*>(pole)->Wartosc()) >= 0;
    return true;
}
