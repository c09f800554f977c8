/*
 * Registers the non-owning pointer list class with its metadata and factory.
 */
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"

JX_OPIS_KLASY(TListaWskObiektow, TMetaListy, u"TListaWskObiektow", &TListaBazowa::Klasa(),
              FabrykaKlasy<TListaWskObiektow>);
