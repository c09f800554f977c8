/*
 * Class descriptions for the registry record and its list: each field number of the record is tied
 * to a name and a field class, and the list is tied to the record class as its element.
 */
#include "InstallPoprawki/Silnik/DaneRejJX.h"

#include "TypyPolBazowe/Pola/TPoleString.h"

// The field numbers here are the ones in the record's enum, so a field is found by that number and
// written under the name beside it.
JX_OPIS_KLASY(TDaneRejJX, TMetaTObiektu, u"TDaneRejJX", &TObiekt::Klasa(), FabrykaKlasy<TDaneRejJX>,
              {
                  {UzytkWindows, u"UzytkWindows", TPoleString::Klasa},
                  {ProgramJX, u"ProgramJX", TPoleString::Klasa, u"Program"},
                  {KatalogProgramu, u"KatalogProgramu", TPoleString::Klasa},
                  {KatalogDanych, u"KatalogDanych", TPoleString::Klasa},
              });

// The lambda gives the class of the list's elements when it is asked for.
JX_OPIS_KLASY(TListaDanychRej, TMetaListy, u"TListaDanychRej", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaDanychRej>,
              []() -> const TMetaObiektu& { return TDaneRejJX::Klasa(); });
