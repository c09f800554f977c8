#pragma once
// The copier: records which object was copied into which, and the pointer fields of the copies,
// so that pointers into the copied structure can be repointed at the copies afterwards.
#include <vector>

#include "TypyPolBazowe/Klasy/Wyliczenia.h"

class TPole;

class TKopierDanych {
public:
    explicit TKopierDanych(TTrybKopiowaniaDanych tryb = tkdDomyslny) : Tryb(tryb) {}
    TTrybKopiowaniaDanych Tryb;

    void KopiowanoDane(const TPole* skad, TPole* dokad);
    bool JestKopia(const TPole* skad, TPole*& dokad) const;
    // A pointer field (or pointer list) of a copy, to be repointed later.
    void ZapamietajWskazanie(TPole* pole);
    void PrzepnijReferencje();
    void ZerujListyRef() { FWskazania.clear(); }

private:
    std::vector<std::pair<const TPole*, TPole*>> FKopie;
    std::vector<TPole*> FWskazania;
};
