#include "TypyPolBazowe/Klasy/TUkladPol.h"

#include <algorithm>

#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

namespace {
// A class of many described fields, few of them holding values, should not take a block as
// large as all of them: the fields past this size or number are made on their own (a block
// keeps a bit per field number for the places it lends).
const size_t NajwiekszyBlok = 1024;
const NrPola NumerPozaBlokiem = 64;
} // namespace

TUkladPol::TUkladPol(const TMetaTObiektu& p_Klasa) {
    // The fields the classes' tables describe, in number order. Fields described only by
    // declared properties are left out: their descriptions are objects of the class kernel,
    // whose own fields would ask for this layout while it is being made.
    std::vector<NrPola> numery;
    for (const TMetaTObiektu* k = &p_Klasa; k; k = k->BazaTObiektu())
        for (NrPola nr : k->NumeryWlasnychPol())
            if (nr >= 0)
                numery.push_back(nr);
    std::sort(numery.begin(), numery.end());
    numery.erase(std::unique(numery.begin(), numery.end()), numery.end());
    for (NrPola nr : numery) {
        if (nr >= NumerPozaBlokiem)
            break;
        TKlasaPola klasa = p_Klasa.TypPolaNr(nr);
        if (!klasa || !klasa->Miejsce().Umiesc || klasa->DziedziczyPo(&TObiektBazowy::Klasa()))
            continue;
        const TMiejscePola& m = klasa->Miejsce();
        size_t przesuniecie = (FRozmiar + m.Wyrownanie - 1) / m.Wyrownanie * m.Wyrownanie;
        if (przesuniecie + m.Rozmiar > NajwiekszyBlok)
            break;
        FMiejsca.resize(static_cast<size_t>(nr) + 1);
        FMiejsca[static_cast<size_t>(nr)] = {klasa, static_cast<uint32_t>(przesuniecie)};
        FRozmiar = przesuniecie + m.Rozmiar;
    }
}

const TUkladPol& TMetaTObiektu::UkladPol() const {
    if (const TUkladPol* u = FUklad.load(std::memory_order_acquire))
        return *u;
    // Made without a lock: describing the fields may make objects of other classes, which ask
    // for their own layouts. Of two threads that make it at once, the first one's is kept.
    auto* nowy = new TUkladPol(*this);
    const TUkladPol* oczekiwany = nullptr;
    if (!FUklad.compare_exchange_strong(oczekiwany, nowy, std::memory_order_acq_rel)) {
        delete nowy;
        return *oczekiwany;
    }
    return *nowy;
}

TMetaTObiektu::~TMetaTObiektu() {
    delete FUklad.load();
}
