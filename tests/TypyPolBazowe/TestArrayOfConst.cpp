/*
 * Tests TArrayOfConst, the list of tagged values. It covers getter conversions, setters that grow
 * the list, duplicate-free adding, search and removal, ordering, copying, reference counting, and
 * the text form written for a TJXParam. Lists come from Lista and are freed by TZwalniacz when the
 * owning pointer goes out of scope.
 */
#include <gtest/gtest.h>

#include "DrzewaLosowe.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Obiekty/TJXParam.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

namespace {

using TListaWlasna = std::unique_ptr<TArrayOfConst, TZwalniacz>;

TListaWlasna Lista(const TListaWartosci& wartosci = {}) {
    TListaWlasna l(new TArrayOfConst());
    l->Inicjuj(wartosci);
    return l;
}

// Currency is kept as whole ten-thousandths: Waluta(30000) is 3 and Waluta(15000) is 1.5.
TWartoscOznaczona Waluta(int64_t razy10000) {
    TWartoscOznaczona w;
    w.Rodzaj = vtCurrency;
    w.Calkowita = razy10000;
    return w;
}

// Built as one-byte 8-bit text and then relabelled vtChar, so the byte itself is the value: 'A'
// reads as integer 65.
TWartoscOznaczona Znak(char c) {
    TWartoscOznaczona w = TWartoscOznaczona::Tekst8Bit(AnsiString(1, c));
    w.Rodzaj = vtChar;
    return w;
}

} // namespace

// Each case holds a whole value within the 32-bit range; -2147483648 is exactly INT32_MIN, the
// lower edge.
TEST(ArrayOfConst, IntegerOfEveryKind) {
    struct {
        TWartoscOznaczona w;
        int32_t wynik;
    } dobre[] = {
        {TWartoscOznaczona(7), 7},
        {TWartoscOznaczona(true), 1},
        {Znak('A'), 65},
        {TWartoscOznaczona(u"12"), 12},
        {TWartoscOznaczona(4.0), 4},
        {Waluta(30000), 3},
        {TWartoscOznaczona(int64_t(-2147483648LL)), INT32_MIN},
        {TWartoscOznaczona(TWariant(int32_t(9))), 9},
    };
    for (const auto& d : dobre)
        EXPECT_EQ(Lista({d.w})->GetParamInteger(0), d.wynik) << d.w.Rodzaj;
    // Fractions (2.5, currency 1.5), values beyond 32 bits (2^40) and objects are refused as a
    // wrong type. Text that is not a number fails in the text-to-integer conversion instead.
    struct {
        TWartoscOznaczona w;
        const Char* blad;
    } zle[] = {
        {TWartoscOznaczona(2.5), u"błędny typ parametru: 3"},
        {Waluta(15000), u"błędny typ parametru: 12"},
        {TWartoscOznaczona(int64_t(1) << 40), u"błędny typ parametru: 16"},
        {TWartoscOznaczona(static_cast<TObiektBazowy*>(nullptr)), u"błędny typ parametru: 7"},
        {TWartoscOznaczona(u"x1"), u"'x1' is not a valid integer value"},
    };
    for (const auto& z : zle)
        EXPECT_EQ(KomunikatBledu([&] { Lista({z.w})->GetParamInteger(0); }), z.blad);
}

TEST(ArrayOfConst, TextsAndOtherGetters) {
    TListaWlasna l =
        Lista({TWartoscOznaczona(true), TWartoscOznaczona(false),
               TWartoscOznaczona(static_cast<TObiektBazowy*>(nullptr)),
               TWartoscOznaczona::Tekst8Bit("\xB3\xF3"
                                            "d\x9F"),
               TWartoscOznaczona(-3), TWartoscOznaczona(u"tak"), TWartoscOznaczona(u"1,5")});
    // Booleans print as True and False and a null object as nil. The 8-bit text comes back as
    // Unicode. The text 1,5 reads as 1.5, so a comma is accepted as the decimal separator.
    EXPECT_EQ(l->GetParamString(0), u"True");
    EXPECT_EQ(l->GetParamString(1), u"False");
    EXPECT_EQ(l->GetParamString(2), u"nil");
    EXPECT_EQ(l->GetParamString(3), u"łódź");
    EXPECT_EQ(l->GetParamWideString(4), u"-3");
    EXPECT_TRUE(l->GetParamBoolean(5));
    EXPECT_DOUBLE_EQ(l->GetParamExtended(6), 1.5);
    EXPECT_EQ(KomunikatBledu([&] { Lista({TWartoscOznaczona(u"x")})->GetParamExtended(0); }),
              u"'x' nie jest poprawną liczbą zmiennoprzecinkową");
    // Beyond the end: empty values, the list unchanged.
    EXPECT_EQ(l->GetParamString(20), u"");
    EXPECT_EQ(l->GetParamInteger(20), 0);
    EXPECT_TRUE(l->GetParamVariant(20).JestPusty());
    EXPECT_EQ(l->IleParam(), 7);
    EXPECT_EQ(TekstAsercji([&] { l->GetParamInteger(-1); }),
              u"TArrayOfConst: Błędny nr parametru = -1");
}

TEST(ArrayOfConst, SettersExtendTheListAndStoreTheirKind) {
    TListaWlasna l = Lista();
    // Setting index 5 in an empty list grows it to six entries; the five gaps become vtInteger
    // zeros.
    l->SetParamInteger(5, 9);
    ASSERT_EQ(l->IleParam(), 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l->GetParametry(i).Rodzaj, vtInteger);
        EXPECT_EQ(l->GetParamInteger(i), 0);
    }
    l->SetParamString(0, u"a");
    l->SetParamWideString(1, u"b");
    l->SetParamInt64(2, 5);
    l->SetParamBoolean(3, true);
    l->SetParamExtended(4, 0.5);
    l->SetParamVariant(5, TWariant(u"v"));
    const TRodzajWartosci rodzaje[] = {vtUnicodeString, vtWideString, vtInt64,
                                       vtBoolean,       vtExtended,   vtVariant};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l->GetParametry(i).Rodzaj, rodzaje[i]) << i;
}

TEST(ArrayOfConst, SearchesAddWhenMissingAndRemove) {
    TListaWlasna l = Lista();
    // The second "x" is skipped as already present, so three values give two entries: "x" at 0 and
    // 3 at 1.
    l->DodajGdyBrak({TWartoscOznaczona(u"x"), TWartoscOznaczona(u"x"), TWartoscOznaczona(3)});
    EXPECT_EQ(l->IleParam(), 2);
    int gdzie;
    EXPECT_TRUE(l->JestTakiParam(3, gdzie));
    EXPECT_EQ(gdzie, 1);
    EXPECT_TRUE(l->JestTakiParam(String(u"x"), gdzie));
    EXPECT_EQ(gdzie, 0);
    EXPECT_FALSE(l->JestTakiParam(TWartoscOznaczona(int64_t(3)), gdzie)); // kinds differ
    EXPECT_EQ(gdzie, -1);
    // Removing index 7 from a two-entry list does nothing; removing index 0 shifts 3 down to index
    // 0.
    l->UsunParamNr(7);
    EXPECT_EQ(l->IleParam(), 2);
    l->UsunParamNr(0);
    EXPECT_EQ(l->GetParamInteger(0), 3);
    std::vector<TWariant> warianty;
    l->WypakujDo(warianty);
    ASSERT_EQ(warianty.size(), 1u);
    EXPECT_EQ(warianty[0].DoInt64(), 3);
}

TEST(ArrayOfConst, ComparisonAndCopy) {
    TListaWlasna a = Lista({TWartoscOznaczona(1), TWartoscOznaczona(false)});
    TListaWlasna b = Lista({TWartoscOznaczona(1), TWartoscOznaczona(true)});
    TListaWlasna c = Lista({TWartoscOznaczona(1)});
    TListaWlasna d = Lista({TWartoscOznaczona(u"1")});
    // Entries compare in order: 1 equals 1, then false is less than true, so a is less than b.
    EXPECT_EQ(a->Porownaj(b.get(), nullptr), -1);
    EXPECT_EQ(a->Porownaj(c.get(), nullptr), 1);  // the longer list is greater
    EXPECT_EQ(c->Porownaj(d.get(), nullptr), -1); // a lower kind number first
    c->KopiujDane(b.get(), nullptr);
    EXPECT_EQ(c->Porownaj(b.get(), nullptr), 0);
}

TEST(ArrayOfConst, CountedReferences) {
    auto* l = new TArrayOfConst();
    l->_AddRef();
    l->_AddRef();
    // _Release returns the count left; at 0 the list frees itself, so l is not used after this.
    EXPECT_EQ(l->_Release(), 1);
    EXPECT_EQ(l->_Release(), 0); // freed
    TListaWlasna z = Lista();
    z->_AddRef();
    EXPECT_EQ(KomunikatBledu([&] { z->Zwolnij(); }), u"Błędne wywołanie TArrayOfConst.Destroy");
    // Zwolnij raised an error while the extra reference is held, so the owning pointer lets go and
    // its deleter never calls Zwolnij again.
    z.release();
    std::unique_ptr<TJXParam, TZwalniacz> p(new TJXParam());
    EXPECT_EQ(KomunikatBledu([&] { p->GetParametry()->_AddRef(); }),
              u"Błędne wywołanie TJXParam.Parametry._AddRef");
    // An entry holding a counted object keeps it alive.
    auto* param = new TJXParam();
    param->_AddRef();
    // The entry adds one reference: 1 from the _AddRef above plus 1 makes 2, and after the release
    // only the entry's reference remains.
    p->DodajGdyBrak({TWartoscOznaczona(static_cast<TObiektBazowy*>(param))});
    EXPECT_EQ(param->IleReferencji(), 2);
    param->_Release();
    EXPECT_EQ(param->IleReferencji(), 1);
    EXPECT_EQ(p->IleParam(), 1);
    EXPECT_EQ(p->ParamToStr(0), param->GetJakoString());
}

TEST(ArrayOfConst, TextForm) {
    std::unique_ptr<TJXParam, TZwalniacz> p(new TJXParam());
    p->DodajGdyBrak({TWartoscOznaczona(5), TWartoscOznaczona(true), TWartoscOznaczona(u"ą")});
    // With indentation of size 2, each nesting level adds two spaces. Tagged values appear as
    // unnamed object blocks with kind=value lines, and the last end has no line break.
    EXPECT_EQ(FormaTekstowa(p.get(), {.PominAkapity = false, .RozmAkapitu = 2}),
              "object TJXParam\r\n  object Parametry\r\n"
              "    object\r\n      vtInteger=5\r\n    end\r\n"
              "    object\r\n      vtBoolean=T\r\n    end\r\n"
              "    object\r\n      vtUnicodeString=\"\xC4\x85\"\r\n    end\r\n"
              "  end\r\nend");
    // Without indentation and with 8-bit data, the Unicode text entry is written as a
    // single-quoted vtAnsiString instead of a double-quoted UTF-8 vtUnicodeString.
    EXPECT_EQ(FormaTekstowa(p.get(), {.PominKonceLinii = false, .DaneOsmiobitowe = true}),
              "object TJXParam\r\nobject Parametry\r\nobject\r\nvtInteger=5\r\nend\r\n"
              "object\r\nvtBoolean=T\r\nend\r\nobject\r\nvtAnsiString='\xB9'\r\nend\r\nend\r\nend");
}
