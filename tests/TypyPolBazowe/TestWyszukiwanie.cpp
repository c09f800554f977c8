/*
 * Exercises field-based matching, comparison, lookup, de-duplication, sorting and sorted insertion
 * on TTestowy records and their lists. Wypelnij fills a TListaTestowych with records whose text
 * field is set or left without value, and Teksty reads that field back in list order.
 * Single-object tests call MaCechy and PorownajCechy with parallel lists of keys (index, name or
 * dotted path) and feature values. The list tests rely on the same comparison inside JestObiekt,
 * UsunDuplikaty, PosortujWgPol, WyszukajWgPol and DodajObiektGdyBrak. The halving searches need a
 * list already sorted by the searched field, so those tests fill it in rising order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "JXFunkcje/Wyjatki.h"
#include "KlasyTestowe.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {
// A list of records whose text field holds the given texts (nullptr: no value).
void Wypelnij(TListaTestowych& l, std::initializer_list<const Char*> teksty) {
    // A nullptr entry still adds a record but leaves its text field unset, so one list can mix
    // records with and without a value.
    for (const Char* t : teksty) {
        TTestowy* e = l.DodajElement();
        if (t)
            e->SetTekstPola(TTestowy::Tekst, t);
    }
}

std::vector<String> Teksty(const TListaTestowych& l) {
    std::vector<String> v;
    // The vector keeps the list's order, so one comparison checks both which texts are left and
    // where they stand.
    for (TTestowy* e : l)
        v.push_back(e->GetTekstPola(TTestowy::Tekst));
    return v;
}
} // namespace

TEST(Wyszukiwanie, FieldTestsOfOneObject) {
    TTestowy o;
    // Empty key and value lists ask for nothing, so the object matches.
    EXPECT_TRUE(o.MaCechy({}, {}, rlRozmLiterWazny));
    // A fresh object matches the empty text and false: fields never set compare like their zero
    // values.
    EXPECT_TRUE(o.MaCechy({TTestowy::Tekst, TTestowy::Flaga}, {u"", false}, rlRozmLiterWazny));
    // An integer zero against the unset text field matches as well.
    EXPECT_TRUE(o.MaCechy({TTestowy::Tekst}, {0}, rlRozmLiterWazny));
    o.SetTekstPola(TTestowy::Tekst, u"Velmora");
    // Velmora against VELMORA is equal once case is ignored and unequal when case counts.
    EXPECT_TRUE(o.MaCechy({TTestowy::Tekst}, {u"VELMORA"}, rlRozmLiterNiewazny));
    EXPECT_FALSE(o.MaCechy({TTestowy::Tekst}, {u"VELMORA"}, rlRozmLiterWazny));
    // An 8-bit text feature is compared with the wide field in the same way.
    EXPECT_TRUE(o.MaCechy({TTestowy::Tekst}, {TWartoscOznaczona::Tekst8Bit("VELMORA")}, rlRozmLiterNiewazny));
    o.GetPod()->SetLogicznePola(TTestowy::Flaga, true);
    // The dotted path steps into the sub-object returned by GetPod before reading Flaga.
    EXPECT_TRUE(o.MaCechy({u"Pod.Flaga"}, {true}, rlRozmLiterWazny));
    // The result has the sign of field against feature: Velmora comes before Zeta, so it is
    // negative.
    EXPECT_LT(o.PorownajCechy({TTestowy::Tekst}, {u"Zeta"}, rlRozmLiterNiewazny, 0), 0);
    EXPECT_EQ(o.PorownajCechy({u"Pod.Flaga"}, {true}, rlRozmLiterWazny, 0), 0);
    // A path cannot go on past a text field, and the error names the whole path.
    try {
        o.MaCechy({u"Tekst.Dalej"}, {u"x"}, rlRozmLiterWazny);
        FAIL();
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"PMC: Błędny typ pola Tekst.Dalej");
    }
    // A key that is neither an index nor a path is refused before any field is read.
    try {
        o.MaCechy({1.5}, {u"x"}, rlRozmLiterWazny);
        FAIL();
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"OMC: Błędny typ indeksu");
    }
}

TEST(Wyszukiwanie, SearchingFromTheEndFindsTheLastMatchIgnoringCase) {
    TListaTestowych l;
    Wypelnij(l, {u"jan", u"Ewa", u"JAN", u"ola"});
    int gdzie;
    // By default the search runs from the end. In jan, Ewa, JAN, ola the last case-blind match of
    // Jan is JAN at 2, while from the start it is jan at 0.
    EXPECT_TRUE(l.JestObiekt({TTestowy::Tekst}, {u"Jan"}, gdzie, rlRozmLiterNiewazny));
    EXPECT_EQ(gdzie, 2);
    EXPECT_TRUE(l.JestObiekt({TTestowy::Tekst}, {u"Jan"}, gdzie, rlRozmLiterNiewazny, rwOdPoczatku));
    EXPECT_EQ(gdzie, 0);
    // On a miss, gdzie is left one step past the searched range: -1 from the end, the count 4 from
    // the start.
    EXPECT_FALSE(l.JestObiekt({TTestowy::Tekst}, {u"Jan"}, gdzie, rlRozmLiterWazny));
    EXPECT_EQ(gdzie, -1);
    EXPECT_FALSE(l.JestObiekt({TTestowy::Tekst}, {u"x"}, gdzie, rlRozmLiterWazny, rwOdPoczatku));
    EXPECT_EQ(gdzie, 4);
    EXPECT_TRUE(l.JestInnyObiekt({TTestowy::Tekst}, {u"ola"}, gdzie));
    EXPECT_EQ(gdzie, 2);
}

TEST(Wyszukiwanie, DuplicatesByFieldsKeepTheFirstOfEachGroup) {
    TListaTestowych l;
    Wypelnij(l, {u"A", u"B", u"a", u"b"});
    // Ignoring case, a and b equal A and B, so the later two go; true means the list changed.
    EXPECT_TRUE(l.UsunDuplikaty({TTestowy::Tekst}, rlRozmLiterNiewazny));
    EXPECT_EQ(Teksty(l), (std::vector<String>{u"A", u"B"}));
    // Only a to z are raised: Polish capitals are other letters.
    TListaTestowych p;
    Wypelnij(p, {u"ąb", u"ĄB"});
    // Nothing is removed, so the call returns false and both records stay.
    EXPECT_FALSE(p.UsunDuplikaty({TTestowy::Tekst}, rlRozmLiterNiewazny));
    EXPECT_EQ(p.GetIleObiektow(), 2);
    // Whole-object comparison when no keys are given.
    TListaTestowych c;
    Wypelnij(c, {u"x", u"y", u"x"});
    // With no keys, whole objects are compared and the second x is dropped.
    EXPECT_TRUE(c.UsunDuplikaty({}, rlRozmLiterWazny));
    EXPECT_EQ(Teksty(c), (std::vector<String>{u"x", u"y"}));
}

// A list that its elements record among their references: a dropped duplicate forgets it.
TEST(Wyszukiwanie, ADroppedDuplicateForgetsTheList) {
    // The list does not own its objects: a, b and c live on the stack, and each records the list
    // through DodajRef.
    TListaWskObiektow l;
    TTestowy a, b, c;
    a.SetTekstPola(TTestowy::Tekst, u"x");
    b.SetTekstPola(TTestowy::Tekst, u"x");
    c.SetTekstPola(TTestowy::Tekst, u"y");
    for (TTestowy* o : {&a, &b, &c}) {
        l.DodajObiekt(o);
        o->DodajRef(&l);
    }
    // b is the later of the two x records, so it is the one removed, and its record of the list
    // goes with it.
    EXPECT_TRUE(l.UsunDuplikatyObiektow({TTestowy::Tekst}, false, true));
    EXPECT_EQ(l.GetIleObiektow(), 2);
    EXPECT_FALSE(b.MaRefOd(&l));
    EXPECT_TRUE(a.MaRefOd(&l));
    EXPECT_TRUE(c.MaRefOd(&l));
    // The kept objects still record l, so their references are taken back before the stack objects
    // end.
    a.UsunRef(&l);
    c.UsunRef(&l);
}

TEST(Wyszukiwanie, SortingByFields) {
    TListaTestowych l;
    Wypelnij(l, {u"b", u"d", u"a", u"c"});
    // b, d, a, c sorted falling gives d, c, b, a; true means the order changed.
    EXPECT_TRUE(l.PosortujWgPol({TTestowy::Tekst}, rlRozmLiterWazny, rsMalejaco));
    EXPECT_EQ(Teksty(l), (std::vector<String>{u"d", u"c", u"b", u"a"}));
    EXPECT_TRUE(l.ListaMaPosortowanie({TTestowy::Tekst}, {rsMalejaco}));
    EXPECT_FALSE(l.ListaMaPosortowanie({TTestowy::Tekst}, {rsRosnaco}));
    EXPECT_TRUE(l.PosortujWgPol({TTestowy::Tekst}, rlRozmLiterWazny, rsRosnaco));
    EXPECT_FALSE(l.PosortujWgPol({TTestowy::Tekst}, rlRozmLiterWazny, rsRosnaco)); // already rising
    // Keys beyond the given directions take the last one.
    TListaTestowych d;
    for (auto [t, f] : {std::pair{u"a", 0}, {u"a", 1}, {u"b", 0}}) {
        TTestowy* e = d.DodajElement();
        e->SetTekstPola(TTestowy::Tekst, t);
        e->SetLogicznePola(TTestowy::Flaga, f);
    }
    // This overload takes the directions before the case rule. The single direction given covers
    // both keys, so b comes first, and of the two a records the one with the flag set comes first.
    d.PosortujWgPol({TTestowy::Tekst, TTestowy::Flaga}, {rsMalejaco}, rlRozmLiterWazny);
    EXPECT_EQ(Teksty(d), (std::vector<String>{u"b", u"a", u"a"}));
    EXPECT_TRUE(d.Element(1)->GetLogicznePola(TTestowy::Flaga));
    // No value sorts with the zero value.
    TListaTestowych z;
    Wypelnij(z, {u"b", nullptr, u"a"});
    // Element 1 was added without a value and is then given the empty text, which sorts before a
    // and b.
    z.Element(1)->SetTekstPola(TTestowy::Tekst, u"");
    z.PosortujWgPol({TTestowy::Tekst}, rlRozmLiterWazny, rsRosnaco);
    EXPECT_EQ(Teksty(z), (std::vector<String>{u"", u"a", u"b"}));
    TListaTestowych jeden;
    Wypelnij(jeden, {u"x"});
    // A single element counts as sorted under any directions, even none, and sorting it moves
    // nothing.
    EXPECT_TRUE(jeden.ListaMaPosortowanie({TTestowy::Tekst}, {}));
    EXPECT_FALSE(jeden.PosortujWgPol({TTestowy::Tekst}, rlRozmLiterWazny, rsRosnaco));
}

TEST(Wyszukiwanie, HalvingSearchesAndSortedInsertion) {
    TListaTestowych l;
    Wypelnij(l, {u"b", u"d", u"d", u"f"});
    int g, k;
    // Of the two d records the first, at 1, is reported.
    EXPECT_TRUE(l.WyszukajWgPol({TTestowy::Tekst}, {u"d"}, g));
    EXPECT_EQ(g, 1);
    // A miss leaves g where the value would be inserted: a before b at 0, z after everything at 4,
    // e between d and f at 3.
    EXPECT_FALSE(l.WyszukajWgPol({TTestowy::Tekst}, {u"a"}, g));
    EXPECT_EQ(g, 0);
    EXPECT_FALSE(l.WyszukajWgPol({TTestowy::Tekst}, {u"z"}, g));
    EXPECT_EQ(g, 4);
    EXPECT_FALSE(l.WyszukajWgPol({TTestowy::Tekst}, {u"e"}, g));
    EXPECT_EQ(g, 3);
    // WyszukajZakres gives the first and last index of the run of equal records, here 1 and 2.
    EXPECT_TRUE(l.WyszukajZakres({TTestowy::Tekst}, {u"d"}, g, k));
    EXPECT_EQ(g, 1);
    EXPECT_EQ(k, 2);
    // Compares the texts of field 0 of both objects and returns the sign given by compare.
    TFunPorownania wgTekstu = [](const TObiektBazowy* a, const TObiektBazowy* b) {
        return static_cast<const TTestowy*>(a)->GetTekstPola(0).compare(static_cast<const TTestowy*>(b)->GetTekstPola(0));
    };
    TTestowy wzor;
    wzor.SetTekstPola(TTestowy::Tekst, u"d");
    EXPECT_TRUE(l.WyszukajWgFun(&wzor, wgTekstu, g));
    EXPECT_EQ(g, 1); // the first of equal entries
    // A null comparison function fails an assertion and is never called.
    EXPECT_THROW(l.WyszukajWgFun(&wzor, nullptr, g), EAssertionFailed);

    bool dodano = true;
    // d is already present, so nothing is added and the first d, at 1, is returned.
    TObiektBazowy* jest = l.DodajObiektGdyBrak({TTestowy::Tekst}, {u"d"}, g, dodano);
    EXPECT_FALSE(dodano);
    EXPECT_EQ(jest, l.GetObiekty(1));
    // c is missing and goes in at 3, keeping the order; a then goes in at 0.
    l.DodajObiektGdyBrak({TTestowy::Tekst}, {u"c"}, g, dodano);
    EXPECT_TRUE(dodano);
    l.DodajObiektGdyBrak({TTestowy::Tekst}, {u"a"}, g, dodano);
    EXPECT_EQ(Teksty(l), (std::vector<String>{u"a", u"b", u"c", u"d", u"d", u"f"}));
}

TEST(Wyszukiwanie, AddingWhenMissing) {
    TListaTestowych l;
    Wypelnij(l, {u"x"});
    auto nowy = std::make_unique<TTestowy>();
    nowy->SetTekstPola(TTestowy::Tekst, u"X");
    // Ignoring case, X finds x, so the existing element 0 is returned and nowy is not taken into
    // the list.
    EXPECT_EQ(l.DopiszObiektGdyBrak(nowy.get(), {TTestowy::Tekst}, rlRozmLiterNiewazny), l.GetObiekty(0));
    EXPECT_EQ(nowy->Rodzic(), nullptr);
    // With case counting there is no match, so a copy of nowy is appended while nowy stays owned
    // by the unique_ptr.
    TObiektBazowy* kopia = l.DopiszObiektGdyBrak(nowy.get(), {TTestowy::Tekst}, rlRozmLiterWazny);
    EXPECT_NE(kopia, nowy.get());
    EXPECT_EQ(Teksty(l), (std::vector<String>{u"x", u"X"}));
    int g;
    // This form builds a record from the keys and values. y is appended at index 2, and the second
    // call finds it there.
    l.DopiszObiektGdyBrak({TTestowy::Tekst}, {u"y"}, g);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(l.DopiszObiektGdyBrak({TTestowy::Tekst}, {u"y"}, g), l.GetObiekty(2));
}

TEST(Wyszukiwanie, OneFieldOverARange) {
    TListaTestowych l;
    // Element 3 has no value, and element 1 holds b between spaces.
    Wypelnij(l, {u"a", u" b ", u"a", nullptr, u"c", u"b"});
    // Values are trimmed and records without a value are skipped, leaving five values a, b, a, c,
    // b; dupIgnore keeps the first of each.
    EXPECT_EQ(l.DajListeWartPola(TTestowy::Tekst, u",", TDuplicates::dupIgnore), u"a,b,c");
    EXPECT_EQ(l.DajListeWartPola(TTestowy::Tekst, u",", TDuplicates::dupAccept), u"a,b,a,c,b");
    // Start 5 and end 1 walk backwards: b, c, nothing, a, b. Ignoring repeats gives b,c,a.
    EXPECT_EQ(l.DajListeWartPola(TTestowy::Tekst, u",", TDuplicates::dupIgnore, rlRozmLiterWazny, true, true, false, 5, 1),
              u"b,c,a");
    EXPECT_EQ(l.DajListeWartPola(TTestowy::Tekst, u",", TDuplicates::dupAccept, rlRozmLiterWazny, true, true, false, 5, 1),
              u"b,c,a,b");
    // The field may be given by name instead of index.
    EXPECT_EQ(l.DajListeWartPola(u"Tekst", u";", TDuplicates::dupIgnore, rlRozmLiterWazny, true, true, true), u"a;b;c");
    // A range lying wholly beyond the six elements yields the empty text.
    EXPECT_EQ(l.DajListeWartPola(TTestowy::Tekst, u",", TDuplicates::dupAccept, rlRozmLiterWazny, true, true, false, 9, 7),
              u"");
    TStringList s;
    // Every element is written, the one without a value included, and each element is kept as its
    // line's object.
    l.WpiszDoStrings(s, TTestowy::Tekst, false, true);
    EXPECT_EQ(s.Count(), 6);
    EXPECT_EQ(s.Objects(4), l.GetObiekty(4));
}

// A feature decides how a field compares: an integer feature compares the field as a number.
TEST(Wyszukiwanie, FieldsCompareWithAFeatureByTheFeaturesKind) {
    // With the text 10, an integer feature compares by number (10 > 9), a text feature by
    // characters (10 < 9), and a float by number (equal).
    TTestowy o;
    o.SetTekstPola(TTestowy::Tekst, u"10");
    EXPECT_GT(o.PorownajCechy({TTestowy::Tekst}, {9}, rlRozmLiterWazny, 0), 0);
    EXPECT_LT(o.PorownajCechy({TTestowy::Tekst}, {u"9"}, rlRozmLiterWazny, 0), 0);
    EXPECT_EQ(o.PorownajCechy({TTestowy::Tekst}, {10.0}, rlRozmLiterWazny, 0), 0);
    EXPECT_TRUE(o.MaCechy({TTestowy::Tekst}, {10}, rlRozmLiterWazny));
    o.SetTekstPola(TTestowy::Tekst, u"010");
    // As a number, 010 equals 10, but as text it does not.
    EXPECT_TRUE(o.MaCechy({TTestowy::Tekst}, {int64_t(10)}, rlRozmLiterWazny));
    EXPECT_FALSE(o.MaCechy({TTestowy::Tekst}, {u"10"}, rlRozmLiterWazny));
    o.SetTekstPola(TTestowy::Tekst, u"abc");
    // A text that is no number cannot be compared with an integer feature and throws.
    EXPECT_THROW(o.PorownajCechy({TTestowy::Tekst}, {9}, rlRozmLiterWazny, 0), Exception);

    // A list kept sorted by that field as numbers is searched and filled as numbers.
    TListaTestowych l;
    // The list 2, 9, 10 is in rising order as numbers, not as text, and the halving search uses
    // the numeric comparison to find 10 at 2.
    Wypelnij(l, {u"2", u"9", u"10"});
    int g;
    EXPECT_TRUE(l.WyszukajWgPol({TTestowy::Tekst}, {10}, g));
    EXPECT_EQ(g, 2);
    bool dodano;
    // 5 falls between 2 and 9, so it is inserted at 1.
    l.DodajObiektGdyBrak({TTestowy::Tekst}, {5}, g, dodano);
    EXPECT_TRUE(dodano);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(Teksty(l), (std::vector<String>{u"2", u"5", u"9", u"10"}));
}

// Tags outside the features' kinds are refused; a plain pointer is no feature, not even a nil
// one against a field without value.
TEST(Wyszukiwanie, TagsThatAreNoFeaturesAreRefused) {
    TTestowy o;
    int x = 0;
    TWartoscOznaczona waluta(int64_t(10000));
    waluta.Rodzaj = vtCurrency;
    // While the field has no value these tags give no match; once it holds text they raise the
    // errors below.
    EXPECT_FALSE(o.MaCechy({TTestowy::Tekst}, {nullptr}, rlRozmLiterWazny));
    EXPECT_FALSE(o.MaCechy({TTestowy::Tekst}, {waluta}, rlRozmLiterWazny));
    o.SetTekstPola(TTestowy::Tekst, u"1");
    struct Przypadek {
        TWartoscOznaczona cecha;
        String blad;
    };
    const Przypadek przypadki[] = {
        {nullptr, u"błędny typ parametru: 5"},
        {TWartoscOznaczona::Wskazanie(&x), u"błędny typ parametru: 5"},
        {waluta, u"błędny typ parametru: 12"},
    };
    // MaCechy and PorownajCechy refuse each tag with the same message.
    for (const auto& p : przypadki) {
        EXPECT_EQ(
            KomunikatBledu([&] { o.MaCechy({TTestowy::Tekst}, {p.cecha}, rlRozmLiterWazny); }),
            p.blad);
        EXPECT_EQ(KomunikatBledu(
                      [&] { o.PorownajCechy({TTestowy::Tekst}, {p.cecha}, rlRozmLiterWazny, 0); }),
                  p.blad);
    }
    EXPECT_EQ(KomunikatBledu([&] {
                  o.PorownajCechy({TTestowy::Tekst}, {TWariant(int32_t(1))}, rlRozmLiterWazny, 0);
              }),
              u"błędny typ parametru: 13");
}

// Paths of field tests go through lists by the element's index.
TEST(Wyszukiwanie, FieldTestsAlongAPathThroughAList) {
    TTestowy o;
    TListaTestowych* lista = o.GetLista();
    lista->DodajElement()->SetTekstPola(TTestowy::Tekst, u"zero");
    lista->DodajElement()->GetPod()->SetTekstPola(TTestowy::Tekst, u"głęboko");
    // The bracketed number selects the list element by index before the rest of the path is read.
    EXPECT_TRUE(o.MaCechy({u"Lista[0].Tekst"}, {u"zero"}, rlRozmLiterWazny));
    EXPECT_FALSE(o.MaCechy({u"Lista[0].Tekst"}, {u"jeden"}, rlRozmLiterWazny));
    EXPECT_TRUE(o.MaCechy({u"Lista[1].Pod.Tekst"}, {u"głęboko"}, rlRozmLiterWazny));
    EXPECT_EQ(o.PorownajCechy({u"Lista[1].Pod.Tekst"}, {u"głęboko"}, rlRozmLiterWazny, 0), 0);
    EXPECT_LT(o.PorownajCechy({u"Lista[0].Tekst"}, {u"zz"}, rlRozmLiterWazny, 0), 0);
    // An element that is not there holds nothing.
    EXPECT_TRUE(o.MaCechy({u"Lista[5].Tekst"}, {u""}, rlRozmLiterWazny));
    // The missing element counts as empty, so it sorts before a.
    EXPECT_LT(o.PorownajCechy({u"Lista[5].Tekst"}, {u"a"}, rlRozmLiterWazny, 0), 0);
}
