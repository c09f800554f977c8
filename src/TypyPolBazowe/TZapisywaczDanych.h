#pragma once
// The base of every writer of the stored forms: the objects being written (a reference is the
// target's place among them, plus 1) and the options of the byte form's texts.
#include <functional>
#include <vector>

#include "JXFunkcje/Tekst.h"

class TObiektBazowy;

class TZapisywaczDanych {
public:
    virtual ~TZapisywaczDanych() = default;

    // Objects to be written, in writing order.
    std::vector<TObiektBazowy*> ZapObiekty;
    // Applied to every text of the byte form before it is written.
    std::function<String(const String&)> NormalizujTekst;
    // Texts for readers that know only 8-bit text (code page 1250).
    bool DaneOsmiobitowe = false;

    void DodajDoZapisu(TObiektBazowy* obiekt);
    // The object's place in ZapObiekty, -1 when it is not being written.
    int NrObiektu(const TObiektBazowy* obiekt) const;

private:
    // Places ordered by object address, made on the first look-up after a change; the last
    // look-up is kept, since a run of references often names one target.
    mutable std::vector<int> Posortowane;
    mutable const TObiektBazowy* OstObiekt = nullptr;
    mutable int OstGdzie = -1;
};
