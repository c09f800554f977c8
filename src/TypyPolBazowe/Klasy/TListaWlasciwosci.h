#pragma once
// The described fields of a class: the position is the field number; positions without a
// field hold nil.
#include "TypyPolBazowe/Klasy/TWlasciwosc.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"

class TListaWlasciwosci : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TWlasciwosc)
public:
    explicit TListaWlasciwosci(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
    ~TListaWlasciwosci() noexcept(false) override { ZakonczZycie(); }

    // Puts the property at its number; a negative or taken number: "Błąd dodania właściwości".
    void DodajWlasciwosc(int p_Nr, TWlasciwosc* p_Wlasciwosc);
    // The nil entries go first, then the rest are freed.
    void ZerujDane() override;
};
