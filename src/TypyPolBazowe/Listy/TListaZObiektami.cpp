/*
 * Keeps each element's parent pointing at the owning list: adding reparents the object, removing
 * clears its parent, and shortening or clearing takes each entry out before freeing its object.
 */
#include "TypyPolBazowe/Listy/TListaZObiektami.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

JX_OPIS_KLASY(TListaZObiektami, TMetaListy, u"TListaZObiektami", &TListaBazowa::Klasa(),
              FabrykaKlasy<TListaZObiektami>);

TObiektBazowy* TListaZObiektami::DodajObiekt(TObiektBazowy* nowy, int gdzie) {
    if (nowy) {
        if (TObiektBazowy* rodzic = nowy->Rodzic()) {
            TListaBazowa* lista = dynamic_cast<TListaBazowa*>(rodzic);
            // An object that already has a parent is accepted only if that parent is a list that
            // no longer contains it; the parent's back-reference to the object is then dropped.
            JX_ASSERT(lista && lista->ZnajdzObiekt(nowy) < 0,
                      Format(u"%s.%s: obiekt %s ma już właściciela %s",
                             {NazwaKlasy(), u"DodajObiekt", nowy->NazwaKlasy(), rodzic->NazwaKlasy()}));
            rodzic->UsunRef(nowy);
        }
        nowy->UstawRodzica(this);
    }
    return WstawWpis(nowy, gdzie);
}

TObiektBazowy* TListaZObiektami::UsunObiekt(int nr, bool zwolnij, bool zachowajPojemnosc) {
    TObiektBazowy* o = TListaBazowa::UsunObiekt(nr, zwolnij, zachowajPojemnosc);
    if (o)
        o->UstawRodzica(nullptr);
    return o;
}

void TListaZObiektami::SkrocListe(int nowyRozmiar, bool zachowajPojemnosc) {
    // Walks from the end so that taking out an entry never shifts the indices still to visit, and
    // frees each object only after its entry is out; the base then trims the list itself.
    for (int i = GetIleObiektow() - 1; i >= nowyRozmiar && i >= 0; --i) {
        TObiektBazowy* o = GetObiekty(i);
        WyjmijWpis(i, true);
        ZwolnijPole(o);
    }
    TListaBazowa::SkrocListe(nowyRozmiar, zachowajPojemnosc);
}

void TListaZObiektami::WepnijObiekt(TObiektBazowy* obiekt) {
    obiekt->UstawRodzica(this);
    WstawWpis(obiekt, INT_MAX);
}

void TListaZObiektami::ZerujDane() {
    for (int i = GetIleObiektow() - 1; i >= 0; --i) {
        TObiektBazowy* o = GetObiekty(i);
        WyjmijWpis(i, true);
        ZwolnijPole(o);
    }
    TListaBazowa::ZerujDane();
}
