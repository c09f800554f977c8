// Searches, sorting and one-field gathering over lists, by field values or by functions.
#include <algorithm>
#include <memory>

#include "Format.h"
#include "PorownanieTekstow.h"
#include "TListaBazowa.h"
#include "TListaObiektow.h"
#include "TObiekt.h"
#include "TPorownywaczDanych.h"
#include "TekstyPomocnicze.h"
#include "Wyjatki.h"

namespace {

// Walks the entries in the direction asked; gdzie ends at the entry found, or at -1 (down) or
// the count (up) when none passes.
template <class Test>
bool SzukajLiniowo(int ile, TRodzajWyszukiwania jakSzukac, int zacznijOd, int& gdzie, Test test) {
    // From the end, INT_MAX or any start past the last entry begins at the last one. A negative
    // start skips the loop and leaves gdzie at -1.
    if (jakSzukac == rwOdKonca) {
        int i = zacznijOd == INT_MAX ? ile - 1 : std::min(zacznijOd, ile - 1);
        for (; i >= 0; --i)
            if (test(i)) {
                gdzie = i;
                return true;
            }
        gdzie = -1;
        return false;
    }
    // Any other kind fails the assertion. From the start, INT_MAX means entry 0 and a negative
    // start is raised to 0. A start at or past the count finds nothing and leaves gdzie at the
    // count.
    JX_ASSERT(jakSzukac == rwOdPoczatku, u"Błędny rodzaj wyszukiwania");
    int i = zacznijOd == INT_MAX ? 0 : std::max(zacznijOd, 0);
    for (; i < ile; ++i)
        if (test(i)) {
            gdzie = i;
            return true;
        }
    gdzie = ile;
    return false;
}

// Gives nil for an entry that is nil or not a TObiekt, so the field searches below skip such
// entries.
const TObiekt* JakoTObiekt(const TObiektBazowy* o) { return dynamic_cast<const TObiekt*>(o); }

int Znak(int w) { return w < 0 ? -1 : (w > 0 ? 1 : 0); }

} // namespace

bool TListaBazowa::JestObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                              TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac, int zacznijOd) const {
    // Finds the first entry in the search direction whose features match the given values by
    // MaCechy.
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        const TObiekt* o = JakoTObiekt(FObiekty[i]);
        return o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
    });
}

bool TListaBazowa::JestInnyObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                                  TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac, int zacznijOd) const {
    // The mirror of JestObiekt: finds the first TObiekt that does not match. Entries that are nil
    // or not TObiekt are found by neither.
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        const TObiekt* o = JakoTObiekt(FObiekty[i]);
        return o && !o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
    });
}

bool TListaBazowa::JestObiektTakiJak(const TObiekt* obiekt, const TListaWartosci& jakiePola, int& gdzie,
                                     TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac, int zacznijOd) const {
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        const TObiekt* o = JakoTObiekt(FObiekty[i]);
        // Matches an entry equal to obiekt on the listed fields, compared under the default
        // locale.
        return o && o->PorownajWgPol(obiekt, jakiePola, rozmLiter, LocaleDomyslny, nullptr) == 0;
    });
}

bool TListaBazowa::JestTakiObiekt(const TObiektBazowy* obiekt, int& gdzie, TRodzajWyszukiwania jakSzukac,
                                  int zacznijOd, TPorownywaczDanych* porownywacz) const {
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        // Compares whole objects; a nil entry is skipped rather than compared.
        return FObiekty[i] && FObiekty[i]->Porownaj(obiekt, porownywacz) == 0;
    });
}

bool TListaBazowa::JestObiektWgFun(const TTestIndeksu& test, int& gdzie, TRodzajWyszukiwania jakSzukac,
                                   int zacznijOd) const {
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) { return test(i); });
}

bool TListaBazowa::JestObiektWgFun(const TTestObiektu& test, int& gdzie, TRodzajWyszukiwania jakSzukac,
                                   int zacznijOd) const {
    // The test gets the entry itself, which may be nil.
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) { return test(FObiekty[i]); });
}

// Binary search in a list sorted on the fields. gdzie ends at the first entry not before the
// values, which is where they would be inserted; the answer is whether that entry matches.
bool TListaBazowa::WyszukajWgPol(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                                 TRozmiarLiter rozmLiter, TRodzajSortowania sortowanie, int localeID) const {
    // The entry against the values, in the list's direction: > 0 when the values belong before it.
    auto wzgledem = [&](int i) {
        const TObiekt* o = JakoTObiekt(FObiekty[i]);
        // -1 places an entry that is not a TObiekt before the values. In a descending list the
        // sign is turned, so the search always looks for the first w >= 0.
        int w = o ? o->PorownajCechy(jakiePola, jakieWartosci, rozmLiter, localeID) : -1;
        return sortowanie == rsMalejaco ? -w : w;
    };
    gdzie = 0;
    if (FIleObiektow == 0)
        return false;
    // With one entry, w >= 0 puts the values at 0 (equal to it or before it); otherwise they go
    // after it, at 1.
    if (FIleObiektow == 1) {
        int w = wzgledem(0);
        gdzie = w >= 0 ? 0 : 1;
        return w == 0;
    }
    // Values before the first entry answer false with gdzie left at 0, without the loop.
    if (wzgledem(0) > 0)
        return false;
    // Values after the last entry answer false with gdzie at the count.
    if (wzgledem(FIleObiektow - 1) < 0) {
        gdzie = FIleObiektow;
        return false;
    }
    // Lower bound: hi moves onto any entry not before the values. E.g. keys 1,3,3,5 and value 3:
    // mid 1 gives hi=1, then mid 0 gives lo=1, so gdzie is 1.
    int lo = 0, hi = FIleObiektow - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (wzgledem(mid) >= 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    gdzie = lo;
    const TObiekt* o = JakoTObiekt(FObiekty[lo]);
    // The place comes from the ordering, but equality is checked again with MaCechy.
    return o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
}

// The same lower-bound search, with the caller's comparison of obiekt against an entry. A negative
// result means obiekt belongs before the entry; the list is taken as ascending.
bool TListaBazowa::WyszukajWgFun(const TObiektBazowy* obiekt, const TFunPorownania& funkcja, int& gdzie) const {
    JX_ASSERT(static_cast<bool>(funkcja), u"brak funkcji porównującej");
    gdzie = 0;
    // An empty list, or obiekt before the first entry, answers false with gdzie at 0.
    if (FIleObiektow == 0 || funkcja(obiekt, FObiekty[0]) < 0)
        return false;
    if (funkcja(obiekt, FObiekty[FIleObiektow - 1]) > 0) {
        gdzie = FIleObiektow;
        return false;
    }
    int lo = 0, hi = FIleObiektow - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (funkcja(obiekt, FObiekty[mid]) <= 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    // lo and hi are equal here; the place found is checked once more for equality.
    gdzie = hi;
    return funkcja(obiekt, FObiekty[hi]) == 0;
}

bool TListaBazowa::WyszukajZakres(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                                  int& gdziePocz, int& gdzieKon, TRozmiarLiter rozmLiter,
                                  TRodzajSortowania sortowanie, int localeID) const {
    int f;
    // With no match the range is empty, both ends standing at the insertion place.
    if (!WyszukajWgPol(jakiePola, jakieWartosci, f, rozmLiter, sortowanie, localeID)) {
        gdziePocz = gdzieKon = f;
        return false;
    }
    auto ma = [&](int i) {
        const TObiekt* o = JakoTObiekt(FObiekty[i]);
        return o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
    };
    // Starting from the match found, both ends widen one step at a time while the neighbours
    // match. The range is inclusive: matches at 2..4 give gdziePocz 2 and gdzieKon 4.
    gdziePocz = gdzieKon = f;
    while (gdziePocz > 0 && ma(gdziePocz - 1))
        --gdziePocz;
    while (gdzieKon < FIleObiektow - 1 && ma(gdzieKon + 1))
        ++gdzieKon;
    return true;
}

TObiektBazowy* TListaBazowa::UsunTakiObiekt(const TObiektBazowy* obiekt, bool zwolnij) {
    int gdzie;
    // Searches from the end, so of several equal objects the last one is removed. If none is
    // found, nil is answered and the list is unchanged.
    if (!JestTakiObiekt(obiekt, gdzie, rwOdKonca))
        return nullptr;
    return UsunObiekt(gdzie, zwolnij, false);
}

// Each later entry is compared with the earlier ones and dropped when one equals it, so the first
// of each group of equals stays. Slots are set to nil and compacted once at the end, which keeps
// the loop indexes valid. Answers whether anything was removed.
bool TListaBazowa::UsunDuplikatyObiektow(const TListaWartosci& jakiePola, bool zwolnij, bool usunRef,
                                         TRozmiarLiter rozmLiter) {
    bool usunieto = false;
    for (int i = FIleObiektow - 1; i >= 1; --i) {
        TObiektBazowy* pozniejszy = FObiekty[i];
        if (!pozniejszy)
            continue;
        for (int j = i - 1; j >= 0; --j) {
            TObiektBazowy* wczesniejszy = FObiekty[j];
            if (!wczesniejszy)
                continue;
            bool rowne;
            // With fields given, equality is on those fields only, and a later entry that is not a
            // TObiekt is never a duplicate. Without fields, whole objects are compared.
            if (!jakiePola.empty()) {
                const TObiekt* a = JakoTObiekt(pozniejszy);
                rowne = a && a->PorownajWgPol(JakoTObiekt(wczesniejszy), jakiePola, rozmLiter, LocaleDomyslny,
                                               nullptr) == 0;
            } else {
                rowne = pozniejszy->Porownaj(wczesniejszy, nullptr) == 0;
            }
            if (rowne) {
                if (usunRef)
                    UsunRef(pozniejszy);
                // The emptied slot marks the entry for the single compaction after the loops.
                FObiekty[i] = nullptr;
                if (zwolnij)
                    ZwolnijPole(pozniejszy);
                usunieto = true;
                break;
            }
        }
    }
    if (usunieto)
        UsunObiektyNil(false);
    return usunieto;
}

// The default order when no function is given: each object's own comparison, without a data
// comparer.
int TListaBazowa::PorownajObiekty(const TObiektBazowy* a, const TObiektBazowy* b) const {
    return a->Porownaj(b, nullptr);
}

// The platform's quicksort of pointer lists: the pivot entry is fixed for a pass, equal
// entries may change places; the answer is whether any two entries were exchanged.
bool TListaBazowa::Sortuj(const std::function<int(const TObiektBazowy*, const TObiektBazowy*)>& porownaj) {
    bool zamieniono = false;
    // Hoare partition: the left part [l, j] is sorted by a recursive call and the right part [i,
    // r] by the next turn of the loop.
    std::function<void(int, int)> sortuj = [&](int l, int r) {
        while (l < r) {
            int i = l, j = r;
            // The pivot is held as a pointer, not a position, so swaps during the pass do not move
            // it.
            TObiektBazowy* pivot = FObiekty[(l + r) / 2];
            do {
                while (porownaj(FObiekty[i], pivot) < 0)
                    ++i;
                while (porownaj(FObiekty[j], pivot) > 0)
                    --j;
                // i == j is stepped over without a swap, so zamieniono reports only real
                // exchanges. E.g. an already sorted 1,2,3 meets at the middle and answers false.
                if (i <= j) {
                    if (i != j) {
                        std::swap(FObiekty[i], FObiekty[j]);
                        zamieniono = true;
                    }
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (l < j)
                sortuj(l, j);
            l = i;
        }
    };
    if (FIleObiektow > 1)
        sortuj(0, FIleObiektow - 1);
    return zamieniono;
}

bool TListaBazowa::PosortujWgFun(const TFunPorownania& funkcja) {
    if (FIleObiektow < 2)
        return false;
    // An empty function falls back to PorownajObiekty. Fewer than two entries are never sorted and
    // answer false.
    if (funkcja)
        return Sortuj(funkcja);
    return Sortuj([this](const TObiektBazowy* a, const TObiektBazowy* b) { return PorownajObiekty(a, b); });
}

namespace {

// The comparison of two entries by keys, as sorting and the order check use it.
class PorownanieWgPol {
public:
    // Keeps references to pola and sortowanie, so both must outlive this comparison.
    PorownanieWgPol(const TListaWartosci& pola, const std::vector<TRodzajSortowania>& sortowanie,
                    TRozmiarLiter rozmLiter, int localeID)
        : FPola(pola), FSortowanie(sortowanie),
          FPorownywacz(nullptr, rpWszystkiePola, rozmLiter, localeID, tprRefJakoWskazn) {}

    int operator()(const TObiektBazowy* a, const TObiektBazowy* b) {
        const TObiekt* oa = dynamic_cast<const TObiekt*>(a);
        const TObiekt* ob = dynamic_cast<const TObiekt*>(b);
        // When either entry is not a TObiekt, both are compared as whole objects with the shared
        // comparer.
        if (!oa || !ob)
            return a->Porownaj(b, &FPorownywacz);
        for (size_t k = 0; k < FPola.size(); ++k) {
            int w = PorownajKlucz(*oa, *ob, FPola[k]);
            if (w != 0) {
                // The direction of key k is ascending when no directions are given, else the k-th
                // direction, else the last one given. E.g. {rsMalejaco} with three keys sorts on
                // all three descending.
                TRodzajSortowania kierunek = FSortowanie.empty() ? rsRosnaco
                                             : k < FSortowanie.size() ? FSortowanie[k]
                                                                      : FSortowanie.back();
                return kierunek == rsMalejaco ? -w : w;
            }
        }
        return 0;
    }

private:
    // A field counts against a missing value only when it is an object or differs from its
    // default. So a field holding its default equals an absent one.
    static bool Znaczace(const TPole* p) { return p->JakoObiekt() || !p->MaDefWartosc(); }

    int PorownajPola(const TPole* a, const TPole* b) {
        // The comparer's lists are cleared for each pair so nothing carries over from an earlier
        // comparison. Znak reduces the result to -1, 0 or 1.
        FPorownywacz.ZerujListy();
        return Znak(a->Porownaj(b, &FPorownywacz));
    }

    int PorownajKlucz(const TObiekt& a, const TObiekt& b, const TWartoscOznaczona& klucz) {
        // An integer key is a field number. A field with a value comes after one without, unless
        // it is not significant.
        if (klucz.Rodzaj == vtInteger) {
            NrPola nr = static_cast<NrPola>(klucz.Calkowita);
            const TPole* pa = a.IstniejacePole(nr);
            const TPole* pb = b.IstniejacePole(nr);
            bool ma = pa && a.MaWartoscPola(nr), mb = pb && b.MaWartoscPola(nr);
            if (ma && mb)
                return PorownajPola(pa, pb);
            if (ma)
                return Znaczace(pa) ? 1 : 0;
            if (mb)
                return Znaczace(pb) ? -1 : 0;
            return 0;
        }
        // A text key is a field name, looked up in each object's own class, so objects of
        // different classes can be compared. An object lacking the field sorts first.
        if (klucz.JestTekstem()) {
            String nazwa = klucz.JakoTekst();
            const TPole* pa = a.IstniejacePole(a.KlasaObiektu()->NrPolaONazwie(nazwa));
            const TPole* pb = b.IstniejacePole(b.KlasaObiektu()->NrPolaONazwie(nazwa));
            if (!pa && !pb)
                return 0;
            if (!pa)
                return -1;
            if (!pb)
                return 1;
            return PorownajPola(pa, pb);
        }
        // Any other kind of key raises.
        throw JXException(Format(u"%s: Błędny typ indeksu", {u"PWP"}));
    }

    const TListaWartosci& FPola;
    const std::vector<TRodzajSortowania>& FSortowanie;
    TPorownywaczDanych FPorownywacz;
};

} // namespace

bool TListaBazowa::PosortujWgPol(const TListaWartosci& jakiePola, const std::vector<TRodzajSortowania>& sortowanie,
                                 TRozmiarLiter rozmLiter, int localeID) {
    if (FIleObiektow < 2)
        return false;
    PorownanieWgPol porownanie(jakiePola, sortowanie, rozmLiter, localeID);
    // Sorts in place by the keys and answers whether any entries were exchanged.
    return Sortuj([&](const TObiektBazowy* a, const TObiektBazowy* b) { return porownanie(a, b); });
}

bool TListaBazowa::PosortujWgPol(const TListaWartosci& jakiePola, TRozmiarLiter rozmLiter,
                                 TRodzajSortowania sortowanie, int localeID) {
    // One direction for all keys, since the last direction given repeats.
    return PosortujWgPol(jakiePola, std::vector<TRodzajSortowania>{sortowanie}, rozmLiter, localeID);
}

bool TListaBazowa::ListaMaPosortowanie(const TListaWartosci& jakiePola,
                                       const std::vector<TRodzajSortowania>& sortowanie, TRozmiarLiter rozmLiter,
                                       int localeID) const {
    if (FIleObiektow < 2)
        return true;
    // Answers true when no neighbouring pair is out of order under the comparison the sort uses.
    // Equal neighbours pass, and lists of 0 or 1 entries count as sorted.
    PorownanieWgPol porownanie(jakiePola, sortowanie, rozmLiter, localeID);
    for (int i = 0; i + 1 < FIleObiektow; ++i)
        if (porownanie(FObiekty[i], FObiekty[i + 1]) > 0)
            return false;
    return true;
}

TObiektBazowy* TListaBazowa::DopiszObiektGdyBrak(TObiektBazowy* nowy, const TListaWartosci& jakiePola,
                                                 TRozmiarLiter rozmLiter) {
    int gdzie;
    // Searches from the end. An equal entry already present is answered instead, and nowy is not
    // added.
    if (JestObiektTakiJak(JakoTObiekt(nowy), jakiePola, gdzie, rozmLiter, rwOdKonca))
        return FObiekty[gdzie];
    return DopiszObiekt(nowy, INT_MAX);
}

// Normalises a range for a walk in either direction: doPoz below od walks down with krok -1.
// Bounds are clamped to the list, and false means no entry lies in the range. E.g. od 10, doPoz -5
// on 4 entries becomes 3 down to 0.
bool TListaBazowa::ZakresWgKierunku(int& od, int& doPoz, int& krok) const {
    if (FIleObiektow == 0)
        return false;
    if (doPoz < od) {
        if (doPoz >= FIleObiektow || od < 0)
            return false;
        od = std::min(od, FIleObiektow - 1);
        doPoz = std::max(doPoz, 0);
        krok = -1;
    } else {
        if (od >= FIleObiektow || doPoz < 0)
            return false;
        doPoz = std::min(doPoz, FIleObiektow - 1);
        od = std::max(od, 0);
        krok = 1;
    }
    return true;
}

namespace {

// Joins the gathered texts with the separator. Unless duplicates are accepted, a text equal to a
// kept one is dropped, or raises under dupError. Texts are compared by a string list using the
// case rule asked for, and posortuj applies only in that branch.
String ZlaczWartosci(std::vector<std::pair<String, int>> teksty, const String& separator, TDuplicates duplikaty,
                     TRozmiarLiter rozmLiter, bool posortuj) {
    TStringList linie;
    if (duplikaty != TDuplicates::dupAccept) {
        TStringList porownanie;
        porownanie.SetCaseSensitive(rozmLiter != rlRozmLiterNiewazny);
        std::vector<std::pair<String, int>> zostaja;
        for (auto& t : teksty) {
            bool jest = false;
            // Each text is checked against all kept ones, so n texts cost up to n²/2 comparisons.
            for (auto& z : zostaja)
                if (porownanie.CompareStrings(z.first, t.first) == 0)
                    jest = true;
            if (jest && duplikaty == TDuplicates::dupError)
                throw EStreamError(u"String list does not allow duplicates");
            if (!jest)
                zostaja.push_back(t);
        }
        if (posortuj)
            std::stable_sort(zostaja.begin(), zostaja.end(), [&](const auto& a, const auto& b) {
                return porownanie.CompareStrings(a.first, b.first) < 0;
            });
        teksty = std::move(zostaja);
    }
    for (auto& t : teksty)
        linie.Add(t.first);
    return PolaczLinie(linie, separator);
}

} // namespace

String TListaBazowa::DajListeWartPola(NrPola nrPola, const String& separator, TDuplicates duplikaty,
                                      TRozmiarLiter rozmLiter, bool trymuj, bool pominPuste, bool posortuj,
                                      int zacznijOd, int zakonczNa) const {
    int krok;
    if (!ZakresWgKierunku(zacznijOd, zakonczNa, krok))
        return String();
    std::vector<std::pair<String, int>> teksty;
    // The end is tested after each step, so both od and doPoz are included in either direction.
    // Entries that are not TObiekt are skipped.
    for (int i = zacznijOd;; i += krok) {
        if (const TObiekt* o = JakoTObiekt(FObiekty[i])) {
            String t = o->GetTekstowo(nrPola);
            if (trymuj)
                t = Trim(t);
            if (!(pominPuste && JestPusty(t)))
                teksty.emplace_back(t, i);
        }
        if (i == zakonczNa)
            break;
    }
    return ZlaczWartosci(std::move(teksty), separator, duplikaty, rozmLiter, posortuj);
}

String TListaBazowa::DajListeWartPola(const String& sciezkaPola, const String& separator, TDuplicates duplikaty,
                                      TRozmiarLiter rozmLiter, bool trymuj, bool pominPuste, bool posortuj,
                                      int zacznijOd, int zakonczNa) const {
    const TObiekt* pierwszy = JakoTObiekt(GetObiekty(0));
    // The name is looked up in the first entry's class only. When found, the entries are read by
    // that number; otherwise each object resolves the path itself.
    NrPola nr = pierwszy ? pierwszy->KlasaObiektu()->NrPolaONazwie(sciezkaPola) : -1;
    if (nr >= 0)
        return DajListeWartPola(nr, separator, duplikaty, rozmLiter, trymuj, pominPuste, posortuj, zacznijOd,
                                zakonczNa);
    int krok;
    if (!ZakresWgKierunku(zacznijOd, zakonczNa, krok))
        return String();
    std::vector<std::pair<String, int>> teksty;
    for (int i = zacznijOd;; i += krok) {
        if (TObiekt* o = const_cast<TObiekt*>(JakoTObiekt(FObiekty[i]))) {
            String t = o->GetTekstowoWgSciezki(sciezkaPola);
            if (trymuj)
                t = Trim(t);
            if (!(pominPuste && JestPusty(t)))
                teksty.emplace_back(t, i);
        }
        if (i == zakonczNa)
            break;
    }
    return ZlaczWartosci(std::move(teksty), separator, duplikaty, rozmLiter, posortuj);
}

// Sums, as double, only the entries that have a value in the field; an empty range gives 0.
double TListaBazowa::DajSumeWartPola(NrPola nrPola, int zacznijOd, int zakonczNa) const {
    int krok;
    if (!ZakresWgKierunku(zacznijOd, zakonczNa, krok))
        return 0;
    double suma = 0;
    for (int i = zacznijOd;; i += krok) {
        const TObiekt* o = JakoTObiekt(FObiekty[i]);
        if (o && o->GetMaWartosc(nrPola))
            suma += o->GetVariantowo(nrPola).DoDouble();
        if (i == zakonczNa)
            break;
    }
    return suma;
}

// Each entry must be a TObiekt, checked by assertion. The field's text goes in, with the object
// attached unless bezObjects.
void TListaBazowa::WpiszDoStrings(TStringList& strings, NrPola idPola, bool bezObjects, bool zerujListe) const {
    if (zerujListe)
        strings.Clear();
    for (int i = 0; i < FIleObiektow; ++i) {
        const TObiekt* o = JakoTObiekt(FObiekty[i]);
        JX_ASSERT(o, Format(u"%s.%s: element nie jest obiektem TObiekt", {NazwaKlasy(), u"WpiszDoStrings"}));
        strings.AddObject(o->GetTekstowo(idPola), bezObjects ? nullptr : const_cast<TObiekt*>(o));
    }
}

void TListaBazowa::WpiszDaneDoPol(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci) {
    for (int i = 0; i < FIleObiektow; ++i)
        if (TObiekt* o = const_cast<TObiekt*>(JakoTObiekt(FObiekty[i])))
            o->WpiszDane(ktorePola, jakieWartosci);
}

// Writes the values into each TObiekt whose features match, and answers whether any was written.
bool TListaBazowa::WpiszDoPolObiektowOCechach(const TListaWartosci& doPol, const TListaWartosci& wpiszWartosci,
                                              const TListaWartosci& polaCech, const TListaWartosci& wartosciCech,
                                              TRozmiarLiter rozmLiter) {
    bool wpisano = false;
    for (int i = 0; i < FIleObiektow; ++i) {
        TObiekt* o = const_cast<TObiekt*>(JakoTObiekt(FObiekty[i]));
        if (o && o->MaCechy(polaCech, wartosciCech, rozmLiter)) {
            o->WpiszDane(doPol, wpiszWartosci);
            wpisano = true;
        }
    }
    return wpisano;
}
