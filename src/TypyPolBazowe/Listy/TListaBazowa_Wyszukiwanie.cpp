// Searches, sorting and one-field gathering over lists, by field values or by functions.
#include <algorithm>
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"
#include "TypyPolBazowe/Listy/TListaBazowa.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {

// Walks the entries in the direction asked; gdzie ends at the entry found, or at -1 (down) or
// the count (up) when none passes.
template <class Test>
bool SzukajLiniowo(int ile, TRodzajWyszukiwania jakSzukac, int zacznijOd, int& gdzie, Test test) {
    // Backward search: when no match is found, gdzie is -1, the slot before the first entry; a
    // match leaves gdzie at that entry's index.
    if (jakSzukac == rwOdKonca) {
        // INT_MAX means start at the last entry, and a larger start is clamped to it. With 5
        // entries and zacznijOd 9, the walk starts at 4. With zacznijOd -3 the loop never runs and
        // the result is -1.
        int i = zacznijOd == INT_MAX ? ile - 1 : std::min(zacznijOd, ile - 1);
        for (; i >= 0; --i)
            if (test(i)) {
                gdzie = i;
                return true;
            }
        gdzie = -1;
        return false;
    }
    JX_ASSERT(jakSzukac == rwOdPoczatku, u"Błędny rodzaj wyszukiwania");
    // Forward search: INT_MAX means start at entry 0, the same default value as the backward case.
    // A negative start is raised to 0, and a start at or past the count tests nothing.
    int i = zacznijOd == INT_MAX ? 0 : std::max(zacznijOd, 0);
    for (; i < ile; ++i)
        if (test(i)) {
            gdzie = i;
            return true;
        }
    // No match leaves gdzie at the count, the slot after the last entry.
    gdzie = ile;
    return false;
}

// Yields null both for a null entry and for an entry that is not a TObiekt. Field-based searches
// therefore skip such entries without calling anything on them.
const TObiekt* ObiektZPolami(const TObiektBazowy* o) { return o ? o->JakoTObiekt() : nullptr; }

// Reduces any comparison result to -1, 0 or 1, so a negated result and a sign check stay in range.
int Znak(int w) { return w < 0 ? -1 : (w > 0 ? 1 : 0); }

} // namespace

bool TListaBazowa::JestObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                              TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac, int zacznijOd) const {
    // Null entries and entries without fields never match.
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        const TObiekt* o = ObiektZPolami(FObiekty[i]);
        return o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
    });
}

bool TListaBazowa::JestInnyObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                                  TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac, int zacznijOd) const {
    // Entries without fields are skipped rather than counted as "other"; only a TObiekt that lacks
    // the features qualifies.
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        const TObiekt* o = ObiektZPolami(FObiekty[i]);
        return o && !o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
    });
}

bool TListaBazowa::JestObiektTakiJak(const TObiekt* obiekt, const TListaWartosci& jakiePola, int& gdzie,
                                     TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac, int zacznijOd) const {
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        const TObiekt* o = ObiektZPolami(FObiekty[i]);
        // Equality is judged on the listed fields only, with the default locale, seen from the
        // entry's side.
        return o && o->PorownajWgPol(obiekt, jakiePola, rozmLiter, LocaleDomyslny, nullptr) == 0;
    });
}

bool TListaBazowa::JestTakiObiekt(const TObiektBazowy* obiekt, int& gdzie, TRodzajWyszukiwania jakSzukac,
                                  int zacznijOd, TPorownywaczDanych* porownywacz) const {
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) {
        // Null entries are skipped. The entry's own Porownaj decides equality, using the given
        // comparer.
        return FObiekty[i] && FObiekty[i]->Porownaj(obiekt, porownywacz) == 0;
    });
}

bool TListaBazowa::JestObiektWgFun(const TTestIndeksu& test, int& gdzie, TRodzajWyszukiwania jakSzukac,
                                   int zacznijOd) const {
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) { return test(i); });
}

bool TListaBazowa::JestObiektWgFun(const TTestObiektu& test, int& gdzie, TRodzajWyszukiwania jakSzukac,
                                   int zacznijOd) const {
    // The test receives the stored pointer as is, so it must cope with null entries itself.
    return SzukajLiniowo(FIleObiektow, jakSzukac, zacznijOd, gdzie, [&](int i) { return test(FObiekty[i]); });
}

bool TListaBazowa::JestObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                              TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac,
                              int zacznijOd) const {
    int gdzie;
    // Same search as the overload above; the found position is thrown away.
    return JestObiekt(jakiePola, jakieWartosci, gdzie, rozmLiter, jakSzukac, zacznijOd);
}

bool TListaBazowa::JestInnyObiekt(const TListaWartosci& jakiePola,
                                  const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter,
                                  TRodzajWyszukiwania jakSzukac, int zacznijOd) const {
    int gdzie;
    return JestInnyObiekt(jakiePola, jakieWartosci, gdzie, rozmLiter, jakSzukac, zacznijOd);
}

bool TListaBazowa::JestTakiObiekt(const TObiektBazowy* obiekt, TRodzajWyszukiwania jakSzukac,
                                  int zacznijOd, TPorownywaczDanych* porownywacz) const {
    int gdzie;
    return JestTakiObiekt(obiekt, gdzie, jakSzukac, zacznijOd, porownywacz);
}

bool TListaBazowa::JestObiektWgFun(const TTestIndeksu& test, TRodzajWyszukiwania jakSzukac,
                                   int zacznijOd) const {
    int gdzie;
    return JestObiektWgFun(test, gdzie, jakSzukac, zacznijOd);
}

bool TListaBazowa::JestObiektWgFun(const TTestObiektu& test, TRodzajWyszukiwania jakSzukac,
                                   int zacznijOd) const {
    int gdzie;
    return JestObiektWgFun(test, gdzie, jakSzukac, zacznijOd);
}

// Binary search that assumes the list is already sorted by the same fields, direction, case rule
// and locale. gdzie ends at the first entry not placed before the values, which is also the slot
// where they would be inserted.
bool TListaBazowa::WyszukajWgPol(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                                 TRozmiarLiter rozmLiter, TRodzajSortowania sortowanie, int localeID) const {
    // The entry against the values, in the list's direction: > 0 when the values belong before it.
    auto wzgledem = [&](int i) {
        const TObiekt* o = ObiektZPolami(FObiekty[i]);
        int w = o ? o->PorownajCechy(jakiePola, jakieWartosci, rozmLiter, localeID) : -1;
        return sortowanie == rsMalejaco ? -w : w;
    };
    gdzie = 0;
    if (FIleObiektow == 0)
        return false;
    // One entry: if it is not before the values, gdzie is 0, otherwise 1, the slot after it.
    if (FIleObiektow == 1) {
        int w = wzgledem(0);
        gdzie = w >= 0 ? 0 : 1;
        return w == 0;
    }
    // The first entry already lies past the values, so nothing can match and gdzie stays 0.
    if (wzgledem(0) > 0)
        return false;
    if (wzgledem(FIleObiektow - 1) < 0) {
        gdzie = FIleObiektow;
        return false;
    }
    // The last entry is known not to lie before the values, so the answer is always inside [lo,
    // hi].
    int lo = 0, hi = FIleObiektow - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        // An entry not before the values stays a candidate, so the search settles on the leftmost
        // such entry. With keys 1,3,3,5 and value 3: mid 1 gives hi 1, then mid 0 gives lo 1, so
        // gdzie is 1.
        if (wzgledem(mid) >= 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    gdzie = lo;
    const TObiekt* o = ObiektZPolami(FObiekty[lo]);
    // A match is confirmed by MaCechy, not by a zero comparison, so the same feature test as the
    // linear searches decides it.
    return o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
}

// Binary search over a list sorted by funkcja. A negative funkcja(obiekt, entry) means obiekt
// belongs before that entry. gdzie ends at the first entry not before obiekt.
bool TListaBazowa::WyszukajWgFun(const TObiektBazowy* obiekt, const TFunPorownania& funkcja, int& gdzie) const {
    JX_ASSERT(static_cast<bool>(funkcja), u"brak funkcji porównującej");
    gdzie = 0;
    // An empty list, or obiekt placed before the first entry, leaves gdzie at 0.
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
    // lo and hi are equal here; the final comparison is made once more to tell a match from an
    // insertion slot.
    gdzie = hi;
    return funkcja(obiekt, FObiekty[hi]) == 0;
}

// Gives the inclusive span of matching entries in a sorted list.
bool TListaBazowa::WyszukajZakres(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                                  int& gdziePocz, int& gdzieKon, TRozmiarLiter rozmLiter,
                                  TRodzajSortowania sortowanie, int localeID) const {
    int f;
    if (!WyszukajWgPol(jakiePola, jakieWartosci, f, rozmLiter, sortowanie, localeID)) {
        // With no match, both ends are the insertion slot.
        gdziePocz = gdzieKon = f;
        return false;
    }
    auto ma = [&](int i) {
        const TObiekt* o = ObiektZPolami(FObiekty[i]);
        return o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter);
    };
    // Both ends widen from the found entry while neighbours still match. With matches at 1 and 2,
    // the span is 1..2.
    gdziePocz = gdzieKon = f;
    while (gdziePocz > 0 && ma(gdziePocz - 1))
        --gdziePocz;
    while (gdzieKon < FIleObiektow - 1 && ma(gdzieKon + 1))
        ++gdzieKon;
    return true;
}

TObiektBazowy* TListaBazowa::UsunTakiObiekt(const TObiektBazowy* obiekt, bool zwolnij) {
    int gdzie;
    // The search runs from the end, so the last equal entry is the one removed. nullptr means
    // nothing was equal.
    if (!JestTakiObiekt(obiekt, gdzie, rwOdKonca))
        return nullptr;
    return UsunObiekt(gdzie, zwolnij, false);
}

// For each entry, from the last down to the second, the earlier non-null entries are scanned. A
// later entry equal to any earlier one is dropped, so the earliest entry of each equal group
// stays. With no fields given, whole entries are compared; with fields, an entry without fields is
// never equal.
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
            if (!jakiePola.empty()) {
                const TObiekt* a = ObiektZPolami(pozniejszy);
                rowne = a && a->PorownajWgPol(ObiektZPolami(wczesniejszy), jakiePola, rozmLiter, LocaleDomyslny,
                                               nullptr) == 0;
            } else {
                rowne = pozniejszy->Porownaj(wczesniejszy, nullptr) == 0;
            }
            if (rowne) {
                // The dropped element no longer records this list among its references.
                if (usunRef)
                    pozniejszy->UsunRef(this);
                // The slot is only nulled here, so indices stay valid during the scan. A single
                // compaction at the end closes the gaps.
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

int TListaBazowa::PorownajObiekty(const TObiektBazowy* a, const TObiektBazowy* b) const {
    // Default order: the entry's own Porownaj with no comparer; a must not be null.
    return a->Porownaj(b, nullptr);
}

namespace {

// The platform's quicksort of pointer lists: the pivot entry is fixed for a pass, equal
// entries may change places; the answer is whether any two entries were exchanged.
template <class T, class Porownaj> bool SortujTablice(T* tab, int ile, Porownaj& porownaj) {
    bool zamieniono = false;
    std::function<void(int, int)> sortuj = [&](int l, int r) {
        // Only the left part recurses; the right part continues in this loop, which keeps the
        // recursion on one side.
        while (l < r) {
            int i = l, j = r;
            // The pivot is copied, so swaps that move its slot do not change what is compared
            // against.
            T pivot = tab[(l + r) / 2];
            do {
                // Both scans stop at entries equal to the pivot, so they cannot run past the
                // range.
                while (porownaj(tab[i], pivot) < 0)
                    ++i;
                while (porownaj(tab[j], pivot) > 0)
                    --j;
                if (i <= j) {
                    // Entries equal to the pivot on both sides are still exchanged. A true result
                    // can therefore come from a list already in order: with three equal entries,
                    // the first pass swaps positions 0 and 2.
                    if (i != j) {
                        std::swap(tab[i], tab[j]);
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
    // Lists of 0 or 1 entries call no comparison and report no exchange.
    if (ile > 1)
        sortuj(0, ile - 1);
    return zamieniono;
}

} // namespace

namespace {

// Entries with up to two text keys carried along, so the quicksort moves the keys with the
// entries (as a sort of plain texts does) instead of reaching for them through the entries.
// The keys are views of the fields' texts, which the sort does not change.
template <size_t K> struct WpisTekstowy {
    // Views of the field texts, one per key.
    StringView klucz[K];
    uint8_t ma[K]; // 0: no value; 1: the zero value; 2: more than the zero value
    // The entry's original index, used to rebuild the list order after the sort.
    int nr;
};

// Sorts the K key columns without touching the list. kolejnosc[i] receives the original index of
// the entry that belongs at i. znaczace is laid out entry by entry, K values each, as the caller
// builds it.
template <size_t K>
bool SortujWgTekstow(const std::vector<std::vector<StringView>>& teksty,
                     const std::vector<uint8_t>& znaczace, size_t n,
                     const std::vector<bool>& malejaco, TRozmiarLiter rozmLiter, int localeID,
                     std::vector<int>& kolejnosc) {
    std::vector<WpisTekstowy<K>> wpisy(n);
    for (size_t i = 0; i < n; ++i) {
        wpisy[i].nr = static_cast<int>(i);
        for (size_t j = 0; j < K; ++j) {
            wpisy[i].klucz[j] = teksty[j][i];
            wpisy[i].ma[j] = znaczace[i * K + j];
        }
    }
    bool odwroc[K];
    for (size_t j = 0; j < K; ++j)
        odwroc[j] = malejaco[j];
    // localeID 0 or 4096 chooses the code-based text comparison; any other value uses the
    // locale-aware one.
    const bool kodami = localeID == 0 || localeID == 4096;
    const bool ignoruj = rozmLiter == rlRozmLiterNiewazny;
    auto porownaj = [&](const WpisTekstowy<K>& a, const WpisTekstowy<K>& b) {
        for (size_t j = 0; j < K; ++j) {
            int w;
            // If both sides have a value, the texts are compared. If only one side has a value, it
            // ranks after the other only when its value goes beyond the zero value. For example,
            // ma 2 against ma 0 gives 1, while ma 1 against 0 gives 0, an equal rank.
            if (a.ma[j] && b.ma[j])
                w = kodami ? PorownajTekstyKodami(a.klucz[j], b.klucz[j], ignoruj)
                           : PorownajTeksty(a.klucz[j], b.klucz[j], rozmLiter, localeID);
            else if (a.ma[j])
                w = a.ma[j] == 2 ? 1 : 0;
            else if (b.ma[j])
                w = b.ma[j] == 2 ? -1 : 0;
            else
                w = 0;
            // The first key that differs decides the order, flipped for keys sorted descending.
            if (w != 0)
                return odwroc[j] ? -w : w;
        }
        return 0;
    };
    // The entries move together with their keys, so each comparison reads only the entry structs.
    bool zamieniono = SortujTablice(wpisy.data(), static_cast<int>(n), porownaj);
    for (size_t i = 0; i < n; ++i)
        kolejnosc[i] = wpisy[i].nr;
    return zamieniono;
}

} // namespace

bool TListaBazowa::Sortuj(const std::function<int(const TObiektBazowy*, const TObiektBazowy*)>& porownaj) {
    // Sorts FObiekty in place; the result is whether any two entries were exchanged.
    return SortujTablice(FObiekty, FIleObiektow, porownaj);
}

bool TListaBazowa::PosortujWgFun(const TFunPorownania& funkcja) {
    // Fewer than two entries: nothing is compared, and the result is false.
    if (FIleObiektow < 2)
        return false;
    if (funkcja)
        return Sortuj(funkcja);
    // With no function given, entries use their own Porownaj, so null entries must not be present.
    return Sortuj([this](const TObiektBazowy* a, const TObiektBazowy* b) { return PorownajObiekty(a, b); });
}

namespace {

// The comparison of two entries by keys, as sorting and the order check use it.
class PorownanieWgPol {
public:
    // Keeps references to the key list and the direction list, so both must outlive this object.
    PorownanieWgPol(const TListaWartosci& pola, const std::vector<TRodzajSortowania>& sortowanie,
                    TRozmiarLiter rozmLiter, int localeID)
        : FPola(pola), FSortowanie(sortowanie),
          FPorownywacz(nullptr, rpWszystkiePola, rozmLiter, localeID, tprRefJakoWskazn) {}

    // Returns a negative, zero or positive result for a against b. If either side is not a
    // TObiekt, the whole entries are compared with this comparer instead of the keys.
    int operator()(const TObiektBazowy* a, const TObiektBazowy* b) {
        const TObiekt* oa = a->JakoTObiekt();
        const TObiekt* ob = b->JakoTObiekt();
        if (!oa || !ob)
            return a->Porownaj(b, &FPorownywacz);
        for (size_t k = 0; k < FPola.size(); ++k) {
            int w = PorownajKlucz(*oa, *ob, FPola[k]);
            if (w != 0) {
                // With no directions the order is ascending. With fewer directions than keys, the
                // last one repeats: three keys with {descending} sort all three descending.
                TRodzajSortowania kierunek = FSortowanie.empty() ? rsRosnaco
                                             : k < FSortowanie.size() ? FSortowanie[k]
                                                                      : FSortowanie.back();
                return kierunek == rsMalejaco ? -w : w;
            }
        }
        return 0;
    }

private:
    // A field is significant if it holds an object or is not at its default value.
    static bool Znaczace(const TPole* p) { return p->JakoObiekt() || !p->MaDefWartosc(); }

public:
    // Two entries' fields; the entries are the roots of the comparison.
    int PorownajPola(const TObiekt& oa, const TPole* a, const TObiekt& ob, const TPole* b) {
        // The comparer's lists are reset before each field comparison. The root object lasts only
        // for this call.
        FPorownywacz.ZerujListy();
        TKorzenPorownania korzen(&FPorownywacz, &oa, &ob);
        return Znak(a->Porownaj(b, &FPorownywacz));
    }

    int PorownajKlucz(const TObiekt& a, const TObiekt& b, const TWartoscOznaczona& klucz) {
        // A numeric key is a field number. A field counts as present only if it exists and
        // MaWartoscPola confirms it.
        if (klucz.Rodzaj == vtInteger) {
            NrPola nr = static_cast<NrPola>(klucz.Calkowita);
            const TPole* pa = a.IstniejacePole(nr);
            const TPole* pb = b.IstniejacePole(nr);
            bool ma = pa && a.MaWartoscPola(nr), mb = pb && b.MaWartoscPola(nr);
            if (ma && mb)
                return PorownajPola(a, pa, b, pb);
            // A side holding only a default value ranks equal to a side with no value, not after
            // it.
            if (ma)
                return Znaczace(pa) ? 1 : 0;
            if (mb)
                return Znaczace(pb) ? -1 : 0;
            return 0;
        }
        // A text key is a field name. A missing field ranks lower, and two missing fields are
        // equal; MaWartoscPola is not consulted here.
        if (klucz.JestTekstem()) {
            String nazwa = klucz.JakoTekst();
            const TPole* pa = const_cast<TObiekt&>(a).PoleONazwie(nazwa, false);
            const TPole* pb = const_cast<TObiekt&>(b).PoleONazwie(nazwa, false);
            if (!pa && !pb)
                return 0;
            if (!pa)
                return -1;
            if (!pb)
                return 1;
            return PorownajPola(a, pa, b, pb);
        }
        // Keys that are neither numbers nor texts throw.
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
    // The faster path needs every key to be a field number, every entry to be a TObiekt, and at
    // least one key. all_of is true on an empty key list, hence the explicit empty check.
    bool liczbowe = std::all_of(jakiePola.begin(), jakiePola.end(), [](const auto& k) { return k.Rodzaj == vtInteger; });
    bool obiekty = true;
    for (int i = 0; i < FIleObiektow && obiekty; ++i)
        obiekty = FObiekty[i] && FObiekty[i]->JakoTObiekt();
    if (!liczbowe || !obiekty || jakiePola.empty())
        return Sortuj([&](const TObiektBazowy* a, const TObiektBazowy* b) { return porownanie(a, b); });

    // Field numbers as keys: the key fields of every entry are looked up once, side by side, and
    // the same quicksort runs over entry numbers with the same comparison.
    const size_t k = jakiePola.size(), n = static_cast<size_t>(FIleObiektow);
    // pola holds k slots per entry: entry i, key j sits at i*k+j. A slot is null when the field is
    // missing or has no value.
    std::vector<const TPole*> pola(n * k);
    std::vector<uint8_t> znaczace(n * k); // 0: no value; 1: a value; 2: a value beyond the zero value
    for (size_t i = 0; i < n; ++i) {
        const TObiekt* o = FObiekty[i]->JakoTObiekt();
        for (size_t j = 0; j < k; ++j) {
            NrPola nr = static_cast<NrPola>(jakiePola[j].Calkowita);
            const TPole* p = o->IstniejacePole(nr);
            bool ma = p && o->MaWartoscPola(nr);
            pola[i * k + j] = ma ? p : nullptr;
            // Uses the same significance rule as PorownanieWgPol::Znaczace, so both paths rank
            // missing and default values alike.
            znaczace[i * k + j] = ma ? ((p->JakoObiekt() || !p->MaDefWartosc()) ? 2 : 1) : 0;
        }
    }
    // Uses the same direction rule as PorownanieWgPol: none means ascending, and the last
    // direction repeats.
    std::vector<bool> malejaco(k);
    for (size_t j = 0; j < k; ++j)
        malejaco[j] = (sortowanie.empty()      ? rsRosnaco
                       : j < sortowanie.size() ? sortowanie[j]
                                               : sortowanie.back()) == rsMalejaco;
    // A key column whose fields are all plain texts is taken out side by side, so that the
    // comparisons (the same text rule the text field uses) do not chase every field object.
    std::vector<std::vector<StringView>> teksty(k);
    for (size_t j = 0; j < k; ++j) {
        bool tekstowa = true;
        for (size_t i = 0; i < n && tekstowa; ++i)
            tekstowa = !pola[i * k + j] || pola[i * k + j]->DajKlase() == &TPoleString::Klasa();
        if (!tekstowa)
            continue;
        teksty[j].resize(n);
        for (size_t i = 0; i < n; ++i)
            if (pola[i * k + j])
                teksty[j][i] = static_cast<const TPoleString*>(pola[i * k + j])->Wartosc;
    }
    std::vector<int> kolejnosc(n);
    bool wszystkieTekstowe = std::all_of(teksty.begin(), teksty.end(), [](const auto& t) { return !t.empty(); });
    // The carried-key sort exists only for one or two keys, and only when every key column is
    // text.
    if (wszystkieTekstowe && (k == 1 || k == 2)) {
        bool zamieniono =
            k == 1
                ? SortujWgTekstow<1>(teksty, znaczace, n, malejaco, rozmLiter, localeID, kolejnosc)
                : SortujWgTekstow<2>(teksty, znaczace, n, malejaco, rozmLiter, localeID, kolejnosc);
        // Old pointers are copied first, because kolejnosc indexes the order before sorting.
        std::vector<TObiektBazowy*> stare(FObiekty, FObiekty + n);
        for (size_t i = 0; i < n; ++i)
            FObiekty[i] = stare[static_cast<size_t>(kolejnosc[i])];
        return zamieniono;
    }
    // Compares entries by their original numbers. FObiekty is not changed until the sort ends, so
    // a[...] and b[...] still reach the right entries.
    auto porownajNumery = [&](int a, int b) {
        for (size_t j = 0; j < k; ++j) {
            const TPole* pa = pola[static_cast<size_t>(a) * k + j];
            const TPole* pb = pola[static_cast<size_t>(b) * k + j];
            int w;
            // Text columns use the locale-aware text comparison on the stored views. Other columns
            // go through the full field comparison.
            if (pa && pb && !teksty[j].empty())
                w = PorownajTeksty(teksty[j][static_cast<size_t>(a)], teksty[j][static_cast<size_t>(b)], rozmLiter,
                                   localeID);
            else if (pa && pb)
                w = porownanie.PorownajPola(*FObiekty[a]->JakoTObiekt(), pa,
                                            *FObiekty[b]->JakoTObiekt(), pb);
            else if (pa)
                w = znaczace[static_cast<size_t>(a) * k + j] == 2 ? 1 : 0;
            else if (pb)
                w = znaczace[static_cast<size_t>(b) * k + j] == 2 ? -1 : 0;
            else
                w = 0;
            if (w != 0)
                return malejaco[j] ? -w : w;
        }
        return 0;
    };
    for (size_t i = 0; i < n; ++i)
        kolejnosc[i] = static_cast<int>(i);
    // The quicksort runs over entry numbers, not over the list.
    bool zamieniono = SortujTablice(kolejnosc.data(), FIleObiektow, porownajNumery);
    std::vector<TObiektBazowy*> stare(FObiekty, FObiekty + n);
    for (size_t i = 0; i < n; ++i)
        FObiekty[i] = stare[static_cast<size_t>(kolejnosc[i])];
    return zamieniono;
}

bool TListaBazowa::PosortujWgPol(const TListaWartosci& jakiePola, TRozmiarLiter rozmLiter,
                                 TRodzajSortowania sortowanie, int localeID) {
    // One direction for every key, since a single direction repeats across all keys.
    return PosortujWgPol(jakiePola, std::vector<TRodzajSortowania>{sortowanie}, rozmLiter, localeID);
}

bool TListaBazowa::PosortujWgPol(const TListaWartosci& jakiePola,
                                 std::initializer_list<TRodzajSortowania> sortowanie,
                                 TRozmiarLiter rozmLiter, int localeID) {
    return PosortujWgPol(jakiePola, std::vector<TRodzajSortowania>(sortowanie), rozmLiter,
                         localeID);
}

bool TListaBazowa::PosortujWgPol(const TListaWartosci& jakiePola, TRodzajSortowania sortowanie,
                                 int localeID) {
    // Case-sensitive comparison.
    return PosortujWgPol(jakiePola, std::vector<TRodzajSortowania>{sortowanie}, rlRozmLiterWazny,
                         localeID);
}

// Checks the order with the same comparison the sort uses. Equal neighbours are allowed, and lists
// shorter than two count as sorted.
bool TListaBazowa::ListaMaPosortowanie(const TListaWartosci& jakiePola,
                                       const std::vector<TRodzajSortowania>& sortowanie, TRozmiarLiter rozmLiter,
                                       int localeID) const {
    if (FIleObiektow < 2)
        return true;
    PorownanieWgPol porownanie(jakiePola, sortowanie, rozmLiter, localeID);
    for (int i = 0; i + 1 < FIleObiektow; ++i)
        if (porownanie(FObiekty[i], FObiekty[i + 1]) > 0)
            return false;
    return true;
}

TObiektBazowy* TListaBazowa::DopiszObiektGdyBrak(TObiektBazowy* nowy, const TListaWartosci& jakiePola,
                                                 TRozmiarLiter rozmLiter) {
    int gdzie;
    // A match by the listed fields, searched from the end, is returned instead of nowy. In that
    // case nowy is neither added nor released here.
    if (JestObiektTakiJak(ObiektZPolami(nowy), jakiePola, gdzie, rozmLiter, rwOdKonca))
        return FObiekty[gdzie];
    // INT_MAX is passed as the position.
    return DopiszObiekt(nowy, INT_MAX);
}

// Clamps an inclusive range to the list and picks the direction from the order of its ends. With 5
// entries, od 7 and doPoz 2 become 4 and 2 with step -1. It returns false when the list is empty
// or the range lies wholly outside it.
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

String ZlaczWartosci(std::vector<std::pair<String, int>> teksty, const String& separator, TDuplicates duplikaty,
                     TRozmiarLiter rozmLiter, bool posortuj) {
    TStringList linie;
    // Apart from dupAccept, only the first of any texts equal under the case rule is kept.
    // dupError throws at the first repeat.
    if (duplikaty != TDuplicates::dupAccept) {
        TStringList porownanie;
        porownanie.SetCaseSensitive(rozmLiter != rlRozmLiterNiewazny);
        std::vector<std::pair<String, int>> zostaja;
        for (auto& t : teksty) {
            bool jest = false;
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
    for (int i = zacznijOd;; i += krok) {
        if (const TObiekt* o = ObiektZPolami(FObiekty[i])) {
            String t = o->GetTekstowo(nrPola);
            // Trimming happens before the empty check, so a text of blanks only is dropped when
            // both flags are set.
            if (trymuj)
                t = Trim(t);
            if (!(pominPuste && JestPusty(t)))
                teksty.emplace_back(t, i);
        }
        // The stop test comes after the work, so the end entry is included.
        if (i == zakonczNa)
            break;
    }
    return ZlaczWartosci(std::move(teksty), separator, duplikaty, rozmLiter, posortuj);
}

String TListaBazowa::DajListeWartPola(const String& sciezkaPola, const String& separator, TDuplicates duplikaty,
                                      TRozmiarLiter rozmLiter, bool trymuj, bool pominPuste, bool posortuj,
                                      int zacznijOd, int zakonczNa) const {
    const TObiekt* pierwszy = ObiektZPolami(GetObiekty(0));
    // The name is resolved once, on the first entry's class. If it resolves to a field number,
    // every entry is read by that number. Otherwise each entry resolves the path itself.
    NrPola nr = pierwszy ? pierwszy->KlasaObiektu()->NrPolaONazwie(sciezkaPola) : -1;
    if (nr >= 0)
        return DajListeWartPola(nr, separator, duplikaty, rozmLiter, trymuj, pominPuste, posortuj, zacznijOd,
                                zakonczNa);
    int krok;
    if (!ZakresWgKierunku(zacznijOd, zakonczNa, krok))
        return String();
    std::vector<std::pair<String, int>> teksty;
    for (int i = zacznijOd;; i += krok) {
        if (TObiekt* o = const_cast<TObiekt*>(ObiektZPolami(FObiekty[i]))) {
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

// Only entries with a value in the field are added. An empty list or a range outside the list
// gives 0.
double TListaBazowa::DajSumeWartPola(NrPola nrPola, int zacznijOd, int zakonczNa) const {
    int krok;
    if (!ZakresWgKierunku(zacznijOd, zakonczNa, krok))
        return 0;
    double suma = 0;
    for (int i = zacznijOd;; i += krok) {
        const TObiekt* o = ObiektZPolami(FObiekty[i]);
        if (o && o->GetMaWartosc(nrPola))
            suma += o->GetVariantowo(nrPola).DoDouble();
        if (i == zakonczNa)
            break;
    }
    return suma;
}

// Adds one line per entry, with the entry attached unless bezObjects is set. Every entry must be a
// TObiekt.
void TListaBazowa::WpiszDoStrings(TStringList& strings, NrPola idPola, bool bezObjects, bool zerujListe) const {
    if (zerujListe)
        strings.Clear();
    for (int i = 0; i < FIleObiektow; ++i) {
        const TObiekt* o = ObiektZPolami(FObiekty[i]);
        JX_ASSERT(o, Format(u"%s.%s: element nie jest obiektem TObiekt", {NazwaKlasy(), u"WpiszDoStrings"}));
        strings.AddObject(o->GetTekstowo(idPola), bezObjects ? nullptr : const_cast<TObiekt*>(o));
    }
}

void TListaBazowa::WpiszDaneDoPol(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci) {
    for (int i = 0; i < FIleObiektow; ++i)
        if (TObiekt* o = const_cast<TObiekt*>(ObiektZPolami(FObiekty[i])))
            o->WpiszDane(ktorePola, jakieWartosci);
}

// Writes only to entries whose features match. The result tells whether any entry was written.
bool TListaBazowa::WpiszDoPolObiektowOCechach(const TListaWartosci& doPol, const TListaWartosci& wpiszWartosci,
                                              const TListaWartosci& polaCech, const TListaWartosci& wartosciCech,
                                              TRozmiarLiter rozmLiter) {
    bool wpisano = false;
    for (int i = 0; i < FIleObiektow; ++i) {
        TObiekt* o = const_cast<TObiekt*>(ObiektZPolami(FObiekty[i]));
        if (o && o->MaCechy(polaCech, wartosciCech, rozmLiter)) {
            o->WpiszDane(doPol, wpiszWartosci);
            wpisano = true;
        }
    }
    return wpisano;
}
