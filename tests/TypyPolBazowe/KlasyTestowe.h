#pragma once
// Small data classes that exercise every kind of field the kernel handles.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TTestowy : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Tekst = 0, Flaga = 1, Wsk = 2, Ref = 3, Pod = 4, Lista = 5, Ostatnie = 9 };
    explicit TTestowy(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    TTestowy* GetPod() { return static_cast<TTestowy*>(PoleObiektowe(Pod, &TTestowy::Klasa())); }
    class TListaTestowych* GetLista();
};

// A subclass: answers its own field 6 and passes the rest to TTestowy.
class TTestowyPochodny : public TTestowy {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TTestowyPochodny(TObiektBazowy* rodzic = nullptr) : TTestowy(rodzic) {}
};

class TListaTestowych : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TTestowy)
public:
    explicit TListaTestowych(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
};
