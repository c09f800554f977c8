// Copies and moves of list entries, and whole-list copies and comparisons.
#include <algorithm>
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/TKopierDanych.h"
#include "TypyPolBazowe/Listy/TListaBazowa.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Listy/TListaZObiektami.h"
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

namespace {
// Returns the object as a TObiekt for field-based tests, or null when the entry is null or
// JakoTObiekt yields null, so callers skip such entries instead of testing their features.
const TObiekt* ObiektZPolami(const TObiektBazowy* o) { return o ? o->JakoTObiekt() : nullptr; }

// Treats a null list and an empty list alike, so the bulk append and move methods return false for
// either without touching this list.
bool Pusta(const TListaBazowa* l) { return !l || l->ListaPusta(); }
} // namespace

// The base list accepts any source without checks; TListaObiektow overrides this to require the
// same item type, and the append and move methods call it before changing anything.
void TListaBazowa::SprawdzZrodloDopisania(const TListaBazowa*, const Char*, bool) const {}

// Appends the entry at the end and takes it as is, without setting a parent; TListaZObiektami
// below sets itself as parent first.
void TListaBazowa::PrzejmijObiekt(TObiektBazowy* obiekt) { WstawWpis(obiekt, INT_MAX); }

void TListaZObiektami::PrzejmijObiekt(TObiektBazowy* obiekt) {
    obiekt->UstawRodzica(this);
    WstawWpis(obiekt, INT_MAX);
}

bool TListaZObiektami::UsunDuplikaty(const TListaWartosci& jakiePola, TRozmiarLiter rozmLiter) {
    return UsunDuplikatyObiektow(jakiePola, true, false, rozmLiter);
}

bool TListaBazowa::DopiszDane(const TListaBazowa* dane) {
    if (Pusta(dane))
        return false;
    // Counted once: given this list itself, it doubles.
    const int ile = dane->FIleObiektow;
    // Capacity is grown once up front rather than once per appended entry; for a list of 3 taking
    // 5 more, capacity becomes at least 8 before the loop.
    if (FPojemnosc < FIleObiektow + ile)
        UstawPojemnosc(FIleObiektow + ile);
    for (int i = 0; i < ile; ++i)
        DopiszObiekt(dane->FObiekty[i], INT_MAX);
    return true;
}

bool TListaBazowa::DopiszWgCech(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                                const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter, bool gdyMa) {
    if (!dane)
        return false;
    // The check runs once, before the loop, so a rejected source leaves this list unchanged.
    SprawdzZrodloDopisania(dane, u"DopiszObiektyWgCech", false);
    bool dopisano = false;
    const int ile = dane->FIleObiektow;
    for (int i = 0; i < ile; ++i) {
        const TObiekt* o = ObiektZPolami(dane->FObiekty[i]);
        // gdyMa picks the mode: true keeps entries that have the features, false keeps those that
        // don't. Entries that are not TObiekt are skipped in both modes.
        if (o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter) == gdyMa) {
            DopiszObiekt(dane->FObiekty[i], INT_MAX);
            dopisano = true;
        }
    }
    return dopisano;
}

bool TListaBazowa::DopiszObiektyOCechach(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                                         const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter) {
    return DopiszWgCech(dane, jakiePola, jakieWartosci, rozmLiter, true);
}

bool TListaBazowa::DopiszObiektyOprocz(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                                       const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter) {
    return DopiszWgCech(dane, jakiePola, jakieWartosci, rozmLiter, false);
}

bool TListaBazowa::KopiujObiektyOCechach(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                                         const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter) {
    // The source is checked before this list is emptied.
    if (dane)
        SprawdzZrodloDopisania(dane, u"DopiszObiektyWgCech", false);
    if (dane == this) {
        // Copied onto itself: what stays is what has the features.
        UsunObiektyOprocz(jakiePola, jakieWartosci, rozmLiter);
        // The result matches the other branch: true only if something with the features remains.
        return !ListaPusta();
    }
    // This list is emptied before appending, so it ends up holding only the matching entries of
    // the source.
    ZerujDane();
    return DopiszWgCech(dane, jakiePola, jakieWartosci, rozmLiter, true);
}

bool TListaBazowa::DopiszObiektyGdyBrak(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                                        TRozmiarLiter rozmLiter) {
    if (!dane)
        return false;
    bool dopisano = false;
    for (int i = 0; i < dane->FIleObiektow; ++i) {
        TObiektBazowy* o = dane->FObiekty[i];
        int gdzie;
        // With no fields given, presence is tested by JestTakiObiekt; otherwise by equal values in
        // the given fields. The search runs from the end, and entries appended earlier in this
        // loop are searched too, so equal entries within the source are appended once.
        bool jest = jakiePola.empty() ? JestTakiObiekt(o, gdzie, rwOdKonca)
                                      : JestObiektTakiJak(ObiektZPolami(o), jakiePola, gdzie, rozmLiter, rwOdKonca);
        if (!jest) {
            DopiszObiekt(o, INT_MAX);
            dopisano = true;
        }
    }
    return dopisano;
}

bool TListaBazowa::PrzeniesDane(TListaBazowa* dane, bool zachowajPojemnosc, int gdzie) {
    // Moving a list into itself is refused, since emptying the source would also empty the
    // destination.
    if (Pusta(dane) || dane == this)
        return false;
    if (FPojemnosc < FIleObiektow + dane->FIleObiektow)
        UstawPojemnosc(FIleObiektow + dane->FIleObiektow);
    int ile = dane->FIleObiektow;
    // The pointers are copied out and the source count is cleared before inserting, so the source
    // no longer lists the entries once they are in this list.
    std::vector<TObiektBazowy*> przenoszone(dane->FObiekty, dane->FObiekty + ile);
    dane->FIleObiektow = 0;
    if (!zachowajPojemnosc)
        dane->UstawPojemnosc(0);
    bool wlasciciel = PosiadaObiekty();
    // The insert position is clamped to 0..count, so INT_MAX appends: with 3 entries the moved
    // ones go to 3, 4, 5 in their original order.
    int pozycja = std::clamp(gdzie, 0, FIleObiektow);
    for (TObiektBazowy* o : przenoszone) {
        // Only an owning list sets itself as parent; null entries are still inserted, keeping the
        // source layout.
        if (o && wlasciciel)
            o->UstawRodzica(this);
        WstawWpis(o, pozycja++);
    }
    return true;
}

bool TListaBazowa::PrzenosWgCech(TListaBazowa* dane, const TListaWartosci& jakiePola,
                                 const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter, bool gdyMa) {
    if (!dane || dane == this)
        return false;
    SprawdzZrodloDopisania(dane, u"PrzeniesObiektyWgCech", true);
    bool przeniesiono = false;
    for (int i = 0; i < dane->FIleObiektow; ++i) {
        const TObiekt* o = ObiektZPolami(dane->FObiekty[i]);
        if (o && o->MaCechy(jakiePola, jakieWartosci, rozmLiter) == gdyMa) {
            TObiektBazowy* obiekt = dane->FObiekty[i];
            // The slot is cleared before PrzejmijObiekt so the source no longer refers to the
            // object; the cleared slots are compacted after the loop, which keeps indices stable
            // while iterating.
            dane->FObiekty[i] = nullptr;
            PrzejmijObiekt(obiekt);
            przeniesiono = true;
        }
    }
    // Removes the slots cleared above, closing the gaps left in the source.
    dane->UsunObiektyNil(false);
    return przeniesiono;
}

bool TListaBazowa::PrzeniesObiektyOCechach(TListaBazowa* dane, const TListaWartosci& jakiePola,
                                           const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter) {
    return PrzenosWgCech(dane, jakiePola, jakieWartosci, rozmLiter, true);
}

bool TListaBazowa::PrzeniesObiektyOprocz(TListaBazowa* dane, const TListaWartosci& jakiePola,
                                         const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter) {
    return PrzenosWgCech(dane, jakiePola, jakieWartosci, rozmLiter, false);
}

bool TListaBazowa::PrzeniesObiektyGdyBrak(TListaBazowa* dane, const TListaWartosci& jakiePola,
                                          TRozmiarLiter rozmLiter) {
    if (!dane || dane == this)
        return false;
    bool przeniesiono = false;
    for (int i = 0; i < dane->FIleObiektow; ++i) {
        TObiektBazowy* o = dane->FObiekty[i];
        // Null slots are skipped here, so they stay in the source and are then dropped by
        // UsunObiektyNil.
        if (!o)
            continue;
        int gdzie;
        bool jest = jakiePola.empty() ? JestTakiObiekt(o, gdzie, rwOdKonca)
                                      : JestObiektTakiJak(ObiektZPolami(o), jakiePola, gdzie, rozmLiter, rwOdKonca);
        if (!jest) {
            dane->FObiekty[i] = nullptr;
            PrzejmijObiekt(o);
            przeniesiono = true;
        }
    }
    dane->UsunObiektyNil(false);
    return przeniesiono;
}

void TListaBazowa::WyrownajDoListy(const TListaBazowa*, bool) {
    // A list type that doesn't override this can't be resized to match another, so PrzepiszDane
    // fails for it with this exception.
    throw JXException(Format(u"Brak wyrównania do listy w %s", {NazwaKlasy()}));
}

void TListaWskObiektow::WyrownajDoListy(const TListaBazowa* lista, bool zachowajPojemnosc) {
    int ile = lista->GetIleObiektow();
    // Shrinks down to the other list's count, or grows by appending null entries; the entries
    // already in the list are kept.
    if (GetIleObiektow() > ile) {
        SkrocListe(ile, zachowajPojemnosc);
        return;
    }
    while (GetIleObiektow() < ile)
        WstawWpis(nullptr, INT_MAX);
}

void TListaObiektow::WyrownajDoListy(const TListaBazowa* lista, bool zachowajPojemnosc) {
    int ile = lista->GetIleObiektow();
    if (GetIleObiektow() > ile) {
        SkrocListe(ile, zachowajPojemnosc);
        return;
    }
    if (GetIleObiektow() < ile) {
        // Capacity is set once before growing; each DodajObiekt(nullptr) adds a new item of the
        // list's type, not a null slot.
        SetPojemnoscListy(ile);
        while (GetIleObiektow() < ile)
            DodajObiekt(nullptr, INT_MAX);
    }
}

// Whole lists: element by element, a shorter list before a longer one.
int TListaBazowa::PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    const TListaBazowa& inna = static_cast<const TListaBazowa&>(p_Pole);
    TKorzenPorownania korzen(p_Porownywacz, this, &inna);
    int n = std::min(FIleObiektow, inna.FIleObiektow);
    for (int i = 0; i < n; ++i) {
        const TObiektBazowy* a = FObiekty[i];
        const TObiektBazowy* b = inna.FObiekty[i];
        // Equal pointers, including two nulls, count as equal without calling Porownaj.
        if (a == b)
            continue;
        if (!a || !b)
            return a ? 1 : -1;
        int w = a->Porownaj(b, p_Porownywacz);
        if (w != 0)
            return w;
    }
    // With all shared positions equal, the shorter list is smaller: [x] against [x, y] gives -1.
    return FIleObiektow < inna.FIleObiektow ? -1 : (FIleObiektow > inna.FIleObiektow ? 1 : 0);
}

bool TListaBazowa::MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const {
    // The general field rule is tried first; the list-specific rule only widens it.
    if (TPole::MoznaKopiowacZ(p_Pole, p_Kopier))
        return true;
    // A pointer list and any list copy into each other.
    bool innaJestLista = p_Pole.JestKlasy(&TListaBazowa::Klasa());
    // Beyond that, two lists can be copied into each other only when at least one of them is a
    // pointer list.
    return innaJestLista && (JestKlasy(&TListaWskObiektow::Klasa()) || p_Pole.JestKlasy(&TListaWskObiektow::Klasa()));
}

void TListaBazowa::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    const TListaBazowa& zrodlo = static_cast<const TListaBazowa&>(p_Pole);
    std::unique_ptr<TKopierDanych> wlasny;
    if (!p_Kopier) {
        wlasny = std::make_unique<TKopierDanych>();
        p_Kopier = wlasny.get();
        // Without a caller-supplied copier a local one is made and the pair is registered with it;
        // references are rewired only for this local copier, since a supplied one belongs to an
        // outer copy.
        p_Kopier->KopiowanoDane(&zrodlo, this);
    }
    // Counts are matched first so the loop can index both lists with the same i; positions null on
    // either side are skipped.
    WyrownajDoListy(&zrodlo, false);
    for (int i = 0; i < FIleObiektow; ++i)
        if (FObiekty[i] && zrodlo.FObiekty[i])
            FObiekty[i]->KopiujDane(zrodlo.FObiekty[i], p_Kopier);
    if (wlasny)
        wlasny->PrzepnijReferencje();
}

void TListaWskObiektow::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    const TListaBazowa& zrodlo = static_cast<const TListaBazowa&>(p_Pole);
    WyrownajDoListy(&zrodlo, false);
    for (int i = 0; i < GetIleObiektow(); ++i)
        UstawWpis(i, zrodlo.GetObiekty(i));
    if (p_Kopier)
        p_Kopier->ZapamietajWskazanie(this);
}

// Lists of one class ---------------------------------------------------------------------------

TObiektBazowy* TListaObiektow::DopiszObiekt(TObiektBazowy* nowy, int gdzie) {
    JX_ASSERT(nowy, Format(u"%s: dodano pusty obiekt!", {NazwaKlasy()}));
    TKlasaObiektu typ = TypObiektowListy();
    // Accepts an object of the item type or of a subclass, and also one whose class is an ancestor
    // of the item type; a list with no item type accepts anything.
    JX_ASSERT(!typ || nowy->JestKlasy(typ) || typ->DziedziczyPo(nowy->DajKlase()),
              Format(u"%s.%s: błędna klasa %s", {NazwaKlasy(), u"DopiszObiekt", nowy->NazwaKlasy()}));
    // The object is not stored; a new item is created and the data is copied into it.
    TObiektBazowy* element = DodajObiekt(nullptr, gdzie);
    try {
        element->KopiujDane(nowy, nullptr);
    } catch (...) {
        // If the copy throws, the half-filled item is removed before rethrowing, so the list
        // doesn't keep a partial entry.
        UsunTenObiekt(element, true);
        throw;
    }
    return element;
}

TObiektBazowy* TListaObiektow::DopiszObiektGdyBrak(const TListaWartosci& jakiePola,
                                                   const TListaWartosci& jakieWartosci, int& gdzie,
                                                   TRozmiarLiter rozmLiter, TRodzajWyszukiwania jakSzukac) {
    if (JestObiekt(jakiePola, jakieWartosci, gdzie, rozmLiter, jakSzukac, INT_MAX))
        return GetObiekty(gdzie);
    TObiektBazowy* nowy = DodajObiekt(nullptr, INT_MAX);
    // The new item was appended, so its index is the last one.
    gdzie = GetIleObiektow() - 1;
    if (TObiekt* o = dynamic_cast<TObiekt*>(nowy))
        o->WpiszDane(jakiePola, jakieWartosci);
    return nowy;
}

TObiektBazowy* TListaObiektow::DopiszObiektGdyBrak(const TListaWartosci& jakiePola,
                                                   const TListaWartosci& jakieWartosci,
                                                   TRozmiarLiter rozmLiter,
                                                   TRodzajWyszukiwania jakSzukac) {
    int gdzie;
    return DopiszObiektGdyBrak(jakiePola, jakieWartosci, gdzie, rozmLiter, jakSzukac);
}

TObiektBazowy* TListaObiektow::DodajObiektGdyBrak(const TListaWartosci& jakiePola,
                                                  const TListaWartosci& jakieWartosci, bool& dodano,
                                                  TRozmiarLiter rozmLiter,
                                                  TRodzajSortowania sortowanie) {
    int gdzie;
    return DodajObiektGdyBrak(jakiePola, jakieWartosci, gdzie, dodano, rozmLiter, sortowanie);
}

TObiektBazowy* TListaObiektow::DodajObiektGdyBrak(const TListaWartosci& jakiePola,
                                                  const TListaWartosci& jakieWartosci, int& gdzie,
                                                  TRozmiarLiter rozmLiter,
                                                  TRodzajSortowania sortowanie) {
    bool dodano;
    return DodajObiektGdyBrak(jakiePola, jakieWartosci, gdzie, dodano, rozmLiter, sortowanie);
}

TObiektBazowy* TListaObiektow::DodajObiektGdyBrak(const TListaWartosci& jakiePola,
                                                  const TListaWartosci& jakieWartosci,
                                                  TRozmiarLiter rozmLiter,
                                                  TRodzajSortowania sortowanie) {
    int gdzie;
    bool dodano;
    return DodajObiektGdyBrak(jakiePola, jakieWartosci, gdzie, dodano, rozmLiter, sortowanie);
}

TObiektBazowy* TListaObiektow::DodajObiektGdyBrak(const TListaWartosci& jakiePola,
                                                  const TListaWartosci& jakieWartosci, int& gdzie, bool& dodano,
                                                  TRozmiarLiter rozmLiter, TRodzajSortowania sortowanie) {
    dodano = false;
    // On a miss, gdzie still holds a position from WyszukajWgPol, and that position is where the
    // new item is inserted.
    if (WyszukajWgPol(jakiePola, jakieWartosci, gdzie, rozmLiter, sortowanie, LocaleDomyslny))
        return GetObiekty(gdzie);
    TObiektBazowy* nowy = DodajObiekt(nullptr, gdzie);
    if (TObiekt* o = dynamic_cast<TObiekt*>(nowy))
        o->WpiszDane(jakiePola, jakieWartosci);
    dodano = true;
    return nowy;
}

bool TListaObiektow::MoznaKopiowacZListy(const TListaBazowa* lista) const {
    TKlasaObiektu moj = TypObiektowListy();
    TKlasaObiektu inny = lista ? lista->TypObiektowListy() : nullptr;
    // Both lists need an item type, and one type must inherit from the other; the direction
    // doesn't matter.
    return moj && inny && (inny->DziedziczyPo(moj) || moj->DziedziczyPo(inny));
}

bool TListaObiektow::MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const {
    if (TListaBazowa::MoznaKopiowacZ(p_Pole, p_Kopier))
        return true;
    return p_Pole.JestKlasy(&TListaObiektow::Klasa()) &&
           MoznaKopiowacZListy(static_cast<const TListaBazowa*>(p_Pole.JakoObiekt()));
}

void TListaObiektow::SprawdzZrodloDopisania(const TListaBazowa* dane, const Char* operacja, bool przenoszenie) const {
    // Requires a TListaObiektow whose item type is exactly this list's item type; a subclass type
    // is rejected here.
    bool zgodna = dane->JestKlasy(&TListaObiektow::Klasa()) && dane->TypObiektowListy() == TypObiektowListy();
    // A missing item type is shown as "?" in the error text.
    String typ = dane->TypObiektowListy() ? dane->TypObiektowListy()->NazwaKlasy() : String(u"?");
    JX_ASSERT(zgodna, Format(przenoszenie ? u"Błąd przenoszenia w %s.%s:\rpróba przeniesienia obiektu typu %s z %s"
                                          : u"Błąd dopisywania w %s.%s:\rpróba dopisania obiektu typu %s z %s",
                             {NazwaKlasy(), operacja, typ, dane->NazwaKlasy()}));
}

bool TListaObiektow::PrzeniesDane(TListaBazowa* dane, bool zachowajPojemnosc, int gdzie) {
    // Negative positions are rejected here; the base method would otherwise clamp them to 0.
    JX_ASSERT(gdzie >= 0, Format(u"Błąd przenoszenia w %s.%s:\rbłędny indeks = %d", {NazwaKlasy(), u"PrzeniesDane", gdzie}));
    if (dane)
        SprawdzZrodloDopisania(dane, u"PrzeniesDane", true);
    return TListaBazowa::PrzeniesDane(dane, zachowajPojemnosc, gdzie);
}

void TListaObiektow::PrzepnijLubKopiuj(TListaObiektow* dane) {
    JX_ASSERT(dane, Format(u"Błąd kopiowania w %s:\rbrak danych do skopiowania", {NazwaKlasy()}));
    if (dane == this)
        return;
    // With the same item type the entries are moved (this list is emptied but keeps its capacity,
    // the source gives up its capacity); otherwise they are copied through KopiujDane.
    if (dane->TypObiektowListy() == TypObiektowListy()) {
        SkrocListe(0, true);
        PrzeniesDane(dane, false, INT_MAX);
    } else {
        KopiujDane(dane, nullptr);
    }
}

void TListaObiektow::SprawdzListeDoKopii(const TListaObiektow* pole, bool zgodneKlasy) const {
    JX_ASSERT(pole, Format(u"Błąd kopiowania w %s:\rbrak danych do skopiowania", {NazwaKlasy()}));
    JX_ASSERT(pole->JestKlasy(&TListaObiektow::Klasa()),
              Format(u"Błąd kopiowania w %s:\rźródło danych jest typu %s", {NazwaKlasy(), pole->NazwaKlasy()}));
    TKlasaObiektu moj = TypObiektowListy(), inny = pole->TypObiektowListy();
    String nm = moj ? moj->NazwaKlasy() : String(u"?"), ni = inny ? inny->NazwaKlasy() : String(u"?");
    // Both item types must derive from TObiekt; the loops that follow cast each item to TObiekt
    // based on this check.
    JX_ASSERT(moj && inny && moj->DziedziczyPo(&TObiekt::Klasa()) && inny->DziedziczyPo(&TObiekt::Klasa()),
              Format(u"Błąd kopiowania w %s:\rtyp %s lub %s nie dziedziczy po TObiekt", {NazwaKlasy(), nm, ni}));
    // Matching by class is optional: KopiujDaneKlas passes false because copying only chosen
    // classes doesn't need the two item types to be related.
    if (zgodneKlasy)
        JX_ASSERT(moj->DziedziczyPo(inny) || inny->DziedziczyPo(moj),
                  Format(u"Błąd kopiowania w %s:\rniezgodne typy danych %s i %s", {NazwaKlasy(), nm, ni}));
}

void TListaObiektow::KopiujDanePol(const TListaObiektow* pole, const TListaWartosci& ktorePola, bool zerujPozostale) {
    if (pole == this)
        return;
    SprawdzListeDoKopii(pole, true);
    // After this both lists have the same count, so item i of each can be paired.
    WyrownajDoListy(pole, false);
    for (int i = 0; i < GetIleObiektow(); ++i) {
        TObiekt* cel = static_cast<TObiekt*>(GetObiekty(i));
        if (zerujPozostale)
            cel->ZerujDaneOprocz(ktorePola);
        cel->KopiujDanePol(static_cast<const TObiekt*>(pole->GetObiekty(i)), ktorePola, tkpZawsze);
    }
}

void TListaObiektow::KopiujDaneOprocz(const TListaObiektow* pole, const TListaWartosci& pominPola) {
    if (pole == this)
        return;
    SprawdzListeDoKopii(pole, true);
    WyrownajDoListy(pole, false);
    for (int i = 0; i < GetIleObiektow(); ++i)
        static_cast<TObiekt*>(GetObiekty(i))
            ->KopiujDaneOprocz(static_cast<const TObiekt*>(pole->GetObiekty(i)), pominPola, tkpZawsze);
}

void TListaObiektow::KopiujDaneKlas(const TListaObiektow* pole, const std::vector<TKlasaTObiekt>& ktoreKlasy,
                                    bool zerujPozostale) {
    if (pole == this)
        return;
    SprawdzListeDoKopii(pole, false);
    WyrownajDoListy(pole, false);
    for (int i = 0; i < GetIleObiektow(); ++i) {
        TObiekt* cel = static_cast<TObiekt*>(GetObiekty(i));
        if (zerujPozostale)
            cel->ZerujDane();
        cel->KopiujDaneKlas(static_cast<const TObiekt*>(pole->GetObiekty(i)), ktoreKlasy);
    }
}
