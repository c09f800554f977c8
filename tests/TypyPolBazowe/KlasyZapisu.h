#pragma once
// A data class with a field of every kind, for the stored forms, and its former version.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

class TListaPelnych;

class TPelny : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola {
        Tekst,
        Tekst8,
        TekstWide,
        Flaga,
        Bajt,
        Krotka,
        Slowo,
        Calkowita,
        BezZnaku,
        Duza,
        Kwota,
        Dzien,
        Godzina,
        Chwila,
        Wsk,
        Ref,
        Linie,
        LinieWide,
        Liczby,
        Parametry,
        Pod,
        Lista,
        Wskazane,
        Nowa, // "Stara" in data written by the former version
    };
    explicit TPelny(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    TPelny* GetPod() { return static_cast<TPelny*>(PoleObiektowe(Pod, &TPelny::Klasa())); }
    TListaPelnych* GetLista();
    TListaWskObiektow* GetWskazane() {
        return static_cast<TListaWskObiektow*>(
            PoleObiektowe(Wskazane, &TListaWskObiektow::Klasa()));
    }
    TPoleIntList* GetLiczby() {
        return static_cast<TPoleIntList*>(PoleObiektowe(Liczby, &TPoleIntList::Klasa()));
    }
    TArrayOfConst* GetParametry() {
        return static_cast<TArrayOfConst*>(PoleObiektowe(Parametry, &TArrayOfConst::Klasa()));
    }
};

class TListaPelnych : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TPelny)
public:
    explicit TListaPelnych(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
};

// A descendant, for the ancestor names a reader accepts.
class TPelnyPochodny : public TPelny {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TPelnyPochodny(TObiektBazowy* rodzic = nullptr) : TPelny(rodzic) {}
};

// Another class with a text field, unrelated to TPelny.
class TObcy : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TObcy(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};
