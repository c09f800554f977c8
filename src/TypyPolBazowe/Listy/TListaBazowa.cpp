/*
 * Keeps a list's entries in a raw array of object pointers, with a count and a capacity.
 * Insertions and removals shift entries with memmove. Every capacity change goes through
 * UstawPojemnosc, which copies only the first count entries. Bulk removals decide first and
 * compact afterwards, and free entries only when the list owns them. Path lookups and child names
 * use bracketed indexes.
 */
#include "TypyPolBazowe/Listy/TListaBazowa.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Obiekty/PodzialSciezki.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

JX_OPIS_KLASY(TListaBazowa, TMetaListy, u"TListaBazowa", &TObiektBazowy::Klasa(), nullptr);

TListaBazowa::~TListaBazowa() noexcept(false) {
    ZakonczZycie();
    delete[] FObiekty;
}

TObiektBazowy* TListaBazowa::GetObiekty(int nr) const {
    return (nr >= 0 && nr < FIleObiektow) ? FObiekty[nr] : nullptr;
}

// Callers must keep the new capacity at least the count, because the first count entries are
// copied into the new array. Capacity 0 leaves no array, which the range check in GetObiekty
// covers.
void TListaBazowa::UstawPojemnosc(int pojemnosc) {
    if (pojemnosc == FPojemnosc)
        return;
    TObiektBazowy** nowe = pojemnosc > 0 ? new TObiektBazowy*[static_cast<size_t>(pojemnosc)] : nullptr;
    if (nowe && FIleObiektow > 0)
        std::memcpy(nowe, FObiekty, sizeof(TObiektBazowy*) * static_cast<size_t>(FIleObiektow));
    delete[] FObiekty;
    FObiekty = nowe;
    FPojemnosc = pojemnosc;
}

void TListaBazowa::SetPojemnoscListy(int pojemnosc) {
    JX_ASSERT(pojemnosc >= FIleObiektow, u"Błąd zmiany pojemności listy");
    UstawPojemnosc(pojemnosc);
}

// Capacity 0 grows to 4, then 8, 24, 40, ... 136, then by an eighth.
void TListaBazowa::PowiekszListe() {
    // After 136 the step is 17, giving 153.
    int przyrost = FPojemnosc < 8 ? 4 : (FPojemnosc <= 128 ? 16 : FPojemnosc / 8);
    UstawPojemnosc(FPojemnosc + przyrost);
}

TObiektBazowy* TListaBazowa::WstawWpis(TObiektBazowy* nowy, int gdzie) {
    // The list grows before the index is clamped, so a full list always has room. For example,
    // with 3 entries and gdzie 1, entries 1..2 move up to 2..3.
    if (FIleObiektow == FPojemnosc)
        PowiekszListe();
    gdzie = std::clamp(gdzie, 0, FIleObiektow);
    if (gdzie < FIleObiektow)
        std::memmove(FObiekty + gdzie + 1, FObiekty + gdzie,
                     sizeof(TObiektBazowy*) * static_cast<size_t>(FIleObiektow - gdzie));
    FObiekty[gdzie] = nowy;
    ++FIleObiektow;
    return nowy;
}

TObiektBazowy* TListaBazowa::DodajObiekt(TObiektBazowy* nowy, int gdzie) { return WstawWpis(nowy, gdzie); }

TObiektBazowy* TListaBazowa::DopiszObiekt(TObiektBazowy* nowy, int gdzie) { return DodajObiekt(nowy, gdzie); }

// There is no range check here; nr must lie within the list, which UsunObiekt checks.
TObiektBazowy* TListaBazowa::WyjmijWpis(int nr, bool zachowajPojemnosc) {
    TObiektBazowy* o = FObiekty[nr];
    --FIleObiektow;
    if (nr < FIleObiektow)
        std::memmove(FObiekty + nr, FObiekty + nr + 1,
                     sizeof(TObiektBazowy*) * static_cast<size_t>(FIleObiektow - nr));
    if (!zachowajPojemnosc)
        ZmniejszPojemnosc();
    return o;
}

void TListaBazowa::ZmniejszPojemnosc() {
    // Shrinks only above 32 and with more than a quarter spare. For example, capacity 40 and count
    // 20 shrinks to 20 + 20/8 = 22.
    if (FPojemnosc > 32 && FPojemnosc - FIleObiektow > FPojemnosc / 4)
        UstawPojemnosc(FIleObiektow + FIleObiektow / 8);
}

TObiektBazowy* TListaBazowa::UsunObiekt(int nr, bool zwolnij, bool zachowajPojemnosc) {
    if (nr < 0 || nr >= FIleObiektow)
        return nullptr;
    TObiektBazowy* o = WyjmijWpis(nr, zachowajPojemnosc);
    if (zwolnij) {
        ZwolnijPole(o);
        return nullptr;
    }
    return o;
}

TObiektBazowy* TListaBazowa::UsunTenObiekt(TObiektBazowy* obiekt, bool zwolnij) {
    int nr = ZnajdzObiekt(obiekt);
    return nr < 0 ? nullptr : UsunObiekt(nr, zwolnij, false);
}

int TListaBazowa::ZnajdzObiekt(const TObiektBazowy* obiekt) const {
    for (int i = FIleObiektow - 1; i >= 0; --i)
        if (FObiekty[i] == obiekt)
            return i;
    return -1;
}

void TListaBazowa::SkrocListe(int nowyRozmiar, bool zachowajPojemnosc) {
    if (nowyRozmiar < 0)
        nowyRozmiar = 0;
    // The count is cut before UstawPojemnosc, which copies count entries. A size larger than the
    // count leaves the entries alone and only sets the capacity.
    if (nowyRozmiar < FIleObiektow)
        FIleObiektow = nowyRozmiar;
    if (!zachowajPojemnosc)
        UstawPojemnosc(nowyRozmiar);
}

void TListaBazowa::UsunObiektyNil(bool zachowajPojemnosc) {
    int j = 0;
    for (int i = 0; i < FIleObiektow; ++i)
        if (FObiekty[i])
            FObiekty[j++] = FObiekty[i];
    // Compacts in place and keeps the order. The count drops before any shrink, for the same
    // copying reason.
    FIleObiektow = j;
    if (!zachowajPojemnosc)
        UstawPojemnosc(FIleObiektow);
}

bool TListaBazowa::UsunWybrane(const std::function<bool(const TObiektBazowy*)>& usun) {
    // Decided first, so that a test that raises leaves the list as it was.
    std::vector<bool> wybrane(static_cast<size_t>(FIleObiektow));
    bool jakies = false;
    // Nil entries are never offered to the test, so they always stay.
    for (int i = 0; i < FIleObiektow; ++i)
        if (FObiekty[i] && usun(FObiekty[i]))
            jakies = wybrane[static_cast<size_t>(i)] = true;
    if (!jakies)
        return false;
    std::vector<TObiektBazowy*> usuniete;
    int j = 0;
    for (int i = 0; i < FIleObiektow; ++i) {
        if (wybrane[static_cast<size_t>(i)])
            usuniete.push_back(FObiekty[i]);
        else
            FObiekty[j++] = FObiekty[i];
    }
    FIleObiektow = j;
    ZmniejszPojemnosc();
    // Removed entries are freed only after the array is compacted and the count is set, and only
    // when PosiadaObiekty answers true. A non-owning list just drops them.
    if (PosiadaObiekty())
        for (TObiektBazowy* o : usuniete)
            ZwolnijPole(o);
    return true;
}

bool TListaBazowa::UsunObiekty(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                               TRozmiarLiter rozmLiter) {
    return UsunWybrane([&](const TObiektBazowy* o) {
        return o->JakoTObiekt() && o->JakoTObiekt()->MaCechy(jakiePola, jakieWartosci, rozmLiter);
    });
}

bool TListaBazowa::UsunObiektyOprocz(const TListaWartosci& jakiePola,
                                     const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter) {
    return UsunWybrane([&](const TObiektBazowy* o) {
        return !(o->JakoTObiekt() &&
                 o->JakoTObiekt()->MaCechy(jakiePola, jakieWartosci, rozmLiter));
    });
}

bool TListaBazowa::UsunTeObiekty(const TListaBazowa* obiekty) {
    if (!obiekty || obiekty->ListaPusta())
        return false;
    std::unordered_set<const TObiektBazowy*> te(obiekty->begin(), obiekty->end());
    return UsunWybrane([&](const TObiektBazowy* o) { return te.count(o) > 0; });
}

bool TListaBazowa::UsunObiektyWgFun(const TTestObiektu& test) {
    // An empty function is asserted against, not treated as selecting nothing.
    JX_ASSERT(static_cast<bool>(test), u"brak funkcji wyboru");
    return UsunWybrane([&](const TObiektBazowy* o) { return test(o); });
}

bool TListaBazowa::PrzytnijPolaWgRozm() {
    bool zmiana = false;
    // The |= keeps every element processed. A non-owning list reports no change.
    if (PosiadaObiekty())
        for (TObiektBazowy* o : *this)
            if (o)
                zmiana |= o->PrzytnijPolaWgRozm();
    return zmiana;
}

bool TListaBazowa::TrymujPolaTekstowe() {
    bool zmiana = false;
    if (PosiadaObiekty())
        for (TObiektBazowy* o : *this)
            if (o)
                zmiana |= o->TrymujPolaTekstowe();
    return zmiana;
}

void TListaBazowa::UsunZnakiSterujZPol() {
    if (PosiadaObiekty())
        for (TObiektBazowy* o : *this)
            if (o)
                o->UsunZnakiSterujZPol();
}

String TListaBazowa::OpisTekstowy() const {
    String opis;
    for (const TObiektBazowy* o : *this) {
        String tekst = o ? o->OpisTekstowy() : String();
        // Nil entries and empty descriptions are skipped, so "a", "", "b" gives "a; b".
        if (tekst.empty())
            continue;
        if (!opis.empty())
            opis += u"; ";
        opis += tekst;
    }
    return opis;
}

void TListaBazowa::PrzeniesZListy(TListaBazowa* lista, int nr, int gdzie) {
    // The entry is taken out of the other list without being freed. A nil entry or an index
    // outside that list adds nothing here.
    TObiektBazowy* o = lista->UsunObiekt(nr, false, false);
    if (o)
        DodajObiekt(o, gdzie);
}

void TListaBazowa::ZerujDane() {
    // The count drops first, so UstawPojemnosc(0) copies nothing. In this base the entries are
    // dropped, not freed.
    FIleObiektow = 0;
    UstawPojemnosc(0);
}

// Field -1 stands for the list as a whole. It has a value when the list has entries; marking it as
// without a value empties the list, and marking it as with a value does nothing.
bool TListaBazowa::MaWartoscPola(NrPola nr) const { return nr == -1 && FIleObiektow > 0; }

void TListaBazowa::UstawMaWartosc(NrPola nr, bool ma) {
    if (nr == -1 && !ma)
        ZerujDane();
}

TObiektBazowy* TListaBazowa::ObiektIPole(StringView sciezka, NrPola& nrPola, bool tworz) {
    // nrPola is set to -1 first, so a path that ends at an element answers that element with no
    // field number. A path that does not start with '[' is resolved as an ordinary object path.
    nrPola = -1;
    if (sciezka.empty() || sciezka[0] != u'[')
        return TObiektBazowy::ObiektIPole(sciezka, nrPola, tworz);
    int nr;
    StringView reszta;
    if (!PodzielIndeks(sciezka, nr, reszta))
        return nullptr;
    // An index outside the list gives nil through GetObiekty, which ends the lookup.
    TObiektBazowy* element = GetObiekty(nr);
    if (!element)
        return nullptr;
    if (reszta.empty())
        return element;
    return element->ObiektIPole(reszta, nrPola, tworz);
}

String TListaBazowa::NazwaPotomka(const TObiektBazowy* potomek) const {
    int nr = ZnajdzObiekt(potomek);
    // With duplicates, the name uses the last position, because ZnajdzObiekt searches from the
    // end. An object that is not in the list gets an empty name.
    return nr < 0 ? String() : Format(u"[%d]", {nr});
}

bool TEnumListaBazowa::MoveNext() {
    // The count is read on each step, so entries added during the walk are reached.
    if (FKtory < FLista->GetIleObiektow() - 1) {
        ++FKtory;
        return true;
    }
    return false;
}
