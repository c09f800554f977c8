/*
 * Describes TTestowy's six fields to the kernel by number, name and field class, then a subclass
 * with one more field and a list class whose elements are TTestowy.
 */
#include "KlasyTestowe.h"

#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

JX_OPIS_KLASY(TTestowy, TMetaTObiektu, u"TTestowy", &TObiekt::Klasa(), FabrykaKlasy<TTestowy>,
              {
                  {Tekst, u"Tekst", TPoleString::Klasa, u"Napis", 100},
                  {Flaga, u"Flaga", TPoleBoolean::Klasa},
                  {Wsk, u"Wsk", TPoleWskObiektu::Klasa},
                  {Ref, u"Ref", TPoleRefObiektu::Klasa},
                  {Pod, u"Pod", []() -> const TMetaPola& { return TTestowy::Klasa(); }},
                  {Lista, u"Lista", []() -> const TMetaPola& { return TListaTestowych::Klasa(); }},
              });

// Defined here and not in the header because TListaTestowych is declared after TTestowy there, so
// its Klasa() is not yet known inside the class.
TListaTestowych* TTestowy::GetLista() {
    return static_cast<TListaTestowych*>(PoleObiektowe(Lista, &TListaTestowych::Klasa()));
}

// Field 6 lies past Lista (5), so it does not collide with an inherited number.
JX_OPIS_KLASY(TTestowyPochodny, TMetaTObiektu, u"TTestowyPochodny", &TTestowy::Klasa(),
              FabrykaKlasy<TTestowyPochodny>, {{6, u"Dodatkowe", TPoleString::Klasa}});

JX_OPIS_KLASY(TListaTestowych, TMetaListy, u"TListaTestowych", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaTestowych>,
              []() -> const TMetaObiektu& { return TTestowy::Klasa(); });
