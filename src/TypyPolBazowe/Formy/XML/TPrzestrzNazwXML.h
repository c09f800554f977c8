#pragma once
// XML namespaces that the classes being written declare: the namespace, its prefix and
// whether names in it are qualified; the list stays sorted by namespace.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TPrzestrzNazwXML : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Przestrzen = 0, Prefiks = 1, Qualified = 2 };
    explicit TPrzestrzNazwXML(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};

class TListaPrzestrzNazwXML : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TPrzestrzNazwXML)
public:
    explicit TListaPrzestrzNazwXML(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}

    // Records the class's namespace (nothing when it has none): found or inserted in order;
    // qualified when the class qualifies elements (p_ZapisElem) or else attributes
    // (p_ZapisAttr); the class's preferred prefix, when it has one, becomes the prefix.
    void DodajPrzestrzen(TKlasaTObiekt p_Klasa, bool p_ZapisAttr, bool p_ZapisElem);
    // The record of a namespace; nil for none or for empty text.
    TPrzestrzNazwXML* DajPrzestrzen(StringView p_Przestrzen) const;
    AnsiString DajPrefiksPrzestrzNazw(StringView p_Przestrzen) const;

private:
    // Halving search, letter case ignored.
    bool Szukaj(StringView p_Przestrzen, int& gdzie) const;
};
