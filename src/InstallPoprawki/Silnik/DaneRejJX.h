#pragma once
// One installed program of one Windows user as the registry tells it, and the list of them.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TDaneRejJX : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { UzytkWindows = 0, ProgramJX = 1, KatalogProgramu = 2, KatalogDanych = 3 };
    explicit TDaneRejJX(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};

class TListaDanychRej : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TDaneRejJX)
public:
    explicit TListaDanychRej(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
    int IleWpisRejestru() const { return GetIleObiektow(); }
    TDaneRejJX* GetWpisRejestru(int nr) const { return Element(nr); }
    TDaneRejJX* DodajWpisRejestru(TDaneRejJX* nowy = nullptr, int gdzie = INT_MAX) {
        return DodajElement(nowy, gdzie);
    }
};
