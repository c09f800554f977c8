#pragma once
// Data classes that describe their fields by declared properties, for the class kernel.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TDaneOpisane : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola {
        UzytkWindows,
        ProgramJX,
        KatalogProgramu,
        KatalogDanych,
        Aktywny,
        Licznik,
        Dzien,
        Kwota,
        Linie,
        Pod,
        Krotka,
        Slowo,
        Bajt,
        BezZnaku,
        Duza,
        Tekst8,
        TekstWide,
        Chwila,
        Godzina,
        Wsk,
        Ref,
        LinieWide
    };
    explicit TDaneOpisane(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    TDaneOpisane* GetPod() { return static_cast<TDaneOpisane*>(GetPola(Pod)); }

    // Behind the properties with getters of their own (not fields).
    String FOpis;
    TDaneOpisane* FZewnetrzny = nullptr;
};

// A subclass adds a property of its own; the base's come first.
class TDaneOpisanePochodne : public TDaneOpisane {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TDaneOpisanePochodne(TObiektBazowy* rodzic = nullptr) : TDaneOpisane(rodzic) {}
};

class TListaOpisanych : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TDaneOpisane)
public:
    explicit TListaOpisanych(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
};

// A list of described objects as a declared property.
class TZbiorOpisanych : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Elementy };
    explicit TZbiorOpisanych(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    TListaOpisanych* GetElementy() {
        return static_cast<TListaOpisanych*>(PoleObiektowe(Elementy, &TListaOpisanych::Klasa()));
    }
};
