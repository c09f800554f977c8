/*
 * Tests the class kernel. JX_OPIS_KLASY declarations become class descriptions of field numbers,
 * names, types, optional columns and class settings; each is built once and found again by search,
 * and a broken declaration is refused each time it is asked for. Property paths reach fields,
 * getters of their own, sub-objects and list elements. Other tests cover the registry of classes
 * by name, editing functions per field class, interfaces answered by the latest registration,
 * reports and a fresh kernel after ZakonczJadroKlas, XML namespace lists, the save filter of a
 * root, and helpers that cut links between objects. All of this lives in the one kernel that
 * JadroKlas() returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyOpisane.h"
#include "KlasyTestowe.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Formy/Bajty/TObslugaZapisuDanych.h"
#include "TypyPolBazowe/Formy/XML/TPrzestrzNazwXML.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Klasy/TListaOpisowKlas.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Obiekty/LinkiObiektow.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleDate.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleTime.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"

namespace {

// Classes whose declarations are wrong in one way each.
class TDwaRazyJedenIndeks : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};
// Both properties claim field 0, so building the description fails when it reaches B.
JX_OPIS_KLASY(TDwaRazyJedenIndeks, TMetaTObiektu, u"TDwaRazyJedenIndeks", &TObiekt::Klasa(),
              FabrykaKlasy<TDwaRazyJedenIndeks>, u"TestJadroKlas",
              {WlTekst(u"A", 0), WlTekst(u"B", 0)});

class TNieznanyRodzaj : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};
// Ujemna is of kind wkShortInt with whole-number field accessors. No field class matches that
// kind, so building fails at Ujemna.
JX_OPIS_KLASY(TNieznanyRodzaj, TMetaTObiektu, u"TNieznanyRodzaj", &TObiekt::Klasa(),
              FabrykaKlasy<TNieznanyRodzaj>, u"TestJadroKlas",
              {WlTekst(u"A", 0), {u"Ujemna", 1, wkShortInt, apCalkowitePola}});

// Properties of kinds no field class stands for, that are no fields: without an index, or read
// by getters of their own.
class TRodzajeNiepolowe : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};
// A getter of its own that gives 7 for any object. Wyliczenie and Wariant are read through it.
TWariant Stala(const TObiekt&) {
    return TWariant(int32_t(7));
}
// Only A becomes a field. Znak has no index (INT_MIN), Zbior has apBrak, and the two apWlasny
// properties read through Stala, so number 1 has no type and RozmPolaNr(-1) gives 0.
JX_OPIS_KLASY(TRodzajeNiepolowe, TMetaTObiektu, u"TRodzajeNiepolowe", &TObiekt::Klasa(),
              FabrykaKlasy<TRodzajeNiepolowe>, u"TestJadroKlas",
              {WlTekst(u"A", 0),
               {u"Znak", INT_MIN, wkZnak, apTekstPola},
               {u"Wyliczenie", 1, wkWyliczenie, apWlasny, apBrak, nullptr, nullptr, Stala},
               {u"Zbior", 2, wkZbior, apBrak},
               {u"Wariant", INT_MIN, wkWariant, apWlasny, apBrak, nullptr, nullptr, Stala}});

class TBezIndeksu : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};
// A has no index (INT_MIN) yet field accessors (apTekstPola), so adding it fails.
JX_OPIS_KLASY(TBezIndeksu, TMetaTObiektu, u"TBezIndeksu", &TObiekt::Klasa(),
              FabrykaKlasy<TBezIndeksu>, u"TestJadroKlas",
              {{u"A", INT_MIN, wkTekst, apTekstPola, apTekstPola}});

// Nothing in the tests asks about this class before it is looked up by name.
class TNigdyNiePytana : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};
// Its table gives number, name and field class directly, with no module name.
JX_OPIS_KLASY(TNigdyNiePytana, TMetaTObiektu, u"TNigdyNiePytana", &TObiekt::Klasa(),
              FabrykaKlasy<TNigdyNiePytana>, {{0, u"Tekst", TPoleString::Klasa}});

// Optional columns of the field table and settings of the class.
class TZKolumnami : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};
// Field 1 carries every optional column: a former name and class for old data, a save mask and a
// required flag. Field 2 is left out of XML and marked as an attribute. The settings give the XML
// namespace, the XML order of fields and a filter type name.
JX_OPIS_KLASY(
    TZKolumnami, TMetaTObiektu, u"TZKolumnami", &TObiekt::Klasa(), FabrykaKlasy<TZKolumnami>,
    {{0, u"Nazwa", TPoleString::Klasa},
     {.Nr = 1,
      .Nazwa = u"Kwota",
      .Klasa = TPoleDouble::Klasa,
      .PoprzNazwa = u"Suma",
      .PoprzKlasa = TPoleString::Klasa,
      .MaskaZapisu = u"0.00",
      .Wymagane = true},
     {.Nr = 2, .Nazwa = u"Kod", .Klasa = TPoleString::Klasa, .PominWXML = true, .Atrybut = true}},
    {.PrzestrzenNazwXML = u"urn:kolumny",
     .KolejnoscPolXML = {2, 0, 1},
     .NazwaTypuFiltra = u"Pliki kolumn"});

class TZKolumnamiPochodna : public TZKolumnami {
    JX_KLASA(TMetaTObiektu)
public:
    using TZKolumnami::TZKolumnami;
};
// Adds field 3 and its own namespace; every other setting is inherited from TZKolumnami.
JX_OPIS_KLASY(TZKolumnamiPochodna, TMetaTObiektu, u"TZKolumnamiPochodna", &TZKolumnami::Klasa(),
              FabrykaKlasy<TZKolumnamiPochodna>, {{3, u"Uwagi", TPoleString::Klasa}},
              {.PrzestrzenNazwXML = u"urn:pochodna"});

class TDlaWatkow : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};
// Only the threads test uses this class, so its description is first asked for by several threads
// at once.
JX_OPIS_KLASY(TDlaWatkow, TMetaTObiektu, u"TDlaWatkow", &TObiekt::Klasa(), FabrykaKlasy<TDlaWatkow>,
              u"TestJadroKlas", {WlTekst(u"A", 0), WlTekst(u"B", 1)});

} // namespace

// For each declared field, the number, name and field class must agree, and the name is found even
// in lower case.
TEST(JadroKlas, FieldsOfADescribedClass) {
    TKlasaTObiekt k = &TDaneOpisane::Klasa();
    struct Przypadek {
        NrPola nr;
        const Char* nazwa;
        const TMetaPola* typ;
    };
    const Przypadek przypadki[] = {
        {TDaneOpisane::KatalogDanych, u"KatalogDanych", &TPoleString::Klasa()},
        {TDaneOpisane::Aktywny, u"Aktywny", &TPoleBoolean::Klasa()},
        {TDaneOpisane::Licznik, u"Licznik", &TPoleInteger::Klasa()},
        {TDaneOpisane::Dzien, u"Dzien", &TPoleDate::Klasa()},
        {TDaneOpisane::Kwota, u"Kwota", &TPoleDouble::Klasa()},
        {TDaneOpisane::Chwila, u"Chwila", &TPoleDateTime::Klasa()},
        {TDaneOpisane::Godzina, u"Godzina", &TPoleTime::Klasa()},
        {TDaneOpisane::Linie, u"Linie", &TPoleStrList::Klasa()},
        {TDaneOpisane::LinieWide, u"LinieWide", &TPoleWideStrList::Klasa()},
        {TDaneOpisane::Pod, u"Pod", &TDaneOpisane::Klasa()},
        {TDaneOpisane::Wsk, u"Wsk", &TPoleWskObiektu::Klasa()},
        {TDaneOpisane::Ref, u"Ref", &TPoleRefObiektu::Klasa()},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(k->TypPolaNr(p.nr), p.typ) << p.nr;
        EXPECT_EQ(k->NazwaPolaNr(p.nr), p.nazwa);
        EXPECT_EQ(k->NrPolaONazwie(LowerCase(p.nazwa)), p.nr);
    }
    // Number -1 stands for the class itself: its name drops the leading T, and an empty or unknown
    // name gives -1.
    EXPECT_EQ(k->NazwaPolaNr(-1), u"DaneOpisane");
    EXPECT_EQ(k->NrPolaONazwie(u""), -1);
    EXPECT_EQ(k->NrPolaONazwie(u"Opis"), -1); // a property of its own getter is no field
    EXPECT_EQ(k->RozmPolaNr(-1), TDaneOpisane::LinieWide);
    EXPECT_EQ(k->AliasXMLPolaNr(TDaneOpisane::ProgramJX, nullptr), u"ProgramJX");
    // A subclass: its base's properties and its own.
    TKlasaTObiekt p = &TDaneOpisanePochodne::Klasa();
    // The subclass's own field Uwagi gets 22, and the base field KatalogDanych keeps number 3.
    EXPECT_EQ(p->NrPolaONazwie(u"uwagi"), 22);
    EXPECT_EQ(p->NrPolaONazwie(u"KatalogDanych"), 3);
    EXPECT_EQ(p->RozmPolaNr(-1), 22);
    EXPECT_EQ(p->NazwaPolaNr(-1), u"DaneOpisanePochodne");

    auto o = std::make_unique<TDaneOpisane>();
    // A described field says whether the instance's property of its name is set.
    TWlasciwosc* aktywny = JadroKlas()
                               .GetOpisyKlas()
                               ->GetOpisWgNazwy(u"TDaneOpisane")
                               ->GetListaWlasciwosci()
                               ->Element(TDaneOpisane::Aktywny);
    // Zapisywane stays false until the object's Aktywny field is set; setting it to true makes it
    // true.
    EXPECT_FALSE(aktywny->Zapisywane(o.get()));
    o->SetLogicznePola(TDaneOpisane::Aktywny, true);
    EXPECT_TRUE(aktywny->Zapisywane(o.get()));
    EXPECT_EQ(aktywny->GetTyp(), &TPoleBoolean::Klasa());
    o->SetTekstPola(TDaneOpisane::KatalogDanych, u"C:\\Dane\\");
    EXPECT_EQ(o->GetTekstowoWgSciezki(u"katalogdanych"), u"C:\\Dane\\");
    // The edit name is the same text NazwaPolaNaEkran makes of "KatalogDanych" in
    // NamesForTheScreen.
    EXPECT_EQ(o->NazwaEdycjiPolaNr(TDaneOpisane::KatalogDanych), u"Katalog danych");
}

// Property 30 is bound to a getter that is no field accessor. Number 30 therefore has no type or
// name, and reading field 30 fails as an unknown number.
TEST(JadroKlas, APropertyWithTheWrongGetterIsNoField) {
    TKlasaTObiekt k = &TDaneOpisane::Klasa();
    EXPECT_EQ(k->TypPolaNr(30), nullptr);
    EXPECT_EQ(k->NazwaPolaNr(30), u"");
    EXPECT_EQ(k->NrPolaONazwie(u"ZlyGetter"), -1);
    auto o = std::make_unique<TDaneOpisane>();
    EXPECT_EQ(KomunikatBledu([&] { o->GetPola(30); }),
              u"TDaneOpisane: Błędny nr pola = 30 w TDaneOpisane");
}

// OpisKlasy gives the same description on every call, and asking again never grows the list.
// Asking for the two classes in turn means each lookup misses the class asked for last, so the
// search itself is exercised.
TEST(JadroKlas, TheDescriptionIsBuiltOnceAndFoundAgainBySearch) {
    TJadroKlas& j = JadroKlas();
    const TOpisKlasy* a = j.OpisKlasy(&TDaneOpisane::Klasa());
    EXPECT_EQ(j.OpisKlasy(&TDaneOpisane::Klasa()), a);
    TListaOpisowKlas* lista = j.GetOpisyKlas();
    TOpisKlasy* b = lista->GetOpisKlasy(&TDaneOpisanePochodne::Klasa());
    int ile = lista->GetIleObiektow();
    // Alternately: each hit comes from the search once the other was asked last.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lista->GetOpisKlasy(&TDaneOpisane::Klasa()), a);
        EXPECT_EQ(lista->GetOpisKlasy(&TDaneOpisanePochodne::Klasa()), b);
    }
    EXPECT_EQ(lista->GetIleObiektow(), ile);
    EXPECT_EQ(lista->GetOpisWgNazwy(u"tdaneopisane"), a);
    EXPECT_EQ(b->GetNazwa(), u"TDaneOpisanePochodne");
    EXPECT_EQ(b->GetModul(), u"KlasyOpisane");
    // The description list stays in name order, ignoring case.
    for (int i = 1; i < lista->GetIleObiektow(); ++i)
        EXPECT_LE(
            CompareTextNoCase(lista->Element(i - 1)->GetNazwa(), lista->Element(i)->GetNazwa()), 0);
    // A class with a table of its own gets a description too (empty), built once as well.
    EXPECT_EQ(TTestowy::Klasa().RozmPolaNr(-1), 5);
    int poTestowym = lista->GetIleObiektow();
    EXPECT_EQ(TTestowy::Klasa().TypPolaNr(8), nullptr);
    EXPECT_EQ(lista->GetIleObiektow(), poTestowym);
    TKlasaPola zarejestrowana;
    EXPECT_TRUE(j.JestKlasaONazwie(u"tdaneopisane", zarejestrowana));
    EXPECT_EQ(zarejestrowana, &TDaneOpisane::Klasa());
}

// Four threads each ask 200 times for the description and a field number. All must see the same
// description and number 1 for "b", so the description is built only once however the threads
// meet.
TEST(JadroKlas, ManyThreadsAskingForOneClassGetOneDescription) {
    std::vector<const TOpisKlasy*> opisy(4);
    std::vector<NrPola> numery(4);
    std::vector<std::thread> watki;
    for (size_t i = 0; i < 4; ++i)
        watki.emplace_back([&, i] {
            for (int k = 0; k < 200; ++k) {
                opisy[i] = JadroKlas().OpisKlasy(&TDlaWatkow::Klasa());
                numery[i] = TDlaWatkow::Klasa().NrPolaONazwie(u"b");
            }
        });
    for (auto& w : watki)
        w.join();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(opisy[i], opisy[0]);
        EXPECT_EQ(numery[i], 1);
    }
}

TEST(JadroKlas, WrongDeclarationsAreRefusedEveryTime) {
    // Asking twice shows that a failed build is not kept as a success: the second ask fails with
    // the same text.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(KomunikatBledu([] { TDwaRazyJedenIndeks::Klasa().TypPolaNr(0); }),
                  u"Błąd generowania opisu klasy TDwaRazyJedenIndeks dla pola B: Błąd dodania "
                  u"właściwości");
        EXPECT_EQ(KomunikatBledu([] { TBezIndeksu::Klasa().NrPolaONazwie(u"A"); }),
                  u"Błąd generowania opisu klasy TBezIndeksu dla pola A: Błąd dodania właściwości");
    }
    // Only the start is compared, since the message goes on after the parenthesis.
    String m = KomunikatBledu([] { TNieznanyRodzaj::Klasa().TypPolaNr(0); });
    EXPECT_EQ(m.find(u"Błąd generowania opisu klasy TNieznanyRodzaj dla pola Ujemna: "
                     u"TNieznanyRodzaj: nieznany typ pola Ujemna ("),
              0u)
        << TekstNaUTF8(m);
    // The others describe their fields.
    TKlasaTObiekt r = &TRodzajeNiepolowe::Klasa();
    EXPECT_EQ(r->TypPolaNr(0), &TPoleString::Klasa());
    EXPECT_EQ(r->TypPolaNr(1), nullptr);
    EXPECT_EQ(r->NrPolaONazwie(u"Wyliczenie"), -1);
    EXPECT_EQ(r->RozmPolaNr(-1), 0);
    TRodzajeNiepolowe o;
    EXPECT_EQ(o.GetVariantowoWgSciezki(u"Wyliczenie").DoInt64(), 7);
    // Known by name from its description on, whatever its declared properties.
    TKlasaPola k;
    // A class whose description failed is still known by name.
    EXPECT_TRUE(JadroKlas().JestKlasaONazwie(u"TDwaRazyJedenIndeks", k));
}

// Opis is reached by path through its own getter and setter although it is no field. Zewnetrzny
// leads through FZewnetrzny into another object.
TEST(JadroKlas, PathsGoThroughDeclaredProperties) {
    auto o = std::make_unique<TDaneOpisane>();
    auto zewn = std::make_unique<TDaneOpisane>();
    o->FZewnetrzny = zewn.get();
    o->SetTekstowoWgSciezki(u"Opis", u"opisany");
    EXPECT_EQ(o->FOpis, u"opisany");
    EXPECT_EQ(o->GetTekstowoWgSciezki(u"opis"), u"opisany");
    EXPECT_EQ(o->GetVariantowoWgSciezki(u"Opis").Typ(), varUString);
    o->SetTekstowoWgSciezki(u"Zewnetrzny.ProgramJX", u"VELMORA");
    EXPECT_EQ(zewn->GetTekstPola(TDaneOpisane::ProgramJX), u"VELMORA");
    EXPECT_EQ(o->GetTekstowoWgSciezki(u"Zewnetrzny.ProgramJX"), u"VELMORA");
    // A date set through Pod.Dzien keeps only the day, dropping the half day, and reads back as a
    // date variant.
    o->SetVariantowoWgSciezki(u"Pod.Dzien", TWariant::Data(EncodeDate(2024, 3, 12) + 0.5));
    EXPECT_EQ(o->GetPod()->GetLiczbowePola(TDaneOpisane::Dzien), EncodeDate(2024, 3, 12));
    EXPECT_EQ(o->DajTrescWgSciezki(u"Pod.Dzien", false, false).Typ(), varDate);
    // A property bound to the integer getter is no field: writing it is refused.
    EXPECT_EQ(KomunikatBledu([&] { o->SetVariantowoWgSciezki(u"ZlyGetter", TWariant(5)); }),
              u"TDaneOpisane: Błędny nr pola = 30 w TDaneOpisane");
    o->FZewnetrzny = nullptr;
    // With FZewnetrzny null the same path is refused as wrong.
    EXPECT_EQ(KomunikatBledu([&] { o->SetTekstowoWgSciezki(u"Zewnetrzny.ProgramJX", u"x"); }),
              u"VWS: Błędna ścieżka : Zewnetrzny.ProgramJX");
}

// A Word property written by path through the 16-bit setter keeps the Word's range.
TEST(JadroKlas, AWordPropertyByPathTakesTheWordsRange) {
    TDaneOpisane o;
    // 40000 is above 32767, so storing it whole shows the setter does not cut it down to a signed
    // 16-bit value.
    o.SetVariantowoWgSciezki(u"SlowoWlasne", TWariant(int32_t(40000)));
    EXPECT_EQ(o.GetSlowoPola(TDaneOpisane::Slowo), 40000);
    EXPECT_EQ(o.GetVariantowoWgSciezki(u"SlowoWlasne").DoInt64(), 40000);
    // -1 is out of the Word's range: an assertion is raised and the field keeps 40000.
    EXPECT_EQ(
        TekstAsercji([&] { o.SetVariantowoWgSciezki(u"SlowoWlasne", TWariant(int32_t(-1))); }),
        u"TPoleWord: wartość poza zakresem = -1");
    EXPECT_EQ(o.GetSlowoPola(TDaneOpisane::Slowo), 40000);
    // Through the field itself, the same range.
    o.SetVariantowoWgSciezki(u"Slowo", TWariant(int32_t(65535)));
    EXPECT_EQ(o.GetSlowoPola(TDaneOpisane::Slowo), 65535);
}

// A path goes through a list to an element's declared property, and checking a path tells one
// that leads nowhere (unassigned) from a described field that holds nothing (empty).
TEST(JadroKlas, PathsGoThroughListsAndTellNowhereFromEmpty) {
    // When the last flag is true, DajTrescWgSciezki tells a path that leads nowhere (an empty
    // variant) from a described field without a value (null). An index past the end, as in
    // Elementy[3], counts as a field without a value.
    TZbiorOpisanych z;
    TDaneOpisane* e = z.GetElementy()->DodajElement();
    e->FOpis = u"pierwszy";
    EXPECT_EQ(z.GetTekstowoWgSciezki(u"Elementy[0].Opis"), u"pierwszy");
    EXPECT_EQ(z.DajTrescWgSciezki(u"Elementy[0].Opis", false, true).DoTekstu(), u"pierwszy");
    EXPECT_TRUE(z.DajTrescWgSciezki(u"Elementy[0].Brak", false, true).JestPusty());
    EXPECT_TRUE(z.DajTrescWgSciezki(u"Elementy[0].ProgramJX", false, true).JestNull());
    EXPECT_TRUE(z.DajTrescWgSciezki(u"Elementy[3].ProgramJX", false, true).JestNull());
    // With the second flag true, a described text field without a value still gives a text-typed
    // variant.
    EXPECT_EQ(z.DajTrescWgSciezki(u"Elementy[0].ProgramJX", true, true).Typ(), varUString);

    TDaneOpisane o;
    struct Przypadek {
        const Char* sciezka;
        bool donikad;
    };
    const Przypadek przypadki[] = {
        {u"Brak", true},
        {u"Brak.Dalej", true},
        {u"ProgramJX.Dalej", true}, // a plain field leads no further
        {u"^", true},               // no parent
        {u"Opis.Dalej", true},
        {u"ProgramJX", false},     // described, no value
        {u"Wsk.ProgramJX", false}, // described, no object yet
        {u"Zewnetrzny.ProgramJX", false},
    };
    for (const auto& p : przypadki) {
        TWariant w = o.DajTrescWgSciezki(p.sciezka, false, true);
        EXPECT_EQ(w.JestPusty(), p.donikad) << TekstNaUTF8(p.sciezka);
        EXPECT_EQ(w.JestNull(), !p.donikad) << TekstNaUTF8(p.sciezka);
        // With the last flag false no such difference is made: every path here gives null.
        EXPECT_TRUE(o.DajTrescWgSciezki(p.sciezka, false, false).JestNull());
    }
}

// Words start at a capital after a lower-case letter and are lower-cased, while runs of capitals
// such as PF32 and XML stay whole. "Ab_Cd" gets two spaces, one for the underscore and one before
// the capital, and "_Value_" loses both underscores and its capital.
TEST(JadroKlas, NamesForTheScreen) {
    struct Przypadek {
        const Char* nazwa;
        const Char* naEkran;
    };
    const Przypadek przypadki[] = {
        {u"KatalogDanych", u"Katalog danych"},
        {u"PF32", u"PF32"},
        {u"KluczDoFolderuDocel", u"Klucz do folderu docel"},
        {u"Ab_Cd", u"Ab  cd"},
        {u"NrPolaXML", u"Nr pola XML"},
        {u"_Value_", u"value"},
        {u"", u""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NazwaPolaNaEkran(p.nazwa), p.naEkran) << TekstNaUTF8(p.nazwa);
}

// A second descriptor under an existing name leaves the first in place, and lookups ignore case.
// The known-class list is strictly ordered ignoring case, so no name appears twice.
TEST(JadroKlas, ClassRegistryByName) {
    TJadroKlas& j = JadroKlas();
    static const TMetaPola podrobka(u"TDaneOpisane", &TPole::Klasa(), nullptr);
    static const TMetaPola inna(u"TKlasaRejestru", &TPole::Klasa(), nullptr);
    j.OpisKlasy(&TDaneOpisane::Klasa());
    j.RejestrujKlase(&podrobka); // the first record of a name stays
    j.RejestrujKlase(&inna);
    TKlasaPola k;
    ASSERT_TRUE(j.JestKlasaONazwie(u"TDANEOPISANE", k));
    EXPECT_EQ(k, &TDaneOpisane::Klasa());
    TStringList lista;
    j.DajListeZnanychKlas(lista);
    EXPECT_GE(lista.IndexOf(u"TKlasaRejestru"), 0);
    for (int i = 1; i < lista.Count(); ++i)
        EXPECT_LT(CompareTextNoCase(lista[i - 1], lista[i]), 0);
    j.WyrejestrujKlase(&inna);
    // After WyrejestrujKlase the name is unknown, and the output pointer is set to null.
    EXPECT_FALSE(j.JestKlasaONazwie(u"TKlasaRejestru", k));
    EXPECT_EQ(k, nullptr);
    // TypObiektowListy gives the element class of a list class, and null for a class that is no
    // list.
    EXPECT_EQ(TJadroKlas::TypObiektowListy(&TListaTestowych::Klasa()), &TTestowy::Klasa());
    EXPECT_EQ(TJadroKlas::TypObiektowListy(&TTestowy::Klasa()), nullptr);
}

TEST(JadroKlas, EditingFunctionsByFieldClass) {
    TPoleString pole;
    // With no editing function for TPoleString, EdytujDane fails with a message naming the class.
    String m = KomunikatBledu([&] { pole.EdytujDane(nullptr, false); });
    EXPECT_EQ(m.find(u"Brak funkcji edycji typu TPoleString ("), 0u) << TekstNaUTF8(m);
    static int wywolania = 0;
    JadroKlas().RejestrujFunEdycji(&TPoleString::Klasa(), [](TPole* p, TObject*, bool podglad) {
        ++wywolania;
        static_cast<TPoleString*>(p)->Wartosc = podglad ? u"podgląd" : u"zmieniony";
        return true;
    });
    // The registered function gets the preview flag, and its result is what EdytujDane returns.
    EXPECT_TRUE(pole.EdytujDane(nullptr, true));
    EXPECT_EQ(pole.Wartosc, u"podgląd");
    EXPECT_EQ(wywolania, 1);
    // Registering nullptr removes the function; after that the call raises an assertion instead of
    // the message above.
    JadroKlas().RejestrujFunEdycji(&TPoleString::Klasa(), nullptr);
    EXPECT_THROW(pole.EdytujDane(nullptr, false), EAssertionFailed);
}

// A class is registered as it is described: found by name though nothing asked about it.
TEST(JadroKlas, ADescribedClassIsKnownByNameBeforeAnyoneAsks) {
    TKlasaPola k = nullptr;
    ASSERT_TRUE(JadroKlas().JestKlasaONazwie(u"tnigdyniepytana", k));
    EXPECT_EQ(k->NazwaKlasy(), u"TNigdyNiePytana");
    // Utworz makes an instance from the name alone, and ZwolnijPole frees it.
    std::unique_ptr<TPole, void (*)(TPole*)> o(k->Utworz(nullptr), ZwolnijPole);
    static_cast<TObiekt*>(o.get())->SetTekstowoWgSciezki(u"Tekst", u"utworzony z nazwy");
    EXPECT_EQ(static_cast<TObiekt*>(o.get())->GetTekstPola(0), u"utworzony z nazwy");
    // The framework's own classes and the system's records too.
    for (const Char* nazwa : {u"TObiekt", u"TListaObiektow", u"TOpisKlasy", u"TListaTestowych"})
        EXPECT_TRUE(JadroKlas().JestKlasaONazwie(nazwa, k)) << TekstNaUTF8(nazwa);
    // A descriptor that is gone is forgotten.
    {
        // Constructing a descriptor is enough to register it under its name.
        TMetaTObiektu chwilowa(u"TChwilowa", &TObiekt::Klasa(), nullptr);
        EXPECT_TRUE(JadroKlas().JestKlasaONazwie(u"TChwilowa", k));
        EXPECT_EQ(k, &chwilowa);
    }
    EXPECT_FALSE(JadroKlas().JestKlasaONazwie(u"TChwilowa", k));
    TStringList znane;
    JadroKlas().DajListeZnanychKlas(znane);
    EXPECT_GE(znane.IndexOf(u"TNigdyNiePytana"), 0);
}

// Former names and classes serve old data, and NrPolaOPoprzNazwie finds a field by its former name
// only, ignoring case. The subclass takes TZKolumnami's field order and filter name but its own
// namespace. DajKolejnoscPolXML gives the declared order and sets ost to 2 here, or gives an empty
// order and -1 for a class without one.
TEST(JadroKlas, OptionalColumnsAndClassSettings) {
    TKlasaTObiekt k = &TZKolumnamiPochodna::Klasa();
    EXPECT_EQ(k->PoprzNazwaPolaNr(1), u"Suma");
    EXPECT_EQ(k->PoprzTypPolaNr(1), &TPoleString::Klasa());
    EXPECT_EQ(k->NrPolaOPoprzNazwie(u"SUMA"), 1);
    EXPECT_EQ(k->NrPolaOPoprzNazwie(u"Kwota"), -1);
    EXPECT_EQ(k->PoprzTypPolaNr(0), nullptr);
    EXPECT_EQ(k->MaskaZapisuPolaNr(1), u"0.00");
    EXPECT_EQ(k->MaskaZapisuPolaNr(3), u"");
    EXPECT_TRUE(k->JestWymagane(1));
    EXPECT_FALSE(k->JestWymagane(0));
    EXPECT_TRUE(k->PominPoleWXML(2, nullptr));
    EXPECT_TRUE(k->JestAtrybutem(2));
    EXPECT_FALSE(k->JestAtrybutem(1));
    // Class settings: the subclass's own namespace, the rest from its base.
    EXPECT_EQ(k->PrzestrzenNazwXML(), u"urn:pochodna");
    EXPECT_EQ(TZKolumnami::Klasa().PrzestrzenNazwXML(), u"urn:kolumny");
    EXPECT_EQ(k->ElemFormDefaultXML(), fdxDefault);
    int ost = 0;
    EXPECT_EQ(k->DajKolejnoscPolXML(ost), (std::vector<NrPola>{2, 0, 1}));
    EXPECT_EQ(ost, 2);
    EXPECT_TRUE(TObiekt::Klasa().DajKolejnoscPolXML(ost).empty());
    EXPECT_EQ(ost, -1);
    EXPECT_EQ(k->NazwaTypuFiltra(), u"Pliki kolumn");
    EXPECT_EQ(TObiekt::Klasa().NazwaTypuFiltra(), u"");
    // Old data name the field by its former name.
    TZKolumnamiPochodna o;
    NrPola nr = -1;
    bool poprzednia = false;
    // The former name Suma finds field 1, and poprzednia reports that a former name matched.
    EXPECT_TRUE(o.PoleWgAliasuXML(u"Suma", poprzednia, true, nr));
    EXPECT_EQ(nr, 1);
    EXPECT_TRUE(poprzednia);
    // Descriptions show a value by the field's mask (the system's decimal comma).
    o.SetVariantowo(1, TWariant(2.5));
    o.SetTekstPola(2, u"K1");
    EXPECT_EQ(o.OpisTekstowy(), u"2,50, K1");
}

TEST(JadroKlas, FixedFormatSettings) {
    const TFormatSettings& fs = FormatJadra();
    EXPECT_EQ(fs.DecimalSeparator, u'.');
    EXPECT_EQ(fs.ThousandSeparator, u' ');
    EXPECT_EQ(fs.DateSeparator, u'-');
    EXPECT_EQ(fs.ShortDateFormat, u"yyyy-MM-dd");
    EXPECT_EQ(fs.LongTimeFormat, u"hh:mm:ss");
    EXPECT_EQ(fs.CurrencyString, u"zł");
    EXPECT_EQ(fs.NegCurrFormat, 8);
    EXPECT_EQ(fs.ShortMonthNames[9], u"paź");
    EXPECT_EQ(fs.LongDayNames[1], u"poniedziałek");
    EXPECT_TRUE(fs.TimeAMString.empty());
}

// The filter applies only to the root it was built for; every field of any other object is saved.
// With the flag true it keeps just the listed fields that hold values, 1 and 3.
TEST(JadroKlas, SaveFilterOfTheRoot) {
    auto r = std::make_unique<TDaneOpisane>();
    auto inny = std::make_unique<TDaneOpisane>();
    r->SetTekstPola(1, u"a");
    r->SetTekstPola(3, u"b");
    TObslugaZapisuDanych tylko(r.get(), {1, 3, 4}, true, 5);
    const bool oczekiwane[] = {false, true, false, true, false, false, false};
    for (NrPola n = 0; n < 7; ++n) {
        EXPECT_EQ(tylko.CzyZapisacPole(r.get(), n), oczekiwane[n]) << n; // 4 holds nothing
        EXPECT_TRUE(tylko.CzyZapisacPole(inny.get(), n));
    }
    // With the flag false the list excludes: 1 is saved, 3 is not, and 6, though not listed, is
    // not saved either.
    TObslugaZapisuDanych oprocz(r.get(), {3}, false, 5);
    EXPECT_TRUE(oprocz.CzyZapisacPole(r.get(), 1));
    EXPECT_FALSE(oprocz.CzyZapisacPole(r.get(), 3));
    EXPECT_FALSE(oprocz.CzyZapisacPole(r.get(), 6));
    // A text among the field numbers is refused as a wrong index type.
    EXPECT_EQ(KomunikatBledu([&] {
                  TObslugaZapisuDanych z(r.get(), {1, u"3"}, true, 5);
              }),
              u"OBW: Błędny typ indeksu");
}

namespace {

// A null interface pointer, passed to RejestrujInterfejs to show that registering null does not
// fail.
IInterface* const Brak = nullptr;

// {A1B2C3D4-0001-4000-8000-000000000001}
const TGUID IID_IUsluga = {0xA1B2C3D4, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};
const TGUID IID_IInna = {0xA1B2C3D4, 0x0002, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};

class IUsluga : public IInterface {
public:
    virtual String Kto() = 0;
};

// DajInterfejsy lists the GUID and pointer pairs the object answers for. The test shows the kernel
// recovering IID_IUsluga and the object from the IUsluga pointer.
class TUsluga : public TObiektInterfejsowy, public IUsluga {
public:
    JX_INTERFEJSY
    explicit TUsluga(String kto) : FKto(std::move(kto)) {}
    String NazwaKlasy() const override { return u"TUsluga"; }
    void DajInterfejsy(std::vector<std::pair<TGUID, IInterface*>>& lista) override {
        lista.emplace_back(IID_IUsluga, static_cast<IUsluga*>(this));
    }
    String Kto() override { return FKto; }

private:
    String FKto;
};

// Unregisters its interface even when a test fails half-way.
struct TRejestracja {
    IInterface* I;
    explicit TRejestracja(IInterface* i) : I(i) { JadroKlas().RejestrujInterfejs(i); }
    ~TRejestracja() { JadroKlas().WyrejestrujInterfejs(I); }
};

// Asks the kernel for IID_IUsluga and gives "nikt" when nothing answers. The interface received is
// released once its name has been read.
String KtoOdpowiada() {
    void* p = nullptr;
    if (!JadroKlas().DajInterfejs(IID_IUsluga, p))
        return u"nikt";
    auto* u = static_cast<IUsluga*>(p);
    String kto = u->Kto();
    u->_Release();
    return kto;
}

} // namespace

// Each TUsluga starts with the test's own reference, so the kernel's release on unregistering does
// not free it. RefCount 2 means the test's reference plus the kernel's. The latest registration
// answers, and removing it brings the earlier one back.
TEST(JadroKlas, TheLastRegisteredInterfaceAnswers) {
    auto* a = new TUsluga(u"A");
    auto* b = new TUsluga(u"B");
    a->_AddRef();
    b->_AddRef();
    {
        TRejestracja ra(static_cast<IUsluga*>(a));
        EXPECT_EQ(KtoOdpowiada(), u"A");
        {
            TRejestracja rb(static_cast<IUsluga*>(b));
            EXPECT_EQ(KtoOdpowiada(), u"B");
            // Registering again keeps one entry and one reference.
            JadroKlas().RejestrujInterfejs(static_cast<IUsluga*>(b));
            EXPECT_EQ(b->RefCount(), 2);
            // One line per registered object, a and then b, by class name.
            EXPECT_EQ(JadroKlas().NiewyrejestrowaneInterfejsy(), u"TUsluga\r\nTUsluga\r\n");
        }
        EXPECT_EQ(b->RefCount(), 1);
        EXPECT_EQ(KtoOdpowiada(), u"A");
        TGUID g{};
        EXPECT_TRUE(TJadroKlas::DajGUIDInterfejsu(static_cast<IUsluga*>(a), g));
        EXPECT_TRUE(g == IID_IUsluga);
        EXPECT_EQ(TJadroKlas::DajObiektImplInterfejs(static_cast<IUsluga*>(a)),
                  static_cast<TObject*>(a));
        JadroKlas().RejestrujInterfejs(Brak);
    }
    // ra has already unregistered a, so unregistering it again reports false.
    EXPECT_FALSE(JadroKlas().WyrejestrujInterfejs(static_cast<IUsluga*>(a)));
    EXPECT_EQ(KtoOdpowiada(), u"nikt");
    // With no interface registered, DajInterfejsGdyBrak leaves p as it was, which the value 1
    // shows.
    void* p = reinterpret_cast<void*>(1);
    JadroKlas().DajInterfejsGdyBrak(IID_IUsluga, p);
    EXPECT_EQ(p, reinterpret_cast<void*>(1));
    // DajInterfejsLubBlad sets p to null and throws. The GUID is appended to the text, or put in
    // place of %s when the text has one.
    EXPECT_EQ(KomunikatBledu([&] { JadroKlas().DajInterfejsLubBlad(IID_IInna, p); }),
              u"brak interfejsu {A1B2C3D4-0002-4000-8000-000000000002}");
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(
        KomunikatBledu([&] { JadroKlas().DajInterfejsLubBlad(IID_IInna, p, u"Nie ma usługi"); }),
        u"Nie ma usługi {A1B2C3D4-0002-4000-8000-000000000002}");
    EXPECT_EQ(KomunikatBledu(
                  [&] { JadroKlas().DajInterfejsLubBlad(IID_IInna, p, u"Usługa %s nieznana"); }),
              u"Usługa {A1B2C3D4-0002-4000-8000-000000000002} nieznana");
    a->_Release();
    b->_Release();
}

namespace {
// Collects the kernel's reports once UstawRaportJadra points the kernel here.
std::vector<String> Raporty;
void ZapamietajRaport(const String& t) {
    Raporty.push_back(t);
}

// Its _Release throws, so the kernel's own release of it fails while the kernel is ending.
class TZepsutaUsluga : public TObiektInterfejsowy, public IUsluga {
public:
    int32_t QueryInterface(const TGUID& p_IID, void** p_Obj) override {
        return QueryInterfaceObiektu(p_IID, p_Obj);
    }
    int32_t _AddRef() override { return AddRefObiektu(); }
    int32_t _Release() override { throw JXException(u"zepsuta usługa"); }
    String NazwaKlasy() const override { return u"TZepsutaUsluga"; }
    void DajInterfejsy(std::vector<std::pair<TGUID, IInterface*>>& lista) override {
        lista.emplace_back(IID_IUsluga, static_cast<IUsluga*>(this));
    }
    String Kto() override { return u"zepsuta"; }
};
} // namespace

// ZakonczJadroKlas reports interfaces still registered and lets go of their references, and the
// next JadroKlas() call builds a new kernel that describes classes anew.
TEST(JadroKlas, AtExitTheUserHearsOfInterfacesLeftAndTheKernelIsMadeAgainOnRequest) {
    UstawRaportJadra(ZapamietajRaport);
    Raporty.clear();
    auto* a = new TUsluga(u"A");
    a->_AddRef();
    JadroKlas().RejestrujInterfejs(static_cast<IUsluga*>(a));
    const TOpisKlasy* stary = JadroKlas().OpisKlasy(&TDaneOpisane::Klasa());
    ZakonczJadroKlas();
    ASSERT_EQ(Raporty.size(), 1u);
    EXPECT_EQ(Raporty[0], u"UWAGA!\rNiewyrejestrowane interfejsy z jądra:\rTUsluga\r\n");
    // Only the test's own reference is left, and the release below frees a.
    EXPECT_EQ(a->RefCount(), 1); // the kernel let its reference go
    a->_Release();
    // A new kernel describes the class anew; nothing of the old one is used.
    const TOpisKlasy* nowy = JadroKlas().OpisKlasy(&TDaneOpisane::Klasa());
    EXPECT_EQ(nowy->GetNazwa(), u"TDaneOpisane");
    EXPECT_EQ(TDaneOpisane::Klasa().NrPolaONazwie(u"KatalogDanych"), 3);
    (void)stary;

    Raporty.clear();
    auto* z = new TZepsutaUsluga();
    JadroKlas().RejestrujInterfejs(static_cast<IUsluga*>(z));
    ZakonczJadroKlas();
    // Ending the kernel raises no exception: the exception from z's _Release arrives as the second
    // report.
    ASSERT_EQ(Raporty.size(), 2u);
    EXPECT_EQ(Raporty[1], u"UWAGA!\rWyjątek przy zwalnianiu jądra:\rzepsuta usługa");
    // z is deleted directly, as its _Release cannot be used.
    delete z;
    UstawRaportJadra(nullptr);
    EXPECT_EQ(TDaneOpisane::Klasa().TypPolaNr(TDaneOpisane::Aktywny), &TPoleBoolean::Klasa());
}

// DodajPrzestrzen skips a class without a namespace and keeps one entry per namespace, found
// ignoring case. The list stays sorted, so urn:a comes first though it was added later. Going by
// b's and a's settings, the first flag brings in the attribute form and the second the element
// form, with fdxDefault counting as unqualified. Once a qualified form is given, Qualified reads
// true.
TEST(JadroKlas, XmlNamespacesStaySortedAndBecomeQualified) {
    TMetaTObiektu b(u"TB", &TObiekt::Klasa(), nullptr, {},
                    {.PrzestrzenNazwXML = u"urn:b",
                     .ElemFormDefaultXML = fdxQualified,
                     .AttrFormDefaultXML = fdxUnqualified});
    TMetaTObiektu a(u"TA", &TObiekt::Klasa(), nullptr, {},
                    {.PrzestrzenNazwXML = u"urn:a",
                     .PrefPrzestrzNazwXML = u"pa",
                     .ElemFormDefaultXML = fdxDefault,
                     .AttrFormDefaultXML = fdxQualified});
    TMetaTObiektu bez(u"TBez", &TObiekt::Klasa(), nullptr);
    // A class with no settings of its own takes a's namespace.
    TMetaTObiektu dziedziczy(u"TDziedziczy", &a, nullptr);
    TListaPrzestrzNazwXML lista;
    lista.DodajPrzestrzen(&bez, true, true);
    EXPECT_EQ(lista.GetIleObiektow(), 0);
    lista.DodajPrzestrzen(&b, true, false);
    EXPECT_FALSE(lista.DajPrzestrzen(u"URN:B")->GetLogicznePola(TPrzestrzNazwXML::Qualified));
    lista.DodajPrzestrzen(&b, false, true);
    EXPECT_TRUE(lista.DajPrzestrzen(u"urn:b")->GetLogicznePola(TPrzestrzNazwXML::Qualified));
    lista.DodajPrzestrzen(&dziedziczy, false, true); // fdxDefault: unqualified
    EXPECT_FALSE(lista.DajPrzestrzen(u"urn:a")->GetLogicznePola(TPrzestrzNazwXML::Qualified));
    lista.DodajPrzestrzen(&a, true, false);
    EXPECT_TRUE(lista.DajPrzestrzen(u"urn:a")->GetLogicznePola(TPrzestrzNazwXML::Qualified));
    ASSERT_EQ(lista.GetIleObiektow(), 2);
    EXPECT_EQ(lista.Element(0)->GetTekstPola(TPrzestrzNazwXML::Przestrzen), u"urn:a");
    // A prefix is given only where one was declared, and an empty namespace finds no entry.
    EXPECT_EQ(lista.DajPrefiksPrzestrzNazw(u"urn:a"), "pa");
    EXPECT_EQ(lista.DajPrefiksPrzestrzNazw(u"urn:b"), "");
    EXPECT_EQ(lista.DajPrzestrzen(u""), nullptr);
}

TEST(JadroKlas, LinkHelpers) {
    auto o = std::make_unique<TTestowy>();
    auto cel = std::make_unique<TTestowy>();
    o->SetObiektPola(TTestowy::Wsk, cel.get());
    o->SetRefPola(TTestowy::Ref, cel.get());
    TTestowy* pod = o->GetPod();
    pod->SetObiektPola(TTestowy::Wsk, cel.get());
    TTestowy* element = o->GetLista()->DodajElement();
    element->SetObiektPola(TTestowy::Wsk, cel.get());
    auto* odRodzica = new TTestowy(o.get()); // a back-reference of o
    // ZwolnijLinki clears the pointer fields of o, of its sub-object and of its list elements,
    // leaving them without a value, and cuts the parent link of an object made with o as its
    // parent.
    ZwolnijLinki(o.get());
    EXPECT_EQ(odRodzica->Rodzic(), nullptr);
    EXPECT_EQ(o->GetObiektPola(TTestowy::Wsk), nullptr);
    EXPECT_EQ(pod->GetObiektPola(TTestowy::Wsk), nullptr);
    EXPECT_EQ(element->GetObiektPola(TTestowy::Wsk), nullptr);
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Wsk));
    odRodzica->Zwolnij();

    // Field slots set directly.
    auto* s = new TPoleString();
    s->Wartosc = u"wprost";
    // UstawPole puts a field object straight into a slot and makes o the parent of an object put
    // there. Null empties the slot.
    UstawPole(o.get(), TTestowy::Tekst, s, true);
    EXPECT_EQ(o->GetTekstPola(TTestowy::Tekst), u"wprost");
    EXPECT_TRUE(o->GetMaWartosc(TTestowy::Tekst));
    auto* nowyPod = new TTestowy();
    UstawPole(o.get(), TTestowy::Pod, nowyPod, true);
    EXPECT_EQ(o->GetPod(), nowyPod);
    EXPECT_EQ(nowyPod->Rodzic(), o.get());
    UstawPole(o.get(), TTestowy::Tekst, nullptr, true);
    EXPECT_FALSE(o->GetMaWartosc(TTestowy::Tekst));

    // List entries.
    TListaTestowych* lista = o->GetLista();
    lista->DodajElement();
    // NilujElemListy nulls an entry, and an index past the end raises an assertion.
    NilujElemListy(lista, 0);
    EXPECT_EQ(lista->GetObiekty(0), nullptr);
    EXPECT_THROW(NilujElemListy(lista, 5), EAssertionFailed);
    TListaWskObiektow wsk;
    wsk.DodajObiekt(cel.get());
    UstawElemListy(&wsk, 0, pod);
    EXPECT_EQ(wsk.GetObiekty(0), pod);
    NilujElemListy(&wsk, 0); // owns nothing: the object stays
    EXPECT_EQ(wsk.GetObiekty(0), nullptr);
    // Drops the null entries left in lista by NilujElemListy.
    lista->UsunObiektyNil();
}
