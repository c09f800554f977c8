/*
 * Adds elements to a list bound to one element class: a nil argument creates a new object of that
 * class, and a given object must be of exactly that class.
 */
#include "TypyPolBazowe/Listy/TListaObiektow.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

JX_OPIS_KLASY(TListaObiektow, TMetaListy, u"TListaObiektow", &TListaZObiektami::Klasa(),
              FabrykaKlasy<TListaObiektow>);

TObiektBazowy* TListaObiektow::DodajObiekt(TObiektBazowy* nowy, int gdzie) {
    TKlasaObiektu typ = TypObiektowListy();
    if (!nowy) {
        JX_ASSERT(typ, Format(u"%s.%s: brak klasy elementów", {NazwaKlasy(), u"DodajObiekt"}));
        // A freshly created object has no other owner, so it is parented and inserted directly,
        // without the base's owner check.
        nowy = static_cast<TObiektBazowy*>(typ->Utworz(nullptr));
        nowy->UstawRodzica(this);
        return WstawWpis(nowy, gdzie);
    }
    JX_ASSERT(!typ || nowy->DajKlase() == typ,
              Format(u"%s.%s: błędna klasa %s", {NazwaKlasy(), u"DodajObiekt", nowy->NazwaKlasy()}));
    return TListaZObiektami::DodajObiekt(nowy, gdzie);
}

