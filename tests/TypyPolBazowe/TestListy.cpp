#include <gtest/gtest.h>

#include <memory>

#include "KlasyTestowe.h"
#include "Pomoc.h"
#include "TListaWskObiektow.h"
#include "TPoleString.h"
#include "Wyjatki.h"

TEST(Listy, CapacityGrowsInTheStatedSteps) {
    TListaTestowych l;
    std::vector<int> pojemnosci;
    for (int i = 0; i < 140; ++i) {
        int przed = l.PojemnoscListy();
        l.DodajElement();
        if (l.PojemnoscListy() != przed)
            pojemnosci.push_back(l.PojemnoscListy());
    }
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

    l.UsunObiekt(0, true);
    EXPECT_EQ(l.GetIleObiektow(), 15);
    EXPECT_EQ(l.PojemnoscListy(), 16);
    zachowana.UsunObiekt(0, true, true);
    EXPECT_EQ(zachowana.PojemnoscListy(), 64);
    EXPECT_THROW(l.SetPojemnoscListy(14), EAssertionFailed);
    EXPECT_EQ(l.PojemnoscListy(), 16);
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
    a.DodajObiekt(nowy, -5);
    EXPECT_EQ(a.Element(0), nowy);
    b.PrzeniesZListy(&a, 3);
    EXPECT_EQ(a.GetIleObiektow(), 3);
    EXPECT_EQ(b.Element(0)->GetTekstPola(TTestowy::Tekst), u"3");
    EXPECT_EQ(b.Element(0)->Rodzic(), &b);
    // An element still held by its list cannot be added to another.
    EXPECT_THROW(b.DodajObiekt(a.Element(0)), EAssertionFailed);
    TTestowy* wyjety = static_cast<TTestowy*>(a.UsunObiekt(0, false));
    EXPECT_EQ(wyjety->Rodzic(), nullptr);
    b.DodajObiekt(wyjety, 0);
    std::vector<String> teksty;
    for (TTestowy* t : b)
        teksty.push_back(t->GetTekstPola(TTestowy::Tekst));
    EXPECT_EQ(teksty, (std::vector<String>{u"0", u"3"}));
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
    EXPECT_EQ(l.ZnajdzObiekt(&x), 2);
    TEnumListaBazowa e(&l);
    int ile = 0;
    while (e.MoveNext())
        ++ile;
    EXPECT_EQ(ile, 3);
    TEnumListaBazowaOdKonca k(&l);
    ASSERT_TRUE(k.MoveNext());
    EXPECT_EQ(k.GetCurrent(), &x);
    l.DodajObiekt(nullptr, 1);
    l.UsunObiektyNil();
    EXPECT_EQ(l.GetIleObiektow(), 3);
    EXPECT_EQ(l.UsunTenObiekt(&y, false), &y);
    EXPECT_EQ(l.GetIleObiektow(), 2);
    // A pointer list frees nothing: x and y live on.
}
