/*
 * Edits object links directly while trees are built or taken apart: back-references, parents, list
 * slots and field slots change with only index checks. ZwolnijWskazania recurses through
 * sub-objects and owning-list elements to drop outgoing pointers.
 */
#include "TypyPolBazowe/Obiekty/LinkiObiektow.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Listy/TListaZObiektami.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

namespace {

void SprawdzNrElem(const TListaBazowa* lista, int nr) {
    JX_ASSERT(nr >= 0 && nr < lista->GetIleObiektow(),
              Format(u"%s: Błędny nr elementu = %d", {lista->NazwaKlasy(), nr}));
}

void ZwolnijWskazania(TObiektBazowy* o) {
    if (auto* t = dynamic_cast<TObiekt*>(o)) {
        for (int i = 0; i <= t->OstUzywanePole(); ++i) {
            TPole* p = t->IstniejacePole(static_cast<NrPola>(i));
            if (!p)
                continue;
            if (TObiektBazowy* pod = p->JakoObiekt())
                ZwolnijWskazania(pod);
            else if (p->JestKlasy(&TPoleWskObiektu::Klasa()))
                t->SetMaWartosc(static_cast<NrPola>(i), false);
        }
    } else if (auto* wsk = dynamic_cast<TListaWskObiektow*>(o)) {
        // A pointer list owns nothing, so emptying it drops the pointers without freeing their
        // targets.
        wsk->SkrocListe(0);
    } else if (auto* lista = dynamic_cast<TListaZObiektami*>(o)) {
        for (TObiektBazowy* element : *lista)
            if (element)
                ZwolnijWskazania(element);
    }
}

} // namespace

void DodajLinkOd(TObiektBazowy* ObiektBazowy, TPole* Pole) {
    ObiektBazowy->DodajRef(Pole);
}

void ZwolnijLinkOd(TObiektBazowy* ObiektBazowy, TPole* Pole) {
    ObiektBazowy->UsunRef(Pole);
}

void ZwolnijLinki(TObiektBazowy* p_ObiektBazowy) {
    p_ObiektBazowy->ZwolnijReferencje();
    ZwolnijWskazania(p_ObiektBazowy);
}

void UstawRodzica(TObiektBazowy* Obiekt, TObiektBazowy* NowyRodzic) {
    Obiekt->UstawRodzica(NowyRodzic);
}

void UstawElemListy(TListaBazowa* Lista, int NrElem, TObiektBazowy* Wartosc) {
    SprawdzNrElem(Lista, NrElem);
    Lista->UstawWpis(NrElem, Wartosc);
}

void NilujElemListy(TListaBazowa* Lista, int NrElem) {
    SprawdzNrElem(Lista, NrElem);
    TObiektBazowy* o = Lista->GetObiekty(NrElem);
    // The slot is cleared before the old object is freed, so the list never points at freed
    // memory; a non-owning list leaves the object alive.
    Lista->UstawWpis(NrElem, nullptr);
    if (dynamic_cast<TListaZObiektami*>(Lista))
        ZwolnijPole(o);
}

void UstawPole(TObiekt* Obiekt, NrPola nr, TPole* Wartosc, bool ZwolnijCel) {
    JX_ASSERT(nr >= 0, Format(u"%s: Błędny nr pola = %d w %s",
                              {Obiekt->NazwaKlasy(), static_cast<int>(nr), Obiekt->DajSciezke()}));
    size_t i = static_cast<size_t>(nr);
    // Growing the slots means nothing was there to free; within range the old field is detached
    // before it is freed, and without ZwolnijCel it is simply overwritten.
    if (i >= Obiekt->FPola.size()) {
        Obiekt->FPola.resize(i + 1);
    } else if (ZwolnijCel) {
        TPole* stare = Obiekt->FPola[i];
        Obiekt->FPola[i] = nullptr;
        Obiekt->ZwolnijWlasnePole(stare);
    }
    Obiekt->FPola[i] = Wartosc;
    // E.g. a sub-object put in slot 3 gets Obiekt as its parent and leaves the value bit alone,
    // while a plain field sets bit 3.
    if (!Wartosc)
        Obiekt->UstawMaWartosc(nr, false);
    else if (TObiektBazowy* o = Wartosc->JakoObiekt())
        o->UstawRodzica(Obiekt);
    else
        Obiekt->UstawMaWartosc(nr, true);
}
