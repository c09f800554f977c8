/*
 * Decides which fields go out for the root being written. The constructor keeps the listed numbers
 * whose fields hold a value, sorted, and CzyZapisacPole looks a number up among them by binary
 * search. FZapisz true writes only the listed fields; false writes all but them. Either way no
 * field above FMaxNrPola is written, and objects other than the root are not filtered.
 */
#include "TypyPolBazowe/Formy/Bajty/TObslugaZapisuDanych.h"

#include <algorithm>
#include <vector>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

TObslugaZapisuDanych::TObslugaZapisuDanych(TObiektBazowy* p_Korzen, const TListaWartosci& p_Pola,
                                           bool p_Zapisz, int p_MaxNrPola)
    : FKorzen(p_Korzen), FZapisz(p_Zapisz), FMaxNrPola(p_MaxNrPola) {
    std::vector<int32_t> numery;
    for (const TWartoscOznaczona& p : p_Pola) {
        if (p.Rodzaj != vtInteger)
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"OBW"}));
        NrPola nr = static_cast<NrPola>(p.Calkowita);
        // A listed field without a value in the root is dropped, so it counts as not listed.
        if (p_Korzen->MaWartoscPola(nr))
            numery.push_back(nr);
    }
    std::sort(numery.begin(), numery.end());
    for (int32_t nr : numery)
        FPola.DodajWartosc(nr);
}

bool TObslugaZapisuDanych::CzyZapisacPole(const TObiektBazowy* p_Obiekt, NrPola p_NrPola) const {
    if (p_Obiekt != FKorzen)
        return true;
    bool naLiscie = false;
    int lewy = 0, prawy = FPola.GetRozmiar() - 1;
    // The search stops at the first match, so duplicates in the list do no harm.
    while (lewy <= prawy && !naLiscie) {
        int srodek = (lewy + prawy) / 2;
        int32_t w = FPola.GetWartosci(srodek);
        naLiscie = w == p_NrPola;
        if (w < p_NrPola)
            lewy = srodek + 1;
        else
            prawy = srodek - 1;
    }
    // Example: with the list {2, 5}, FZapisz false and FMaxNrPola 10, field 5 is listed and
    // skipped, 7 is written, and 12 is over the limit and skipped.
    return naLiscie == FZapisz && p_NrPola <= FMaxNrPola;
}
