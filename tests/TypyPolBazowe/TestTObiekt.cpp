/*
 * Exercises the field-object base through the test class TTestowy and its derivatives. Each test
 * builds its own object and drives it through typed setters, generic text and variant access,
 * paths, bulk writes, cleaning and descriptions. It then checks both the values and the side
 * effects the object reports, such as allocated fields, registrations and change notices. Errors
 * are compared by their exact message through Komunikat, so any change to a message's wording
 * fails these tests. Objects made with new are released with Zwolnij where a test checks that
 * references and parents are cleared; the rest are owned through unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyTestowe.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Obiekty/TObiektTS.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {
// Heap-allocates a default-constructed object so each test owns it and it is destroyed at the end
// of the test's scope.
template <class T> std::unique_ptr<T> Nowy() { return std::make_unique<T>(); }

// Runs f and returns the message of the Exception it throws, or the marker "(nic)" when nothing is
// thrown; an exception of another type passes through and fails the test instead.
template <class F> String Komunikat(F f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(nic)";
}
} // namespace

// Reading an untouched object must not create fields: OstUzywanePole staying -1 shows that every
// getter falls back to an empty default instead of allocating. GetMaWartosc(-1) asks about the
// object as a whole.
TEST(TObiekt, FreshObjectReadsEmptyAndCreatesNothing) {
    auto o = Nowy<TTestowy>();
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"");
    EXPECT_FALSE(o->GetLogicznePola(TTestowy::Flaga));
    EXPECT_EQ(o->GetObiektPola(TTestowy::Wsk), nullptr);
    EXPECT_EQ(o->GetTekstowo(TTestowy::Tekst), u"");
    EXPECT_FALSE(o->GetMaWartosc(-1));
    EXPECT_EQ(o->OstUzywanePole(), -1);
}

// Empty text counts as no value: writing it to an absent field allocates nothing, and writing it
// over "abc" clears the presence flag.
TEST(TObiekt, EmptyTextClearsTheFieldAndCreatesNothing) {
    auto o = Nowy<TTestowy>();
    o->SetTekstPola(TTestowy::Tekst, u"");
    EXPECT_EQ(o->OstUzywanePole(), -1);
    o->SetTekstPola(TTestowy::Tekst, u"abc");
    EXPECT_TRUE(o->GetMaWartosc(TTestowy::Tekst));
    o->SetTekstPola(TTestowy::Tekst, u"");
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"");
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Tekst));
}

// For booleans, false is a real value and shows as "N". A byte other than 0 or 1 is refused with a
// message naming it, and the field keeps the false it held.
TEST(TObiekt, BooleanFalseIsAValueAndOtherBytesAreRefused) {
    auto o = Nowy<TTestowy>();
    o->SetLogicznePola(TTestowy::Flaga, false);
    EXPECT_TRUE(o->GetMaWartosc(TTestowy::Flaga));
    EXPECT_EQ(o->GetTekstowo(TTestowy::Flaga), u"N");
    EXPECT_EQ(Komunikat([&] { o->SetLogicznePola(TTestowy::Flaga, 2); }), u"błędna wartość boolean = 2");
    EXPECT_FALSE(o->GetLogicznePola(TTestowy::Flaga));
}

// OstUzywanePole reports the highest field number allocated. GetPola on Ref (number 3) grows the
// array up to it, while a number the class does not describe (9) throws and leaves the array as it
// was.
TEST(TObiekt, FieldArrayGrowsToTheWrittenNumberAndUndescribedNumbersAreRefused) {
    auto o = Nowy<TTestowy>();
    o->SetTekstowo(TTestowy::Ref, String()); // empty text creates nothing
    EXPECT_EQ(o->OstUzywanePole(), -1);
    o->GetPola(TTestowy::Ref);
    EXPECT_EQ(o->OstUzywanePole(), 3);
    EXPECT_EQ(Komunikat([&] { o->GetPola(9); }), u"TTestowy: Błędny nr pola = 9 w TTestowy");
    EXPECT_EQ(o->OstUzywanePole(), 3);
}

// Asking a boolean field for text is treated as a programming error, so it raises EAssertionFailed
// rather than converting.
TEST(TObiekt, TypedGetterOnAFieldOfAnotherClassIsAnAssertion) {
    auto o = Nowy<TTestowy>();
    o->SetLogicznePola(TTestowy::Flaga, true);
    EXPECT_THROW(o->GetTekstPola(TTestowy::Flaga), EAssertionFailed);
}

// TTestowyPochodny adds field 6 (Dodatkowe), and lookups it does not answer fall through to
// TTestowy. Number -1 names the class itself, while numbers outside the description give empty
// names. Names match without regard to case ("fLAGA" gives 1), and an unknown name gives -1.
TEST(TObiekt, ClassLevelFunctionsFallThroughToTheBase) {
    TKlasaTObiekt k = &TTestowyPochodny::Klasa();
    EXPECT_EQ(k->NazwaPolaNr(-1), u"TestowyPochodny");
    EXPECT_EQ(k->NazwaPolaNr(-2), u"");
    EXPECT_EQ(k->NazwaPolaNr(6), u"Dodatkowe");
    EXPECT_EQ(k->NazwaPolaNr(1), u"Flaga");
    EXPECT_EQ(k->NazwaPolaNr(7), u"");
    EXPECT_EQ(k->NrPolaONazwie(u"fLAGA"), 1);
    EXPECT_EQ(k->NrPolaONazwie(u"brak"), -1);
    EXPECT_EQ(k->AliasXMLPolaNr(0, nullptr), u"Napis");
    EXPECT_EQ(k->AliasXMLPolaNr(1, nullptr), u"Flaga");
    EXPECT_EQ(k->NrPolaOAliasieXML(u"NAPIS", nullptr), 0);
    EXPECT_EQ(k->RozmPolaNr(0), 100);
    EXPECT_EQ(k->RozmPolaNr(-1), 6);
    EXPECT_TRUE(k->DziedziczyPo(&TObiekt::Klasa()));
    EXPECT_FALSE(TTestowy::Klasa().DziedziczyPo(k));
    // Create pairs keys with values: key 6 is given by number and "Tekst" by name, so "x" goes to
    // field 6 and "y" to field 0.
    std::unique_ptr<TObiekt> o(TObiekt::Create(k, {6, u"Tekst"}, {u"x", u"y"}));
    EXPECT_EQ(o->NazwaKlasy(), u"TTestowyPochodny");
    EXPECT_EQ(o->GetTekstPola(6), u"x");
    EXPECT_EQ(o->GetTekstPola(0), u"y");
}

// SetTekstowo parses text by the field's type: "tak" becomes true and "x" is refused with
// EConvertError. SetVariantowo writes a number as its text, and a null variant clears the field.
TEST(TObiekt, GenericTextAndVariantAccess) {
    auto o = Nowy<TTestowy>();
    o->SetTekstowo(TTestowy::Flaga, u"tak");
    EXPECT_TRUE(o->GetLogicznePola(TTestowy::Flaga));
    o->SetVariantowo(TTestowy::Tekst, TWariant(static_cast<int32_t>(42)));
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"42");
    o->SetVariantowo(TTestowy::Tekst, TWariant::Null());
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Tekst));
    EXPECT_THROW(o->SetTekstowo(TTestowy::Flaga, u"x"), EConvertError);
    o->SetTekstowoAnsi(TTestowy::Tekst, "\xBF\xF3\xB3w");
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"żółw");
}

// A counted reference registers the holder with its target. When the target is freed, the holder's
// field reads null. Clearing the field, either with nullptr or through ZerujDane, removes the
// registration, so the target is left with no references.
TEST(TObiekt, CountedReferenceIsClearedWhenTheTargetDies) {
    auto o = Nowy<TTestowy>();
    auto* cel = new TTestowy();
    o->SetRefPola(TTestowy::Ref, cel);
    EXPECT_TRUE(cel->MaJakiesRef());
    EXPECT_EQ(o->GetRefPola(TTestowy::Ref), cel);
    cel->Zwolnij();
    EXPECT_EQ(o->GetRefPola(TTestowy::Ref), nullptr);
    // and the other way: a freed field leaves no registration behind
    auto cel2 = Nowy<TTestowy>();
    o->SetRefPola(TTestowy::Ref, cel2.get());
    o->SetRefPola(TTestowy::Ref, nullptr);
    EXPECT_FALSE(cel2->MaJakiesRef());
    o->SetRefPola(TTestowy::Ref, cel2.get());
    o->ZerujDane();
    EXPECT_FALSE(cel2->MaJakiesRef());
}

// A child built with a parent is registered with it, and freeing the parent must reset the child's
// Rodzic to null rather than leave it pointing at freed memory.
TEST(TObiekt, FreeingAParentClearsItsChildrensParent) {
    auto* rodzic = new TTestowy();
    auto dziecko = std::make_unique<TTestowy>(rodzic);
    EXPECT_EQ(dziecko->Rodzic(), rodzic);
    EXPECT_TRUE(rodzic->MaRefOd(dziecko.get()));
    rodzic->Zwolnij();
    EXPECT_EQ(dziecko->Rodzic(), nullptr);
}

// GetPod creates the sub-object on first read, with o as its parent, but creation alone gives the
// field no value. A value inside the sub-object makes both the field and the whole object report
// one. SetMaWartosc(false) empties the sub-object, and the earlier pointer still reads it. The
// error message carries the full path from the root, TTestowy.Pod.Pod.
TEST(TObiekt, SubObjectsAreCreatedOnFirstReadAndOwned) {
    auto o = Nowy<TTestowy>();
    TTestowy* pod = o->GetPod();
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->Rodzic(), o.get());
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Pod));
    pod->SetTekstPola(TTestowy::Tekst, u"w środku");
    EXPECT_TRUE(o->GetMaWartosc(TTestowy::Pod));
    EXPECT_TRUE(o->GetMaWartosc(-1));
    o->SetMaWartosc(TTestowy::Pod, false); // zeroes the sub-object
    EXPECT_EQ(pod->GetTekstPola(TTestowy::Tekst), u"");
    EXPECT_EQ(Komunikat([&] { pod->GetPod()->GetPola(8); }), u"TTestowy: Błędny nr pola = 8 w TTestowy.Pod.Pod");
}

// ObiektIPole resolves a path to the object holding its last field and sets nr to that field.
// "self" gives the object itself with -1, and "^" gives the parent, which is null at the root. A
// field with no value resolves only when the last argument is true. Names are matched without
// regard to case, and list elements are picked by [n].
TEST(TObiekt, PathsResolveSelfParentFieldsAndListElements) {
    auto o = Nowy<TTestowy>();
    // nr starts at 7 to show that ObiektIPole overwrites it.
    NrPola nr = 7;
    EXPECT_EQ(o->ObiektIPole(u"self", nr, false), o.get());
    EXPECT_EQ(nr, -1);
    EXPECT_EQ(o->ObiektIPole(u"^", nr, false), nullptr);
    EXPECT_EQ(o->ObiektIPole(u"Tekst", nr, false), nullptr); // holds no value yet
    EXPECT_EQ(o->ObiektIPole(u"Tekst", nr, true), o.get());
    EXPECT_EQ(nr, TTestowy::Tekst);
    o->SetVariantowoWgSciezki(u"Pod.Pod.Tekst", TWariant(u"głęboko"));
    EXPECT_EQ(o->GetPod()->GetPod()->GetTekstPola(TTestowy::Tekst), u"głęboko");
    EXPECT_EQ(o->GetTekstowoWgSciezki(u"pod.pod.tekst"), u"głęboko");
    TTestowy* pod = o->GetPod();
    EXPECT_EQ(pod->ObiektIPole(u"^", nr, false), o.get());
    // A name written straight after ^ starts from the parent and continues down the path from
    // there.
    EXPECT_EQ(pod->ObiektIPole(u"^Pod.Pod.Tekst", nr, false), pod->GetPod());
    EXPECT_EQ(nr, TTestowy::Tekst);

    TListaTestowych* lista = o->GetLista();
    lista->DodajElement()->SetTekstPola(TTestowy::Tekst, u"zero");
    lista->DodajElement()->SetTekstPola(TTestowy::Tekst, u"jeden");
    EXPECT_EQ(o->GetTekstowoWgSciezki(u"Lista[1].Tekst"), u"jeden");
    // The list holds two elements, so index 2 is out of range and gives null.
    EXPECT_EQ(o->ObiektIPole(u"Lista[2].Tekst", nr, false), nullptr);
    // Reading a path that leads nowhere gives empty text and null content, while writing one
    // throws a message naming the path.
    EXPECT_EQ(o->GetTekstowoWgSciezki(u"Brak.Czegos"), u"");
    EXPECT_TRUE(o->DajTrescWgSciezki(u"Brak", false, false).JestNull());
    EXPECT_EQ(Komunikat([&] { o->SetVariantowoWgSciezki(u"Brak.Czegos", TWariant(u"x")); }),
              u"VWS: Błędna ścieżka : Brak.Czegos");
}

// WpiszDane pairs keys with values: a number names a field and a text is a path. An object given
// for the pointer field Wsk is stored as the pointer itself, and nullptr clears it.
TEST(TObiekt, WpiszDaneTakesNumbersAndPathsAndRefusesOtherKeys) {
    auto o = Nowy<TTestowy>();
    auto cel = Nowy<TTestowy>();
    o->WpiszDane({TTestowy::Tekst, TTestowy::Flaga, u"Pod.Tekst", TTestowy::Wsk},
                 {u"abc", true, u"pod", static_cast<TObiektBazowy*>(cel.get())});
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"abc");
    EXPECT_TRUE(o->GetLogicznePola(TTestowy::Flaga));
    EXPECT_EQ(o->GetPod()->GetTekstPola(TTestowy::Tekst), u"pod");
    EXPECT_EQ(o->GetObiektPola(TTestowy::Wsk), cel.get());
    o->WpiszDane({TTestowy::Wsk}, {nullptr});
    EXPECT_EQ(o->GetObiektPola(TTestowy::Wsk), nullptr);
    // An object given for a sub-object field: the sub-object takes its data.
    cel->SetTekstPola(TTestowy::Tekst, u"z celu");
    // For a sub-object field the data is copied instead: the sub-object takes cel's text but stays
    // a separate object.
    o->WpiszDane({TTestowy::Pod}, {static_cast<TObiektBazowy*>(cel.get())});
    EXPECT_EQ(o->GetPod()->GetTekstPola(TTestowy::Tekst), u"z celu");
    EXPECT_NE(o->GetPod(), cel.get());

    int x = 0;
    // A key that is neither a number nor a text, a path that leads nowhere and a value of an
    // unsupported type are each refused with their own message.
    EXPECT_EQ(Komunikat([&] { o->WpiszDane({1.5}, {u"x"}); }), u"WD: Błędny typ indeksu");
    EXPECT_EQ(Komunikat([&] { o->WpiszDane({u"Nie.Ma"}, {u"x"}); }), u"WD: Błędne podpole = \"Nie.Ma\"");
    EXPECT_EQ(Komunikat([&] { o->WpiszDane({0}, {TWartoscOznaczona::Wskazanie(&x)}); }),
              u"Błąd inicjalizacji w TTestowy:\rźródło danych jest typu Pointer");
    // Values written before a failing pair stay written.
    EXPECT_THROW(o->WpiszDane({TTestowy::Tekst, TTestowy::Flaga}, {u"nowy", u"zle"}), EConvertError);
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"nowy");
    // Inicjuj empties the object before writing its pairs, so Tekst loses its value while Flaga
    // gets false as a value.
    o->Inicjuj({TTestowy::Flaga}, {false});
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"");
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Tekst));
    EXPECT_TRUE(o->GetMaWartosc(TTestowy::Flaga));
}

// Every typed setter tells the object of the change, the emptying one included.
TEST(TObiekt, TypedSettersReportEveryChange) {
    // Records, in call order, each field number that PoleZmienione is told about.
    class TLiczacy : public TTestowy {
    public:
        std::vector<NrPola> Zmiany;

    protected:
        void PoleZmienione(NrPola nr) override { Zmiany.push_back(nr); }
    };
    TLiczacy o;
    TTestowy cel;
    // Each field is set and then cleared, and the expected list holds one entry per call, so a
    // clearing call counts as a change too.
    o.SetTekstPola(TTestowy::Tekst, u"abc");
    o.SetTekstPola(TTestowy::Tekst, u"");
    o.SetObiektPola(TTestowy::Wsk, &cel);
    o.SetObiektPola(TTestowy::Wsk, nullptr);
    o.SetRefPola(TTestowy::Ref, &cel);
    o.SetRefPola(TTestowy::Ref, nullptr);
    o.SetLogicznePola(TTestowy::Flaga, false);
    EXPECT_EQ(o.Zmiany,
              (std::vector<NrPola>{TTestowy::Tekst, TTestowy::Tekst, TTestowy::Wsk, TTestowy::Wsk,
                                   TTestowy::Ref, TTestowy::Ref, TTestowy::Flaga}));
    // Setting the counted reference to null released cel's registration.
    EXPECT_FALSE(cel.MaJakiesRef());
}

// A text key that names a sub-object or a list leads into it: it takes the given object's data,
// or is emptied by nil.
TEST(TObiekt, WpiszDaneFollowsAKeyThatNamesASubObject) {
    // A path key that names a sub-object copies the whole source into it, the source's own Pod
    // included. Pairs apply in order, so the later "Pod.Tekst" overwrites the copied text.
    auto o = Nowy<TTestowy>();
    TTestowy zrodlo;
    zrodlo.SetTekstPola(TTestowy::Tekst, u"z źródła");
    zrodlo.GetPod()->SetLogicznePola(TTestowy::Flaga, true);
    o->WpiszDane({u"Pod", u"Pod.Tekst"}, {static_cast<TObiektBazowy*>(&zrodlo), u"nadpisany"});
    EXPECT_EQ(o->GetPod()->GetTekstPola(TTestowy::Tekst), u"nadpisany");
    EXPECT_TRUE(o->GetPod()->GetPod()->GetLogicznePola(TTestowy::Flaga));
    EXPECT_NE(o->GetPod(), &zrodlo);
    // The same copy can be made one level deeper, into Pod.Pod.
    o->WpiszDane({u"Pod.Pod"}, {static_cast<TObiektBazowy*>(&zrodlo)});
    EXPECT_EQ(o->GetPod()->GetPod()->GetTekstPola(TTestowy::Tekst), u"z źródła");
    TListaTestowych lista;
    lista.DodajElement()->SetTekstPola(TTestowy::Tekst, u"element");
    // A list given for a list key is copied element by element into the object's own list.
    o->WpiszDane({u"Lista"}, {static_cast<TObiektBazowy*>(&lista)});
    ASSERT_EQ(o->GetLista()->GetIleObiektow(), 1);
    EXPECT_EQ(o->GetLista()->Element(0)->GetTekstPola(TTestowy::Tekst), u"element");
    // nullptr for a sub-object key empties it, and reading it again gives empty fields.
    o->WpiszDane({u"Pod"}, {nullptr});
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Pod));
    EXPECT_EQ(o->GetPod()->GetTekstPola(TTestowy::Tekst), u"");
}

// The wide forms keep line breaks. The one-line forms join lines with a single space, for both
// \r\n and \n, and the Ansi one-line getter returns what PolskiAnsi makes of that text.
TEST(TObiekt, WideAndOneLineForms) {
    auto o = Nowy<TTestowy>();
    o->SetTekstowoWide(TTestowy::Tekst, u"zażółć\r\ngęślą\njaźń");
    EXPECT_EQ(o->GetTekstowoWide(TTestowy::Tekst), u"zażółć\r\ngęślą\njaźń");
    EXPECT_EQ(o->GetLiniaPolaWide(TTestowy::Tekst), u"zażółć gęślą jaźń");
    EXPECT_EQ(o->GetLiniaPola(TTestowy::Tekst), PolskiAnsi(u"zażółć gęślą jaźń"));
    o->SetLiniaPola(TTestowy::Tekst, "\xB3\xF3"
                                     "d\x9F");
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"łódź");
    // An empty one-line text clears the field, and the one-line read of a boolean field that holds
    // no value is empty.
    o->SetLiniaPolaWide(TTestowy::Tekst, u"");
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Tekst));
    EXPECT_EQ(o->GetLiniaPolaWide(TTestowy::Flaga), u"");
}

// PoleONazwie returns the field object at a path: the sub-object itself for a sub-object, and the
// element for a list element. A field that exists without a value is still returned, but a missing
// field is created only when the second argument is true.
TEST(TObiekt, FieldsByNameAndPathsByClass) {
    auto o = Nowy<TTestowy>();
    o->GetPod()->SetTekstPola(TTestowy::Tekst, u"x");
    o->GetPod()->SetTekstPola(TTestowy::Tekst, u""); // made, no value
    EXPECT_EQ(o->PoleONazwie(u"pod.tekst", false), o->GetPod()->IstniejacePole(TTestowy::Tekst));
    EXPECT_EQ(o->PoleONazwie(u"Pod", false), o->GetPod());
    EXPECT_EQ(o->PoleONazwie(u"Flaga", false), nullptr);
    EXPECT_EQ(o->PoleONazwie(u"Brak", false), nullptr);
    TPole* flaga = o->PoleONazwie(u"Pod.Pod.Flaga", true);
    ASSERT_NE(flaga, nullptr);
    EXPECT_EQ(flaga, o->GetPod()->GetPod()->IstniejacePole(TTestowy::Flaga));
    o->GetLista()->DodajElement();
    EXPECT_EQ(o->PoleONazwie(u"Lista[0]", false), o->GetLista()->GetObiekty(0));

    // SciezkaIstnieje checks a path against the class descriptions, not the values. It holds
    // through the pointer field even with nothing pointed at. It fails on an unknown name and on a
    // step past a text field.
    EXPECT_TRUE(o->SciezkaIstnieje(u"Tekst"));
    EXPECT_TRUE(o->SciezkaIstnieje(u"Pod.Pod.Tekst"));
    EXPECT_TRUE(o->SciezkaIstnieje(u"Wsk.Tekst")); // nothing pointed at yet
    EXPECT_FALSE(o->SciezkaIstnieje(u"Brak"));
    EXPECT_FALSE(o->SciezkaIstnieje(u"Tekst.Dalej"));

    // KlasaIPole resolves a path by class alone: it gives the class describing the last field and
    // that field's number, or -1 when the path ends on an object. It follows sub-objects and list
    // elements at any index, even Lista[7] of an empty list. It gives null through Wsk, for
    // unknown names and for ^ at the root.
    struct Przypadek {
        const Char* sciezka;
        TKlasaTObiekt klasa;
        NrPola nr;
    };
    const Przypadek przypadki[] = {
        {u"Tekst", &TTestowy::Klasa(), TTestowy::Tekst},
        {u"Pod.Pod.Flaga", &TTestowy::Klasa(), TTestowy::Flaga},
        {u"Pod", &TTestowy::Klasa(), -1},
        {u"Lista[7].Ref", &TTestowy::Klasa(), TTestowy::Ref},
        {u"Lista", &TTestowy::Klasa(), TTestowy::Lista},
        {u"self", &TTestowy::Klasa(), -1},
        {u"Wsk.Tekst", nullptr, -1},
        {u"Brak", nullptr, -1},
        {u"^", nullptr, -1},
    };
    for (const auto& p : przypadki) {
        // nr starts at 99 so that each case shows the value written.
        NrPola nr = 99;
        EXPECT_EQ(o->KlasaIPole(p.sciezka, nr), p.klasa) << TekstNaUTF8(p.sciezka);
        EXPECT_EQ(nr, p.nr) << TekstNaUTF8(p.sciezka);
    }
    NrPola nr;
    // From the sub-object, ^Lista steps to the parent's class and finds its list field.
    EXPECT_EQ(o->GetPod()->KlasaIPole(u"^Lista", nr), &TTestowy::Klasa());
    EXPECT_EQ(nr, TTestowy::Lista);
}

// PrzytnijPolaWgRozm cuts texts to the size the class allows and reports whether anything changed,
// so a second call gives false. UsunZnakiSterujZPol and TrymujPolaTekstowe reach into sub-objects
// and list elements, but not into an object that is only pointed at. Control characters go while
// line breaks stay; trimming then strips those breaks too, and a text of spaces only loses its
// value.
TEST(TObiekt, TextFieldsCutTrimmedAndCleanedThroughOwnedObjects) {
    auto o = Nowy<TTestowy>();
    o->SetTekstPola(TTestowy::Tekst, String(120, u'a')); // the class allows 100
    o->GetPod()->SetTekstPola(TTestowy::Tekst, u"  w podobiekcie\t ");
    o->GetLista()->DodajElement()->SetTekstPola(TTestowy::Tekst, u" \x01"
                                                                 u"ele\x02"
                                                                 u"ment\r\n");
    auto cel = Nowy<TTestowy>();
    cel->SetTekstPola(TTestowy::Tekst, u"  nie mój  ");
    o->SetObiektPola(TTestowy::Wsk, cel.get());
    EXPECT_TRUE(o->PrzytnijPolaWgRozm());
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), String(100, u'a'));
    EXPECT_FALSE(o->PrzytnijPolaWgRozm());
    o->UsunZnakiSterujZPol();
    EXPECT_EQ(o->GetLista()->Element(0)->GetTekstPola(TTestowy::Tekst), u" element\r\n");
    EXPECT_TRUE(o->TrymujPolaTekstowe());
    EXPECT_EQ(o->GetPod()->GetTekstPola(TTestowy::Tekst), u"w podobiekcie");
    EXPECT_EQ(o->GetLista()->Element(0)->GetTekstPola(TTestowy::Tekst), u"element");
    EXPECT_EQ(cel->GetTekstPola(TTestowy::Tekst), u"  nie mój  "); // only pointed at
    EXPECT_FALSE(o->TrymujPolaTekstowe());
    o->GetPod()->SetTekstPola(TTestowy::Tekst, u"   ");
    EXPECT_TRUE(o->TrymujPolaTekstowe());
    EXPECT_FALSE(o->GetPod()->GetMaWartosc(TTestowy::Tekst));
}

// ZerujDanePol empties each listed field, given by number or path, lists included. A path that
// leads nowhere is skipped, but a key of another type throws.
TEST(TObiekt, ZerujDanePolEmptiesTheListedFields) {
    auto o = Nowy<TTestowy>();
    o->SetTekstPola(TTestowy::Tekst, u"a");
    o->SetLogicznePola(TTestowy::Flaga, true);
    o->GetPod()->SetTekstPola(TTestowy::Tekst, u"b");
    o->GetLista()->DodajElement();
    o->ZerujDanePol({TTestowy::Flaga, u"Pod.Tekst", u"lista", u"Brak.Niczego"});
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"a");
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Flaga));
    EXPECT_EQ(o->GetPod()->GetTekstPola(TTestowy::Tekst), u"");
    EXPECT_TRUE(o->GetLista()->ListaPusta());
    EXPECT_EQ(Komunikat([&] { o->ZerujDanePol({1.5}); }), u"ZDP: Błędny typ indeksu");
}

// OpisTekstowy joins the values present with ", ". A boolean shows as T, a pointed-at object by
// its name path (TTestowy.Pod), a sub-object by its own description, and list elements are joined
// with "; ". OpisTekstowyPol takes the given keys in order with the given separator.
// OpisTekstowyOprocz leaves the given keys out, names matched without regard to case.
TEST(TObiekt, TextDescriptions) {
    auto o = Nowy<TTestowy>();
    EXPECT_EQ(o->OpisTekstowy(), u"");
    o->SetTekstPola(TTestowy::Tekst, u"Velmora");
    o->SetLogicznePola(TTestowy::Flaga, true);
    o->GetPod()->SetTekstPola(TTestowy::Tekst, u"pod");
    o->SetObiektPola(TTestowy::Wsk, o->GetPod());
    TListaTestowych* l = o->GetLista();
    l->DodajElement()->SetTekstPola(TTestowy::Tekst, u"e1");
    l->DodajElement()->SetTekstPola(TTestowy::Tekst, u"e2");
    EXPECT_EQ(o->OpisTekstowy(), u"Velmora, T, TTestowy.Pod, pod, e1; e2");
    EXPECT_EQ(o->OpisTekstowyWide(), o->OpisTekstowy());
    EXPECT_EQ(o->OpisTekstowyPol({TTestowy::Flaga, u"Pod.Tekst", u"Lista[1]"}, u" | "),
              u"T | pod | e2");
    EXPECT_EQ(o->OpisTekstowyOprocz({u"tekst", TTestowy::Wsk, TTestowy::Lista}), u"T, pod");
    EXPECT_EQ(o->GetPod()->OpisTekstowy(), u"pod");
    // A class leaves a field's value out of its descriptions.
    class TBezFlagi : public TTestowy {
    public:
        // Chaining to the base keeps whatever TTestowy already leaves out, while Flaga is left out
        // as well.
        bool PominWartoscPola(NrPola nr) const override {
            return nr == TTestowy::Flaga || TTestowy::PominWartoscPola(nr);
        }
    };
    TBezFlagi b;
    b.SetLogicznePola(TTestowy::Flaga, true);
    b.SetTekstPola(TTestowy::Tekst, u"widoczny");
    EXPECT_EQ(b.OpisTekstowy(), u"widoczny");
}

// TBlokadaObiektu holds the object's lock across each read-append-write, so 500 appends from each
// of two threads must leave exactly 1000 characters; an append done between another thread's read
// and write would be lost.
TEST(TObiekt, ThreadSafeObjectSerialisesAccess) {
    class TTS : public TObiektTS {
    public:
        TTS() {}
        // Borrows TTestowy's description, so the lockable object has the same fields.
        TKlasaPola DajKlase() const override { return &TTestowy::Klasa(); }
    };
    TTS o;
    auto pisz = [&o](int ile) {
        for (int i = 0; i < ile; ++i) {
            TBlokadaObiektu blokada(&o);
            String t = o.GetTekstPola(TTestowy::Tekst);
            o.SetTekstPola(TTestowy::Tekst, t + u"x");
        }
    };
    std::thread a(pisz, 500), b(pisz, 500);
    a.join();
    b.join();
    EXPECT_EQ(o.GetTekstPola(TTestowy::Tekst).size(), 1000u);
}
