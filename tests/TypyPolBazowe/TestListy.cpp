/*
 * Tests the list containers: how capacity grows and shrinks, and how typed lists create elements
 * and check their class. Other tests check that an element has only one owner list at a time, and
 * that searching, enumerating and bulk removal work from either end. Element lists
 * (`TListaTestowych`) and pointer lists (`TListaWskObiektow`) are used side by side. That shows
 * that removing from a pointer list leaves the objects alive, while element lists are their
 * elements' owners. Most tests fill a list with `DodajElement`, then check counts, texts or
 * parents.
 */
#include <gtest/gtest.h>

#include <memory>

#include "JXFunkcje/Wyjatki.h"
#include "KlasyTestowe.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

// Records every capacity the list reaches while 140 elements are added one at a time.
TEST(Listy, CapacityGrowsInTheStatedSteps) {
    TListaTestowych l;
    std::vector<int> pojemnosci;
    for (int i = 0; i < 140; ++i) {
        int przed = l.PojemnoscListy();
        l.DodajElement();
        if (l.PojemnoscListy() != przed)
            pojemnosci.push_back(l.PojemnoscListy());
    }
    // First 4, then 8, then steps of 16 up to 136, and a step of 17 to 153.
    EXPECT_EQ(pojemnosci, (std::vector<int>{4, 8, 24, 40, 56, 72, 88, 104, 120, 136, 153}));
}

TEST(Listy, RemovalShrinksOnlyWhenAQuarterOfALargeCapacityIsFree) {
    TListaTestowych l;
    for (int i = 0; i < 16; ++i)
        l.DodajElement();
    l.SetPojemnoscListy(64);
    TListaTestowych zachowana;
    for (int i = 0; i < 16; ++i)
        zachowana.DodajElement();
    zachowana.SetPojemnoscListy(64);

    // With 16 elements and capacity 64, removing one leaves 15, and the capacity shrinks to 16.
    l.UsunObiekt(0, true);
    EXPECT_EQ(l.GetIleObiektow(), 15);
    EXPECT_EQ(l.PojemnoscListy(), 16);
    // With the third argument true, the capacity stays at 64.
    zachowana.UsunObiekt(0, true, true);
    EXPECT_EQ(zachowana.PojemnoscListy(), 64);
    // A capacity below the 15 elements held fails an assertion and leaves the capacity at 16.
    EXPECT_THROW(l.SetPojemnoscListy(14), EAssertionFailed);
    EXPECT_EQ(l.PojemnoscListy(), 16);
    // Index 15 equals the count, so nothing is removed and the call returns null.
    EXPECT_EQ(l.UsunObiekt(15, true), nullptr);
    EXPECT_EQ(l.GetIleObiektow(), 15);
}

TEST(Listy, TypedListMakesElementsAndRefusesOtherClasses) {
    TListaTestowych l;
    TTestowy* e = l.DodajElement();
    EXPECT_EQ(e->Rodzic(), &l);
    EXPECT_EQ(e->NazwaKlasy(), u"TTestowy");
    auto pochodny = std::make_unique<TTestowyPochodny>();
    try {
        // A typed list refuses a derived class. The message starts with the list's class, the
        // method and the refused class.
        l.DodajObiekt(pochodny.get());
        FAIL();
    } catch (const EAssertionFailed& b) {
        EXPECT_EQ(b.Message().find(u"TListaTestowych.DodajObiekt: błędna klasa TTestowyPochodny ("), 0u);
    }
    EXPECT_EQ(l.GetIleObiektow(), 1);
}

TEST(Listy, InsertionClampsAndOwnershipFollowsTheElement) {
    TListaTestowych a, b;
    for (const Char* t : {u"1", u"2", u"3"})
        a.DodajElement()->SetTekstPola(TTestowy::Tekst, t);
    auto* nowy = new TTestowy();
    nowy->SetTekstPola(TTestowy::Tekst, u"0");
    // A negative position is clamped to 0, so the new element goes first.
    a.DodajObiekt(nowy, -5);
    EXPECT_EQ(a.Element(0), nowy);
    // Moves the entry at index 3 ("3") out of the four in `a`. `a` keeps 3 entries and `b` becomes
    // the element's parent.
    b.PrzeniesZListy(&a, 3);
    EXPECT_EQ(a.GetIleObiektow(), 3);
    EXPECT_EQ(b.Element(0)->GetTekstPola(TTestowy::Tekst), u"3");
    EXPECT_EQ(b.Element(0)->Rodzic(), &b);
    // An element still held by its list cannot be added to another.
    EXPECT_THROW(b.DodajObiekt(a.Element(0)), EAssertionFailed);
    // Removing with `false` hands the element back without freeing it and clears its parent. Only
    // then can another list take it.
    TTestowy* wyjety = static_cast<TTestowy*>(a.UsunObiekt(0, false));
    EXPECT_EQ(wyjety->Rodzic(), nullptr);
    b.DodajObiekt(wyjety, 0);
    std::vector<String> teksty;
    for (TTestowy* t : b)
        teksty.push_back(t->GetTekstPola(TTestowy::Tekst));
    EXPECT_EQ(teksty, (std::vector<String>{u"0", u"3"}));
    // Shortening to 1 also cuts the capacity to 1.
    b.SkrocListe(1);
    EXPECT_EQ(b.GetIleObiektow(), 1);
    EXPECT_EQ(b.PojemnoscListy(), 1);
}

TEST(Listy, EnumeratorsAndSearchFromTheEnd) {
    TListaWskObiektow l;
    TTestowy x, y;
    l.DodajObiekt(&x);
    l.DodajObiekt(&y);
    l.DodajObiekt(&x);
    // The search runs from the end, so it finds the later of the two `x` entries, at index 2.
    EXPECT_EQ(l.ZnajdzObiekt(&x), 2);
    TEnumListaBazowa e(&l);
    int ile = 0;
    while (e.MoveNext())
        ++ile;
    EXPECT_EQ(ile, 3);
    TEnumListaBazowaOdKonca k(&l);
    ASSERT_TRUE(k.MoveNext());
    EXPECT_EQ(k.GetCurrent(), &x);
    // A null entry inserted at index 1 is dropped again by `UsunObiektyNil`, so the count returns
    // to 3.
    l.DodajObiekt(nullptr, 1);
    l.UsunObiektyNil();
    EXPECT_EQ(l.GetIleObiektow(), 3);
    // Returns the removed entry itself.
    EXPECT_EQ(l.UsunTenObiekt(&y, false), &y);
    EXPECT_EQ(l.GetIleObiektow(), 2);
    // A pointer list frees nothing: x and y live on.
}

TEST(Listy, RemovingSeveralEntriesAtOnce) {
    auto Lista = [](std::initializer_list<const Char*> teksty) {
        auto l = std::make_unique<TListaTestowych>();
        for (const Char* t : teksty)
            l->DodajElement()->SetTekstPola(TTestowy::Tekst, t);
        return l;
    };
    auto Teksty = [](const TListaTestowych& l) {
        std::vector<String> v;
        for (TTestowy* e : l)
            v.push_back(e->GetTekstPola(TTestowy::Tekst));
        return v;
    };
    auto a = Lista({u"x", u"y", u"x", u"z"});
    // Case is ignored, so "X" removes both "x" entries and the call returns true.
    EXPECT_TRUE(a->UsunObiekty({TTestowy::Tekst}, {u"X"}, rlRozmLiterNiewazny));
    EXPECT_EQ(Teksty(*a), (std::vector<String>{u"y", u"z"}));
    // Nothing matches any more, so the call returns false.
    EXPECT_FALSE(a->UsunObiekty({TTestowy::Tekst}, {u"x"}));
    auto b = Lista({u"x", u"y", u"x", u"z"});
    // Removes every entry that does not match, which leaves both "x".
    EXPECT_TRUE(b->UsunObiektyOprocz({TTestowy::Tekst}, {u"x"}));
    EXPECT_EQ(Teksty(*b), (std::vector<String>{u"x", u"x"}));
    auto c = Lista({u"1", u"2", u"3", u"4"});
    // Removes the entries for which the function returns true: "3" and "4" sort after "2".
    EXPECT_TRUE(c->UsunObiektyWgFun([](const TObiektBazowy* o) {
        return static_cast<const TTestowy*>(o)->GetTekstPola(TTestowy::Tekst) > u"2";
    }));
    EXPECT_EQ(Teksty(*c), (std::vector<String>{u"1", u"2"}));
    // A test that raises midway leaves every entry where it was.
    EXPECT_THROW(c->UsunObiekty({TTestowy::Tekst}, {TWartoscOznaczona::Wskazanie(c.get())}),
                 JXException);
    EXPECT_EQ(c->GetIleObiektow(), 2);

    // The entries another list holds; a pointer list frees nothing.
    auto d = Lista({u"p", u"q", u"r"});
    TListaWskObiektow wybrane;
    wybrane.DodajObiekt(d->GetObiekty(2));
    wybrane.DodajObiekt(d->GetObiekty(0));
    TListaWskObiektow wskazania;
    wskazania.DopiszDane(d.get());
    // Removes the two entries that `wybrane` holds from the pointer list. `d`'s elements are not
    // freed, so it still has 3.
    EXPECT_TRUE(wskazania.UsunTeObiekty(&wybrane));
    EXPECT_EQ(wskazania.GetIleObiektow(), 1);
    EXPECT_EQ(d->GetIleObiektow(), 3);
    // Removing from the owning list drops "p" and "r".
    EXPECT_TRUE(d->UsunTeObiekty(&wybrane));
    EXPECT_EQ(Teksty(*d), (std::vector<String>{u"q"}));
    // A list given itself as the set to remove ends up empty.
    EXPECT_TRUE(d->UsunTeObiekty(d.get()));
    EXPECT_TRUE(d->ListaPusta());
}

TEST(Listy, FromTheEndTheCurrentEntryMayBeRemoved) {
    TListaTestowych l;
    for (const Char* t : {u"a", u"b", u"c", u"d"})
        l.DodajElement()->SetTekstPola(TTestowy::Tekst, t);
    String kolejnosc;
    // Walks from the end, removing "d" and "b" as it meets them. Every element is still visited
    // once, in the order "dcba".
    for (TObiektBazowy* o : l.ListaOdKonca()) {
        String t = static_cast<TTestowy*>(o)->GetTekstPola(TTestowy::Tekst);
        kolejnosc += t;
        if (t == u"b" || t == u"d")
            l.UsunTenObiekt(o, true);
    }
    EXPECT_EQ(kolejnosc, u"dcba");
    EXPECT_EQ(l.GetIleObiektow(), 2);
    // A fresh reverse walk starts at the new last entry, "c".
    TEnumListaBazowaOdKonca e = l.ListaOdKonca().GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(static_cast<TTestowy*>(e.GetCurrent())->GetTekstPola(TTestowy::Tekst), u"c");
}

TEST(Listy, SearchesWithoutThePlaceFound) {
    TListaTestowych l;
    for (const Char* t : {u"b", u"d"})
        l.DodajElement()->SetTekstPola(TTestowy::Tekst, t);
    EXPECT_TRUE(l.JestObiekt({TTestowy::Tekst}, {u"d"}));
    // The list holds a single "d", and this call returns true for it.
    EXPECT_TRUE(l.JestInnyObiekt({TTestowy::Tekst}, {u"d"}));
    EXPECT_TRUE(l.JestTakiObiekt(l.GetObiekty(1)));
    // The test function receives an index, and index 1 exists.
    EXPECT_TRUE(l.JestObiektWgFun(TTestIndeksu([](int i) { return i == 1; })));
    // No entry is null, so the function never returns true.
    EXPECT_FALSE(l.JestObiektWgFun(TTestObiektu([](const TObiektBazowy* o) { return !o; })));
    bool dodano = true;
    // "b" is already there, so the flag is set to false and nothing is added.
    l.DodajObiektGdyBrak({TTestowy::Tekst}, {u"b"}, dodano);
    EXPECT_FALSE(dodano);
    int g = -1;
    // "c" goes in between "b" and "d", and the integer receives its position, 1.
    l.DodajObiektGdyBrak({TTestowy::Tekst}, {u"c"}, g);
    EXPECT_EQ(g, 1);
    l.DodajObiektGdyBrak({TTestowy::Tekst}, {u"a"});
    EXPECT_EQ(l.GetIleObiektow(), 4);
    // "d" exists, so the existing entry at index 3 is returned and nothing new is added.
    EXPECT_EQ(l.DopiszObiektGdyBrak({TTestowy::Tekst}, {u"d"}), l.GetObiekty(3));
    // Sorting by one direction with letter case counting: capitals first.
    l.Element(3)->SetTekstPola(TTestowy::Tekst, u"Z");
    // The list is now a, b, c, Z. Ascending order with case counting puts "Z" first.
    EXPECT_TRUE(l.PosortujWgPol({TTestowy::Tekst}, rsRosnaco, LocaleDomyslny));
    EXPECT_EQ(l.Element(0)->GetTekstPola(TTestowy::Tekst), u"Z");
    // Descending with 0 gives c, b, a, Z, so "c" comes first.
    EXPECT_TRUE(l.PosortujWgPol({TTestowy::Tekst}, rsMalejaco, 0));
    EXPECT_EQ(l.Element(0)->GetTekstPola(TTestowy::Tekst), u"c");
}
