/*
 * Tests how objects and lists copy, append and move data between each other. Every test builds its
 * own `TTestowy` records or lists, runs a copy or move, and checks what the target and the source
 * hold afterwards. The tests cover pointer fields that get re-pointed and fields that get cleared.
 * They also cover copy modes, clones, moves that hand field objects to a new owner, and lists
 * appended to themselves. The `Teksty` helper turns a list into its `Tekst` values so that whole
 * lists can be compared in one assertion.
 */
#include <gtest/gtest.h>

#include <memory>

#include "JXFunkcje/Wyjatki.h"
#include "KlasyTestowe.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {
// Reads each element's `Tekst` field in list order, so two lists compare equal only when their
// order matches too.
std::vector<String> Teksty(const TListaTestowych& l) {
    std::vector<String> v;
    for (TTestowy* e : l)
        v.push_back(e->GetTekstPola(TTestowy::Tekst));
    return v;
}
} // namespace

// The `Wsk` field of `a` points at `a`'s own sub-object. After the copy, `b` holds its own
// sub-object, and `b`'s `Wsk` points at that one rather than back into `a`.
TEST(Kopiowanie, WholeCopyRepointsPointersIntoTheCopiedStructure) {
    TTestowy a;
    a.SetTekstPola(TTestowy::Tekst, u"a");
    a.GetPod()->SetTekstPola(TTestowy::Tekst, u"pod");
    a.SetObiektPola(TTestowy::Wsk, a.GetPod());
    TTestowy b;
    b.KopiujDane(&a, nullptr);
    EXPECT_EQ(b.GetTekstPola(TTestowy::Tekst), u"a");
    EXPECT_EQ(b.GetPod()->GetTekstPola(TTestowy::Tekst), u"pod");
    EXPECT_NE(b.GetPod(), a.GetPod());
    EXPECT_EQ(b.GetObiektPola(TTestowy::Wsk), b.GetPod());
    // A result of 0 from `Porownaj` means the copy and its source compare equal field by field.
    EXPECT_EQ(b.Porownaj(&a, nullptr), 0);
}

// A whole copy makes the target match the source exactly. The flag set only in `dlugi` loses its
// value, and its one-element list ends up empty.
TEST(Kopiowanie, FieldsBeyondTheSourceAreCleared) {
    TTestowy krotki, dlugi;
    krotki.SetTekstPola(TTestowy::Tekst, u"k");
    dlugi.SetLogicznePola(TTestowy::Flaga, true);
    dlugi.GetLista()->DodajElement();
    dlugi.KopiujDane(&krotki, nullptr);
    EXPECT_EQ(dlugi.GetTekstPola(TTestowy::Tekst), u"k");
    EXPECT_FALSE(dlugi.GetMaWartosc(TTestowy::Flaga));
    EXPECT_EQ(dlugi.GetLista()->GetIleObiektow(), 0);
}

TEST(Kopiowanie, FieldWiseCopyModes) {
    TTestowy z;
    z.SetTekstPola(TTestowy::Tekst, u"nowy");
    auto cel = [] {
        auto c = std::make_unique<TTestowy>();
        c->SetTekstPola(TTestowy::Tekst, u"stary");
        c->SetLogicznePola(TTestowy::Flaga, true);
        return c;
    };
    auto c1 = cel();
    // `tkpGdyCelPusty` copies only into empty target fields, so the target's "stary" survives.
    c1->KopiujDanePol(&z, {TTestowy::Tekst, TTestowy::Flaga}, tkpGdyCelPusty);
    EXPECT_EQ(c1->GetTekstPola(TTestowy::Tekst), u"stary");
    auto c2 = cel();
    // `tkpGdyZrodloNiepuste` copies only fields the source has a value in. `Tekst` becomes "nowy",
    // but the target's flag stays set because the source's flag is empty.
    c2->KopiujDanePol(&z, {TTestowy::Tekst, TTestowy::Flaga}, tkpGdyZrodloNiepuste);
    EXPECT_EQ(c2->GetTekstPola(TTestowy::Tekst), u"nowy");
    EXPECT_TRUE(c2->GetMaWartosc(TTestowy::Flaga));
    auto c3 = cel();
    // `tkpZawsze` copies even empty source fields, so the flag loses its value.
    c3->KopiujDanePol(&z, {TTestowy::Tekst, TTestowy::Flaga}, tkpZawsze);
    EXPECT_FALSE(c3->GetMaWartosc(TTestowy::Flaga));
    auto c4 = cel();
    // The field named "tekst" is excluded, so it keeps "stary". Every other field is copied, and
    // that clears the flag.
    c4->KopiujDaneOprocz(&z, {u"tekst"}, tkpZawsze);
    EXPECT_EQ(c4->GetTekstPola(TTestowy::Tekst), u"stary");
    EXPECT_FALSE(c4->GetMaWartosc(TTestowy::Flaga));
    try {
        // A dotted sub-field name is refused with a `JXException` that quotes the name.
        c4->KopiujDaneOprocz(&z, {u"Pod.Tekst"}, tkpZawsze);
        FAIL();
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"KDO: Błędne podpole = \"Pod.Tekst\"");
    }
    TPoleString obce;
    // A null source fails an assertion.
    EXPECT_THROW(c4->KopiujDanePol(nullptr, {0}, tkpZawsze), EAssertionFailed);
}

TEST(Kopiowanie, CloneAndAncestorCopy) {
    TTestowyPochodny p;
    p.SetTekstPola(TTestowy::Tekst, u"t");
    p.SetTekstPola(6, u"dodatkowe");
    // The clone keeps the derived class, so field 6, which only `TTestowyPochodny` has, comes
    // along with it.
    std::unique_ptr<TObiekt> klon(p.KlonujObiekt(false));
    EXPECT_EQ(klon->NazwaKlasy(), u"TTestowyPochodny");
    EXPECT_EQ(klon->GetTekstPola(6), u"dodatkowe");
    TTestowy przodek;
    // A base-class object takes from a derived source the fields they share.
    przodek.KopiujDanePrzodkow(&p, nullptr);
    EXPECT_EQ(przodek.GetTekstPola(TTestowy::Tekst), u"t");
}

TEST(Kopiowanie, ListsCopyAppendAndMove) {
    TListaTestowych a, b;
    for (const Char* t : {u"1", u"2", u"3"})
        a.DodajElement()->SetTekstPola(TTestowy::Tekst, t);
    // DopiszObiekt appends a copy and leaves the original with its owner.
    TObiektBazowy* kopia = b.DopiszObiekt(a.GetObiekty(0));
    EXPECT_NE(kopia, a.GetObiekty(0));
    EXPECT_EQ(a.GetObiekty(0)->Rodzic(), &a);
    EXPECT_THROW(b.DopiszObiekt(nullptr), EAssertionFailed);
    // KopiujDane of a list brings it to the source's length with every record copied.
    b.KopiujDane(&a, nullptr);
    EXPECT_EQ(Teksty(b), Teksty(a));
    // Appending `a` to `b`, which already holds three copies, gives 3 + 3 = 6 entries and leaves
    // `a` with its 3.
    EXPECT_TRUE(b.DopiszDane(&a));
    EXPECT_EQ(b.GetIleObiektow(), 6);
    EXPECT_EQ(a.GetIleObiektow(), 3);
    TListaTestowych c;
    // Moving leaves the source empty, and each moved element's parent becomes the new list.
    EXPECT_TRUE(c.PrzeniesDane(&a));
    EXPECT_EQ(a.GetIleObiektow(), 0);
    EXPECT_EQ(c.GetObiekty(0)->Rodzic(), &c);
    TListaTestowych d;
    TListaTestowych dwaRowne;
    dwaRowne.DodajElement()->SetTekstPola(TTestowy::Tekst, u"r");
    dwaRowne.DodajElement()->SetTekstPola(TTestowy::Tekst, u"r");
    // With no fields named, the two equal records count as one, so only one is added.
    EXPECT_TRUE(d.DopiszObiektyGdyBrak(&dwaRowne, {}));
    EXPECT_EQ(d.GetIleObiektow(), 1);
    // Only the record whose `Tekst` is "2" moves. It goes to the end of `d`, and "1" and "3" stay
    // in order in `c`.
    EXPECT_TRUE(d.PrzeniesObiektyOCechach(&c, {TTestowy::Tekst}, {u"2"}));
    EXPECT_EQ(Teksty(d), (std::vector<String>{u"r", u"2"}));
    EXPECT_EQ(Teksty(c), (std::vector<String>{u"1", u"3"}));
    // Same element class: the elements move over.
    TObiektBazowy* pierwszy = c.GetObiekty(0);
    d.PrzepnijLubKopiuj(&c);
    EXPECT_EQ(d.GetObiekty(0), pierwszy);
    EXPECT_EQ(c.GetIleObiektow(), 0);
    TListaWskObiektow w;
    // Brings `w` to `d`'s count of 2. The test checks that the entry at index 1 is null.
    w.WyrownajDoListy(&d);
    EXPECT_EQ(w.GetIleObiektow(), 2);
    EXPECT_EQ(w.GetObiekty(1), nullptr);
}

TEST(Kopiowanie, MovingFieldObjectsBetweenObjects) {
    TTestowy z, c;
    z.SetTekstPola(TTestowy::Tekst, u"przeniesiony");
    TPole* pole = z.GetPola(TTestowy::Tekst);
    TTestowy* pod = z.GetPod();
    // With -1 and -1, the field objects themselves move to `c`: the same `Tekst` field and the
    // same sub-object, which is re-parented to `c`. `z` is left without a `Tekst` field.
    c.PrzepnijLubKopiuj(&z, -1, -1);
    EXPECT_EQ(c.GetPola(TTestowy::Tekst), pole);
    EXPECT_EQ(c.GetPod(), pod);
    EXPECT_EQ(pod->Rodzic(), &c);
    EXPECT_EQ(z.IstniejacePole(TTestowy::Tekst), nullptr);
    try {
        // An index of -2 names no source field, and the error message lists the class, the source
        // and both indexes.
        c.PrzepnijLubKopiuj(&z, -2, 0);
        FAIL();
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"Błędne parametry TTestowy.PrzepnijLubKopiuj (TTestowy,-2,0) - pole źródłowe nie istnieje");
    }
}

// Given the list itself, the appending copies read the count once: the list doubles and the
// call ends; a copy onto itself keeps what has the values.
TEST(Kopiowanie, AppendingAListToItself) {
    TListaTestowych a;
    for (const Char* t : {u"1", u"2", u"1"})
        a.DodajElement()->SetTekstPola(TTestowy::Tekst, t);
    EXPECT_TRUE(a.DopiszDane(&a));
    EXPECT_EQ(Teksty(a), (std::vector<String>{u"1", u"2", u"1", u"1", u"2", u"1"}));
    // The six entries hold two "2"s, so 6 + 2 = 8.
    EXPECT_TRUE(a.DopiszObiektyOCechach(&a, {TTestowy::Tekst}, {u"2"}));
    EXPECT_EQ(a.GetIleObiektow(), 8);
    // Of those eight, four are not "2" (the four "1"s), so 8 + 4 = 12.
    EXPECT_TRUE(a.DopiszObiektyOprocz(&a, {TTestowy::Tekst}, {u"2"}));
    EXPECT_EQ(a.GetIleObiektow(), 8 + 4);
    // Copying onto itself keeps only the four entries whose `Tekst` is "2".
    EXPECT_TRUE(a.KopiujObiektyOCechach(&a, {TTestowy::Tekst}, {u"2"}));
    EXPECT_EQ(Teksty(a), (std::vector<String>(4, u"2")));

    TListaWskObiektow w;
    TTestowy x;
    w.DodajObiekt(&x);
    // A pointer list appended to itself gains a second entry pointing at the same `x`.
    EXPECT_TRUE(w.DopiszDane(&w));
    EXPECT_EQ(w.GetIleObiektow(), 2);
    EXPECT_EQ(w.GetObiekty(1), &x);
}

// A source of another class is refused before the list is emptied.
TEST(Kopiowanie, CopyByFeaturesChecksTheSourceFirst) {
    TListaTestowych a;
    a.DodajElement()->SetTekstPola(TTestowy::Tekst, u"zostaje");
    TListaWskObiektow obca;
    // The class check fails, and the one element is still in `a`.
    EXPECT_THROW(a.KopiujObiektyOCechach(&obca, {}, {}), EAssertionFailed);
    EXPECT_EQ(Teksty(a), (std::vector<String>{u"zostaje"}));
}
