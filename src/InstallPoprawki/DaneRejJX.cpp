/*
 * Describes TDaneRejJX to the object framework as four string fields, and TListaDanychRej as a
 * list whose elements are TDaneRejJX.
 */
#include "DaneRejJX.h"

#include "TPoleString.h"

const TMetaTObiektu& TDaneRejJX::Klasa() {
    // A function-local static, built on the first call to Klasa and returned by every later one.
    static const TMetaTObiektu k(u"TDaneRejJX", &TObiekt::Klasa(), FabrykaKlasy<TDaneRejJX>,
                                 {
                                     {UzytkWindows, u"UzytkWindows", TPoleString::Klasa},
                                     {ProgramJX, u"ProgramJX", TPoleString::Klasa, u"Program"},
                                     {KatalogProgramu, u"KatalogProgramu", TPoleString::Klasa},
                                     {KatalogDanych, u"KatalogDanych", TPoleString::Klasa},
                                 });
    return k;
}

const TMetaListy& TListaDanychRej::Klasa() {
    static const TMetaListy k(u"TListaDanychRej", &TListaObiektow::Klasa(),
                              FabrykaKlasy<TListaDanychRej>,
                              []() -> const TMetaObiektu& { return TDaneRejJX::Klasa(); });
    return k;
}
