/*
 * Resolves one step of a field path to the next object with numbered fields, following pointer
 * fields and indexing into lists.
 */
#include "TypyPolBazowe/Obiekty/KrokSciezki.h"

#include "TypyPolBazowe/Listy/TListaBazowa.h"
#include "TypyPolBazowe/Obiekty/PodzialSciezki.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

TObiekt* ObiektDalej(TObiektBazowy* o, StringView& reszta) {
    if (!o)
        return nullptr;
    if (o->JakoTObiekt())
        return const_cast<TObiekt*>(o->JakoTObiekt());
    auto* lista = dynamic_cast<TListaBazowa*>(o);
    int nr;
    StringView poIndeksie;
    // A list needs a leading "[n]" with more path after it; e.g. "[2].Nazwa" gives element 2 and
    // leaves "Nazwa", while "[2]" alone gives nil.
    if (!lista || !PodzielIndeks(reszta, nr, poIndeksie) || poIndeksie.empty())
        return nullptr;
    TObiektBazowy* element = lista->GetObiekty(nr);
    if (!element || !element->JakoTObiekt())
        return nullptr;
    reszta = poIndeksie;
    return const_cast<TObiekt*>(element->JakoTObiekt());
}

TObiekt* ObiektZaPolem(TPole* pole, StringView& reszta) {
    if (!pole)
        return nullptr;
    TObiektBazowy* o = pole->JakoObiekt();
    // A field that is not itself an object may be a pointer field, whose target is followed
    // instead.
    if (!o && pole->JestKlasy(&TPoleWskObiektu::Klasa()))
        o = static_cast<TPoleWskObiektu*>(pole)->Wartosc();
    return ObiektDalej(o, reszta);
}

bool PolePrzechodnie(const TMetaPola* klasa) {
    return klasa && (klasa->DziedziczyPo(&TObiektBazowy::Klasa()) ||
                     klasa->DziedziczyPo(&TPoleWskObiektu::Klasa()));
}
