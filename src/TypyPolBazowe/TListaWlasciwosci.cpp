/*
 * Registers the property list class, whose elements are TWlasciwosc, and places each property at a
 * fixed number, leaving nil gaps at unused numbers. Clearing drops those gaps before the inherited
 * clearing.
 */
#include "TListaWlasciwosci.h"

#include "Wyjatki.h"

const TMetaListy& TListaWlasciwosci::Klasa() {
    static const TMetaListy k(u"TListaWlasciwosci", &TListaObiektow::Klasa(),
                              FabrykaKlasy<TListaWlasciwosci>,
                              []() -> const TMetaObiektu& { return TWlasciwosc::Klasa(); });
    return k;
}

void TListaWlasciwosci::DodajWlasciwosc(int p_Nr, TWlasciwosc* p_Wlasciwosc) {
    // On a bad or taken number the property is freed before throwing, so the caller never keeps
    // it.
    if (p_Nr < 0 || p_Nr > INT16_MAX || GetObiekty(p_Nr)) {
        ZwolnijPole(p_Wlasciwosc);
        throw JXException(u"Błąd dodania właściwości");
    }
    // Pads with nil: 2 entries and number 5 add four nils, then slot 5 is replaced.
    while (GetIleObiektow() <= p_Nr)
        WstawWpis(nullptr, GetIleObiektow());
    UstawWpis(p_Nr, p_Wlasciwosc);
    p_Wlasciwosc->UstawRodzica(this);
}

void TListaWlasciwosci::ZerujDane() {
    UsunObiektyNil();
    TListaObiektow::ZerujDane();
}
