#include <gtest/gtest.h>

#include <memory>

#include "KlasyOpisane.h"
#include "KlasyTestowe.h"
#include "Pomoc.h"
#include "PorownanieTekstow.h"
#include "PorownanieWartosci.h"
#include "TKopierDanych.h"
#include "TPoleBoolean.h"
#include "TPoleString.h"
#include "TPoleWskObiektu.h"
#include "TPorownywaczDanych.h"
#include "Wyjatki.h"

TEST(Porownania, TextsByLocale) {
    EXPECT_EQ(PorownajTeksty(u"abc", u"ABC", rlRozmLiterNiewazny, 0), 0);
    EXPECT_GT(PorownajTeksty(u"abc", u"ABC", rlRozmLiterWazny, 0), 0);
    EXPECT_GT(PorownajTeksty(u"ą", u"z", rlRozmLiterNiewazny, 0), 0); // by code point
    EXPECT_NE(PorownajTeksty(u"ą", u"Ą", rlRozmLiterNiewazny, 4096), 0); // only a..z raised
    EXPECT_LT(PorownajTeksty(u"ab", u"abc", rlRozmLiterNiewazny, 0), 0);
    // A character 128..255 counts as the code page 1250 character of that byte (0xB9 is ą).
    EXPECT_EQ(PorownajTeksty(u"\u00B9", u"ą", rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajTeksty(u"abc", u"ABC", rlRozmLiterNiewazny, 127), 0);
    EXPECT_EQ(PorownajTeksty8("abc", "ABC", rlRozmLiterNiewazny), 0);
    EXPECT_LT(PorownajTeksty8("ABC", "abc", rlRozmLiterWazny), 0);
}

TEST(Porownania, FeaturesByTheirKind) {
    EXPECT_EQ(PorownajWariantZCecha(TWariant(static_cast<int32_t>(5)), 5, rlRozmLiterWazny, 0), 0);
    EXPECT_LT(PorownajWariantZCecha(TWariant(false), true, rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajWariantZCecha(TWariant(u"Abc"), u"aBC", rlRozmLiterNiewazny, 4096), 0);
    EXPECT_EQ(PorownajWariantZCecha(TWariant(), 0, rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajWariantZCecha(TWariant(), u"", rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(PorownajWariantZCecha(TWariant(), false, rlRozmLiterWazny, 0), 0);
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
    EXPECT_EQ(a.Porownaj(&b, nullptr), -1);
    TPorownywaczDanych wazne(nullptr, rpWszystkiePola, rlRozmLiterWazny, 0, tprRefJakoWskazn);
    EXPECT_EQ(a.Porownaj(&b, &wazne), 1);
    TPoleBoolean l;
    try {
        a.Porownaj(&l, nullptr);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message().find(u"Błąd porównania w TPoleString.Porownaj:\rporównywane dane są typu TPoleBoolean"), 0u);
    }
    try {
        a.Porownaj(nullptr, nullptr);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message().find(u"Błąd porównania w TPoleString.Porownaj:\rbrak danych do porównania"), 0u);
    }
    EXPECT_TRUE(TPoleString().MaDefWartosc());
    EXPECT_FALSE(a.MaDefWartosc());
}

TEST(Porownania, PointerFieldsCopyAndAreRepointedByTheCopier) {
    TTestowy x, kopiaX;
    TPoleWskObiektu zrodlo, cel;
    zrodlo.UstawWartosc(&x);
    TKopierDanych kopier;
    kopier.KopiowanoDane(&x, &kopiaX);
    cel.KopiujDane(&zrodlo, &kopier);
    EXPECT_EQ(cel.Wartosc(), &x);
    kopier.PrzepnijReferencje();
    EXPECT_EQ(cel.Wartosc(), &kopiaX);
    TPoleString s;
    EXPECT_THROW(s.KopiujDane(&zrodlo, nullptr), EAssertionFailed);
    TPorownywaczDanych ignoruj(nullptr, rpWszystkiePola, rlRozmLiterWazny, 0, tprIgnorujRef);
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
        z.SetMaWartosc(p.nr, true);
        EXPECT_EQ(z.Porownaj(&pusty, nullptr), p.wynik) << p.nr;
        EXPECT_EQ(pusty.Porownaj(&z, nullptr), -p.wynik) << p.nr;
    }
    TDaneOpisane bajty, pusty;
    bajty.GetPola(TDaneOpisane::Tekst8);
    bajty.SetMaWartosc(TDaneOpisane::Tekst8, true);
    EXPECT_EQ(bajty.Porownaj(&pusty, nullptr), 1);
}
