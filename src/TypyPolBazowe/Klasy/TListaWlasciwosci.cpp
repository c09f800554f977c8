/*
 * Places described fields at their field numbers, filling the gaps below a number with nil
 * entries.
 */
#include "TypyPolBazowe/Klasy/TListaWlasciwosci.h"

#include "JXFunkcje/Wyjatki.h"

JX_OPIS_KLASY(TListaWlasciwosci, TMetaListy, u"TListaWlasciwosci", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaWlasciwosci>,
              []() -> const TMetaObiektu& { return TWlasciwosc::Klasa(); });

void TListaWlasciwosci::DodajWlasciwosc(int p_Nr, TWlasciwosc* p_Wlasciwosc) {
    // Numbers above the 16-bit limit are refused too; on refusal the property is freed here, so
    // the caller must not use it afterwards.
    if (p_Nr < 0 || p_Nr > INT16_MAX || GetObiekty(p_Nr)) {
        ZwolnijPole(p_Wlasciwosc);
        throw JXException(u"Błąd dodania właściwości");
    }
    while (GetIleObiektow() <= p_Nr)
        WstawWpis(nullptr, GetIleObiektow());
    UstawWpis(p_Nr, p_Wlasciwosc);
    p_Wlasciwosc->UstawRodzica(this);
}

void TListaWlasciwosci::ZerujDane() {
    UsunObiektyNil();
    TListaObiektow::ZerujDane();
}
