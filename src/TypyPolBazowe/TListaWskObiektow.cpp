/*
 * Registers the non-owning pointer list class beneath the base list class.
 */
#include "TListaWskObiektow.h"

const TMetaListy& TListaWskObiektow::Klasa() {
    static const TMetaListy k(u"TListaWskObiektow", &TListaBazowa::Klasa(),
                              FabrykaKlasy<TListaWskObiektow>);
    return k;
}
