#pragma once
// The kernel's class descriptions, kept sorted by class name, then unit name; a description is
// built on the first request for its class.
#include "TypyPolBazowe/Klasy/TOpisKlasy.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"

class TListaOpisowKlas : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TOpisKlasy)
public:
    explicit TListaOpisowKlas(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}

    // The description of the class: the one found last, else by halving search, else built
    // from the class's declared properties, inserted in order, and the class registered.
    TOpisKlasy* GetOpisKlasy(TKlasaTObiekt p_Klasa);
    TOpisKlasy* GetOpisWgNru(int NrKlasy) const { return Element(NrKlasy); }
    // The first description of a class of that name (letter case ignored); nil when none.
    TOpisKlasy* GetOpisWgNazwy(StringView NazwaKlasy) const;

private:
    // Halving search by class and unit name (the framework's comparison, locale 4096, case
    // ignored): true with the description's place, or false with the place where it belongs.
    bool Szukaj(StringView nazwa, StringView modul, int& gdzie) const;
    TOpisKlasy* Zbuduj(TKlasaTObiekt p_Klasa);
    int FOstatnioWybieranaKlasa = -1;
};
