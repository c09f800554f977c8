#pragma once
// The comparer: the two roots being compared, how references and letter case count, and the
// field pairs already under comparison (against cycles of pointers).
#include <vector>

#include "TypyPolBazowe/Klasy/Wyliczenia.h"

class TPole;
class TObiektBazowy;

class TPorownywaczDanych {
public:
    TPorownywaczDanych(const TObiektBazowy* zCzym, TRodzajPorownPol rodzPorownPol,
                       TRozmiarLiter rozmLiter, int localeID, TTrybPorownRef trybPorownRef);

    const TObiektBazowy* ObiektCo = nullptr;
    const TObiektBazowy* ObiektZCzym = nullptr;
    bool PominChwilowe = false;
    TTrybPorownRef TrybPorownRef = tprRefJakoWskazn;
    TRozmiarLiter RozmLiter = rlRozmLiterNiewazny;
    int LocaleID = 0;

    // Records a pair unless one of its fields is already being compared.
    void Porownuje(const TPole* co, const TPole* zCzym);
    bool SaPorownywane(const TPole* co, const TPole* zCzym) const;
    void ZerujListy();

private:
    friend class TKorzenPorownania;
    std::vector<const TPole*> FCo, FZCzym;
    int FGlebokosc = 0;
};

// The outermost comparison of two objects makes them the comparer's roots (ObiektCo,
// ObiektZCzym) for its duration, so that references compared as paths are taken from them.
class TKorzenPorownania {
public:
    TKorzenPorownania(TPorownywaczDanych* porownywacz, const TObiektBazowy* co,
                      const TObiektBazowy* zCzym);
    ~TKorzenPorownania();
    TKorzenPorownania(const TKorzenPorownania&) = delete;
    TKorzenPorownania& operator=(const TKorzenPorownania&) = delete;

private:
    TPorownywaczDanych* FPorownywacz;
    const TObiektBazowy* FCo;
    const TObiektBazowy* FZCzym;
};
