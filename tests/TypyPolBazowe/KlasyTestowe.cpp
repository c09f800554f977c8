#include "KlasyTestowe.h"

#include "TPoleBoolean.h"
#include "TPoleRefObiektu.h"
#include "TPoleString.h"

const TMetaTObiektu& TTestowy::Klasa() {
    static const TMetaTObiektu k(u"TTestowy", &TObiekt::Klasa(), FabrykaKlasy<TTestowy>,
                                 {
                                     {Tekst, u"Tekst", TPoleString::Klasa, u"Napis", 100},
                                     {Flaga, u"Flaga", TPoleBoolean::Klasa},
                                     {Wsk, u"Wsk", TPoleWskObiektu::Klasa},
                                     {Ref, u"Ref", TPoleRefObiektu::Klasa},
                                     {Pod, u"Pod", [] () -> const TMetaPola& { return TTestowy::Klasa(); }},
                                     {Lista, u"Lista", [] () -> const TMetaPola& { return TListaTestowych::Klasa(); }},
                                 });
    return k;
}

TListaTestowych* TTestowy::GetLista() {
    return static_cast<TListaTestowych*>(PoleObiektowe(Lista, &TListaTestowych::Klasa()));
}

const TMetaTObiektu& TTestowyPochodny::Klasa() {
    static const TMetaTObiektu k(u"TTestowyPochodny", &TTestowy::Klasa(), FabrykaKlasy<TTestowyPochodny>,
                                 {{6, u"Dodatkowe", TPoleString::Klasa}});
    return k;
}

const TMetaListy& TListaTestowych::Klasa() {
    static const TMetaListy k(u"TListaTestowych", &TListaObiektow::Klasa(), FabrykaKlasy<TListaTestowych>,
                              []() -> const TMetaObiektu& { return TTestowy::Klasa(); });
    return k;
}
