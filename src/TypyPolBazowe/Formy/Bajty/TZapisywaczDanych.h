#pragma once
// The base of every writer of the stored forms: the objects being written (a reference is the
// target's place among them, plus 1), which fields are written, and the options of the texts.
#include <functional>
#include <vector>

#include "JXFunkcje/Tekst.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Klasy/Klasy.h"

class TObiektBazowy;
class TObiekt;

class TZapisywaczDanych {
public:
    virtual ~TZapisywaczDanych() noexcept(false) = default;

    // Objects to be written, in writing order.
    std::vector<TObiektBazowy*> ZapObiekty;
    // Write also the fields that the class marks as not stored.
    bool ZapisWszystkichPol = false;
    int OpcjeZapisu = 0;
    // Optional field filter; without it the class's PoleZapisywane (unless all are written).
    std::function<bool(const TObiektBazowy*, NrPola)> CzyZapisacPole;
    // Applied to every text of the byte form before it is written.
    std::function<String(const String&)> NormalizujTekst;
    // Texts for readers that know only 8-bit text (code page 1250).
    bool DaneOsmiobitowe = false;

    void DodajDoZapisu(TObiektBazowy* obiekt);
    // The root and, in pre-order, every object it holds that will be written.
    void ZbierzObiekty(TObiektBazowy* korzen);
    // The object's place in ZapObiekty, -1 when it is not being written.
    int NrObiektu(const TObiektBazowy* obiekt) const;
    // Whether a field of the object is written: it holds a value, passes the filter, and a
    // pointer's target is among the objects being written.
    bool ZapisacPole(const TObiekt& obiekt, NrPola nr) const;

private:
    // Places ordered by object address, made on the first look-up after a change; the last
    // look-up is kept, since a run of references often names one target.
    mutable std::vector<int> Posortowane;
    mutable const TObiektBazowy* OstObiekt = nullptr;
    mutable int OstGdzie = -1;
};

// A whole writing, where running out of memory is "Brak pamięci podczas zapisu danych".
template <class F> decltype(auto) ZapisZBrakiemPamieci(F&& p_Praca) {
    return ZBrakiemPamieci(u"podczas zapisu danych", p_Praca);
}
