#pragma once
// The save-field filter: for the root object being written, only the listed fields (or all
// but them), up to a highest number; every other object is written whole.
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

class TObiektBazowy;

class TObslugaZapisuDanych {
public:
    // p_Pola: field numbers (integers only, else "%s: Błędny typ indeksu" with "OBW"); only
    // the numbers whose field holds a value in the root are kept, sorted.
    TObslugaZapisuDanych(TObiektBazowy* p_Korzen, const TListaWartosci& p_Pola, bool p_Zapisz,
                         int p_MaxNrPola);
    TObslugaZapisuDanych(const TObslugaZapisuDanych&) = delete;
    TObslugaZapisuDanych& operator=(const TObslugaZapisuDanych&) = delete;

    bool CzyZapisacPole(const TObiektBazowy* p_Obiekt, NrPola p_NrPola) const;

private:
    TObiektBazowy* FKorzen;
    bool FZapisz;
    TPoleIntList FPola;
    int FMaxNrPola;
};
