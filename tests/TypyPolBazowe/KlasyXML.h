#pragma once
// Data classes with the XML settings a class can choose: XML names, attributes of the row
// kind, an element text, a namespace with qualified names.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

// Four texts, the second one named "Program" in XML.
class TRekordXML : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Uzytkownik, ProgramJX, Katalog, Dane };
    explicit TRekordXML(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};

// A name that stays an attribute in the row kind, and a text in the element.
class TOpisXML : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Nazwa, Wartosc, Uwagi };
    explicit TOpisXML(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};

// A class in its own namespace with qualified elements, holding an object of another class.
class TWezelXML : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Tekst, Opis };
    explicit TWezelXML(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    TOpisXML* GetOpis() { return static_cast<TOpisXML*>(PoleObiektowe(Opis, &TOpisXML::Klasa())); }
};

class TListaRekordowXML : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TRekordXML)
public:
    explicit TListaRekordowXML(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
};
