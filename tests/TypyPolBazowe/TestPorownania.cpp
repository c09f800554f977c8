/*
 * Checks how values and fields compare. PorownajTeksty and PorownajTeksty8 are checked with and
 * without case and across locales, and PorownajWariantZCecha compares a variant with a tagged
 * value. Field Porownaj refuses other kinds. A pointer field copies its target as is, and a
 * TKopierDanych repoints it later. Zero values count as no value in some field kinds. References
 * can also be compared as paths from each side's root.
 */
#include <gtest/gtest.h>

#include <memory>

#include "JXFunkcje/Wyjatki.h"
#include "KlasyOpisane.h"
#include "KlasyTestowe.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"
#include "TypyPolBazowe/Listy/PorownanieWartosci.h"
#include "TypyPolBazowe/Listy/TKopierDanych.h"
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

TEST(Porownania, TextsByLocale) {
    // Locale 0 compares by code point and 4096 folds only a..z, so ą and Ą stay different. A
    // prefix comes before the longer text.
    EXPECT_EQ(PorownajTeksty(u"abc", u"ABC", rlRozmLiterNiewazny, 0), 0);
    EXPECT_GT(PorownajTeksty(u"abc", u"ABC", rlRozmLiterWazny, 0), 0);
    EXPECT_GT(PorownajTeksty(u"ą", u"z", rlRozmLiterNiewazny, 0), 0); // by code point
    EXPECT_NE(PorownajTeksty(u"ą", u"Ą", rlRozmLiterNiewazny, 4096), 0); // only a..z raised
    EXPECT_LT(PorownajTeksty(u"ab", u"abc", rlRozmLiterNiewazny, 0), 0);
    // A character 128..255 counts as the code page 1250 character of that byte (0xB9 is ą).
    EXPECT_EQ(PorownajTeksty(u"\u00B9", u"ą", rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajTeksty(u"abc", u"ABC", rlRozmLiterNiewazny, 127), 0);
    // The 8-bit forms follow the same case rules: 'A' (65) sorts before 'a' (97).
    EXPECT_EQ(PorownajTeksty8("abc", "ABC", rlRozmLiterNiewazny), 0);
    EXPECT_LT(PorownajTeksty8("ABC", "abc", rlRozmLiterWazny), 0);
}

TEST(Porownania, FeaturesByTheirKind) {
    // Equal numbers, booleans with false before true, and texts by the case rule and locale given.
    EXPECT_EQ(PorownajWariantZCecha(TWariant(static_cast<int32_t>(5)), 5, rlRozmLiterWazny, 0), 0);
    EXPECT_LT(PorownajWariantZCecha(TWariant(false), true, rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajWariantZCecha(TWariant(u"Abc"), u"aBC", rlRozmLiterNiewazny, 4096), 0);
    // An empty variant equals zero, the empty text and false alike.
    EXPECT_EQ(PorownajWariantZCecha(TWariant(), 0, rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajWariantZCecha(TWariant(), u"", rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajWariantZCecha(TWariant(), false, rlRozmLiterWazny, 0), 0);
    // A class kind has no comparison, and the error names its kind.
    TWartoscOznaczona klasa;
    klasa.Rodzaj = vtClass;
    try {
        PorownajWariantZCecha(TWariant(), klasa, rlRozmLiterWazny, 0);
        FAIL();
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"błędny typ parametru: 8");
    }
}

TEST(Porownania, FieldsCompareOnlyWithTheirOwnKind) {
    TPoleString a, b;
    a.Wartosc = u"abc";
    b.Wartosc = u"ABD";
    // With no comparer case is ignored, so c < d gives -1. With case counting, 'a' > 'A' decides
    // first and gives 1.
    EXPECT_EQ(a.Porownaj(&b, nullptr), -1);
    TPorownywaczDanych wazne(nullptr, rpWszystkiePola, rlRozmLiterWazny, 0, tprRefJakoWskazn);
    EXPECT_EQ(a.Porownaj(&b, &wazne), 1);
    TPoleBoolean l;
    try {
        a.Porownaj(&l, nullptr);
        FAIL();
    } catch (const EAssertionFailed& e) {
        // The message must start with the method and the other field's class.
        EXPECT_EQ(e.Message().find(u"Błąd porównania w TPoleString.Porownaj:\rporównywane dane są typu TPoleBoolean"), 0u);
    }
    try {
        a.Porownaj(nullptr, nullptr);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message().find(u"Błąd porównania w TPoleString.Porownaj:\rbrak danych do porównania"), 0u);
    }
    // A fresh string has its default value; "abc" does not.
    EXPECT_TRUE(TPoleString().MaDefWartosc());
    EXPECT_FALSE(a.MaDefWartosc());
}

TEST(Porownania, PointerFieldsCopyAndAreRepointedByTheCopier) {
    TTestowy x, kopiaX;
    TPoleWskObiektu zrodlo, cel;
    zrodlo.UstawWartosc(&x);
    TKopierDanych kopier;
    // The mapping x → kopiaX is recorded first. The copy still points at x, and only
    // PrzepnijReferencje moves every recorded pointer to its copy.
    kopier.KopiowanoDane(&x, &kopiaX);
    cel.KopiujDane(&zrodlo, &kopier);
    EXPECT_EQ(cel.Wartosc(), &x);
    kopier.PrzepnijReferencje();
    EXPECT_EQ(cel.Wartosc(), &kopiaX);
    TPoleString s;
    // A pointer field cannot be copied into a string field.
    EXPECT_THROW(s.KopiujDane(&zrodlo, nullptr), EAssertionFailed);
    TPorownywaczDanych ignoruj(nullptr, rpWszystkiePola, rlRozmLiterWazny, 0, tprIgnorujRef);
    // tprIgnorujRef makes pointer fields equal even though they now point at different objects.
    EXPECT_EQ(zrodlo.Porownaj(&cel, &ignoruj), 0);
}

// A field that holds the zero value of its kind compares equal to one without a value; the
// kinds without a zero value (Word, date, time, raw bytes) hold more than nothing.
TEST(Porownania, OnlyTheNamedFieldClassesHaveAZeroValue) {
    struct Przypadek {
        NrPola nr;
        TWariant zero;
        int wynik;
    };
    const Przypadek przypadki[] = {
        {TDaneOpisane::Licznik, TWariant(int32_t(0)), 0},
        {TDaneOpisane::Bajt, TWariant(int32_t(0)), 0},
        {TDaneOpisane::Aktywny, TWariant(false), 0},
        {TDaneOpisane::Kwota, TWariant(0.0), 0},
        {TDaneOpisane::Chwila, TWariant::Data(0), 0},
        {TDaneOpisane::Slowo, TWariant(int32_t(0)), 1},
        {TDaneOpisane::Dzien, TWariant::Data(0), 1},
        {TDaneOpisane::Godzina, TWariant::Data(0), 1},
    };
    for (const auto& p : przypadki) {
        TDaneOpisane z, pusty;
        z.GetPola(p.nr)->SetJakoVariant(p.zero);
        // The zero is marked as a value, so the field holds a real 0 and not just nothing.
        z.SetMaWartosc(p.nr, true);
        EXPECT_EQ(z.Porownaj(&pusty, nullptr), p.wynik) << p.nr;
        // The result is antisymmetric: swapping the sides flips its sign.
        EXPECT_EQ(pusty.Porownaj(&z, nullptr), -p.wynik) << p.nr;
    }
    TDaneOpisane bajty, pusty;
    bajty.GetPola(TDaneOpisane::Tekst8);
    bajty.SetMaWartosc(TDaneOpisane::Tekst8, true);
    // An empty byte string marked as set still counts as more than no value.
    EXPECT_EQ(bajty.Porownaj(&pusty, nullptr), 1);
}

// References compared as paths: each target's path from its own side's root, so that two
// elements at different places of a list, each pointing at its own sub-object, are equal.
TEST(Porownania, ReferencesAsPathsFromTheComparedRoots) {
    TListaTestowych l;
    for (int i = 0; i < 3; ++i) {
        TTestowy* e = l.DodajElement();
        // Each element refers to its own sub-object, a path that is the same from each element.
        e->SetRefPola(TTestowy::Ref, e->GetPod());
    }
    TTestowy* a = l.Element(0);
    TTestowy* b = l.Element(2);
    // The comparer is rooted at b. Each side's reference is turned into a path from its own root
    // before comparing.
    TPorownywaczDanych sciezki(b, rpWszystkiePola, rlRozmLiterWazny, 0, tprRefJakoSciezki);
    EXPECT_EQ(a->Porownaj(b, &sciezki), 0);
    // Another place below the root is another path.
    l.Element(1)->SetRefPola(TTestowy::Ref, l.Element(1)->GetPod()->GetPod());
    EXPECT_NE(l.Element(1)->Porownaj(a, &sciezki), 0);
    int gdzie;
    // The search from the end hits element 2 first, and element 2 is b, which equals a by path.
    EXPECT_TRUE(l.JestTakiObiekt(a, gdzie, rwOdKonca, INT_MAX, &sciezki));
    EXPECT_EQ(gdzie, 2);
    EXPECT_EQ(sciezki.ObiektCo, nullptr); // the roots last only for a comparison
    // ObiektZCzym keeps the b given at construction.
    EXPECT_EQ(sciezki.ObiektZCzym, b);
}

// A pointer to nothing comes before a pointer to something, in every mode but ignoring.
TEST(Porownania, ANilReferenceBeforeAnother) {
    TTestowy x;
    TPoleWskObiektu nic, cos;
    cos.UstawWartosc(&x);
    for (TTrybPorownRef tryb : {tprRefJakoWskazn, tprRefJakoSciezki}) {
        TPorownywaczDanych p(nullptr, rpWszystkiePola, rlRozmLiterWazny, 0, tryb);
        // Both pointer and path modes put the nil first and match nil with nil.
        EXPECT_EQ(nic.Porownaj(&cos, &p), -1) << tryb;
        EXPECT_EQ(cos.Porownaj(&nic, &p), 1) << tryb;
        EXPECT_EQ(nic.Porownaj(&nic, &p), 0) << tryb;
    }
    EXPECT_EQ(nic.Porownaj(&cos, nullptr), -1);
    TPorownywaczDanych ignoruj(nullptr, rpWszystkiePola, rlRozmLiterWazny, 0, tprIgnorujRef);
    // Ignoring references, nil and non-nil compare equal.
    EXPECT_EQ(nic.Porownaj(&cos, &ignoruj), 0);
}
