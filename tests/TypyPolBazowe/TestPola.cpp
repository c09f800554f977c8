/*
 * Checks the field classes TPole* one kind at a time: reading from text and from TWariant, range
 * checks, display masks, the stored and XML text forms, integer and string lists, comparison by
 * locale, and copying between classes. A value out of range raises an assertion, read back through
 * TekstAsercji. A text that cannot be parsed raises an error, read through KomunikatBledu. After
 * either failure the checks show the field keeps its earlier value. The last test reaches the same
 * fields through the typed getters and setters of TDaneOpisane.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyOpisane.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"
#include "TypyPolBazowe/Listy/TKopierDanych.h"
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleByte.h"
#include "TypyPolBazowe/Pola/TPoleCardinal.h"
#include "TypyPolBazowe/Pola/TPoleDate.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleTime.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWord.h"

namespace {

// A whole day with no time part, so tests add EncodeTime to it and compare date-only results
// against it exactly.
const TDateTime Dzien12Marca = EncodeDate(2024, 3, 12);

} // namespace

// T, 1, TAK, Yes and true, and any non-zero integer such as 2, give true. N, 0, nie, FALSE and No,
// and " 0 " with its spaces, give false. Words match in any case; anything else is parsed as an
// integer.
TEST(Pola, BooleanTextRule) {
    struct Przypadek {
        const Char* tekst;
        bool wynik;
    };
    const Przypadek przypadki[] = {
        {u"T", true},    {u"1", true},      {u"TAK", true}, {u"Yes", true},
        {u"true", true}, {u"2", true},      {u"N", false},  {u"0", false},
        {u"nie", false}, {u"FALSE", false}, {u"No", false}, {u" 0 ", false},
    };
    for (const auto& p : przypadki) {
        TPoleBoolean b;
        // Each case starts from the opposite value, so a pass proves the set changed it.
        b.Wartosc = !p.wynik;
        b.SetJakoString(p.tekst);
        EXPECT_EQ(b.Wartosc, p.wynik) << TekstNaUTF8(p.tekst);
    }
    TPoleBoolean b;
    b.Wartosc = true;
    EXPECT_EQ(KomunikatBledu([&] { b.SetJakoString(u"x"); }), u"'x' is not a valid integer value");
    // A lower-case t is not the one-letter form: it is taken as an integer, and fails.
    EXPECT_THROW(b.SetJakoString(u"t"), EConvertError);
    // Both failed sets left the earlier true in place.
    EXPECT_TRUE(b.Wartosc);
    b.SetJakoVariant(TWariant(false));
    EXPECT_EQ(b.GetJakoString(), u"N");
    // TekstZapisu(false) gives the letter form, TekstZapisu(true) the digit form.
    EXPECT_EQ(b.TekstZapisu(false), u"N");
    EXPECT_EQ(b.TekstZapisu(true), u"0");
    b.SetJakoVariant(TWariant(int32_t(7)));
    EXPECT_EQ(b.GetJakoString(), u"T");
    EXPECT_EQ(b.TekstZapisu(true), u"1");
    // "a;b" picks the part by value. A one-part mask gives that text for true and an empty text
    // for false. An empty mask falls back to T/N.
    EXPECT_EQ(b.WartWgMaski(u"tak;nie", nullptr), u"tak");
    EXPECT_EQ(b.WartWgMaski(u"Zaznaczone", nullptr), u"Zaznaczone");
    b.Wartosc = false;
    EXPECT_EQ(b.WartWgMaski(u"tak;nie", nullptr), u"nie");
    EXPECT_EQ(b.WartWgMaski(u"Zaznaczone", nullptr), u"");
    EXPECT_EQ(b.WartWgMaski(u"", nullptr), u"N");
}

TEST(Pola, IntegerVariantsAreCheckedForKindAndRange) {
    struct Przypadek {
        TPoleCalkowitoliczbowe* pole;
        TWariant wartosc;
        const Char* blad; // nil: accepted
        int64_t wynik;
    };
    TPoleByte b;
    TPoleSmallint s;
    TPoleWord w;
    TPoleInteger i;
    TPoleCardinal c;
    TPoleInt64 l;
    // Whole doubles (3.0) and numeric texts ("17") are accepted, but 3.5 is refused for its type,
    // not its range. Currency 120000 gives 12, a 1/10000 scaling. Booleans, dates and empty
    // variants are refused by kind. INT64_MIN fits the Int64 field, while 2^63 and 1e19 do not.
    const Przypadek przypadki[] = {
        {&b, TWariant(int32_t(255)), nullptr, 255},
        {&b, TWariant(int32_t(256)), u"TPoleByte: wartość poza zakresem = 256", 0},
        {&b, TWariant(int32_t(-1)), u"TPoleByte: wartość poza zakresem = -1", 0},
        {&b, TWariant(3.0), nullptr, 3},
        {&b, TWariant(3.5), u"TPoleByte: Błędny typ Variant = Double", 0},
        {&b, TWariant(true), u"TPoleByte: Błędny typ Variant = Boolean", 0},
        {&b, TWariant::Data(2.0), u"TPoleByte: Błędny typ Variant = Date", 0},
        {&b, TWariant(u"17"), nullptr, 17},
        {&b, TWariant::Waluta(120000), nullptr, 12},
        {&s, TWariant(int32_t(-32768)), nullptr, -32768},
        {&s, TWariant(u"40000"), u"TPoleSmallint: wartość poza zakresem = 40000", 0},
        {&w, TWariant(uint16_t(65535)), nullptr, 65535},
        {&w, TWariant(int64_t(65536)), u"TPoleWord: wartość poza zakresem = 65536", 0},
        {&i, TWariant(int64_t(-2147483648LL)), nullptr, -2147483648LL},
        {&i, TWariant(2147483648.0), u"TPoleInteger: wartość poza zakresem = 2147483648", 0},
        {&c, TWariant(uint32_t(4294967295u)), nullptr, 4294967295LL},
        {&c, TWariant(int32_t(-1)), u"TPoleCardinal: wartość poza zakresem = -1", 0},
        {&l, TWariant(int64_t(INT64_MIN)), nullptr, INT64_MIN},
        {&l, TWariant(uint64_t(9223372036854775808ULL)),
         u"TPoleInt64: wartość poza zakresem = 9223372036854775808", 0},
        {&l, TWariant(1e19), u"TPoleInt64: wartość poza zakresem = 1e+19", 0},
        {&l, TWariant(), u"TPoleInt64: Błędny typ Variant = Empty", 0},
    };
    for (const auto& p : przypadki) {
        // Cleared before every case, so the "nothing is stored" check can expect 0.
        p.pole->ZerujDane();
        if (p.blad) {
            EXPECT_EQ(TekstAsercji([&] { p.pole->SetJakoVariant(p.wartosc); }), p.blad);
            EXPECT_EQ(p.pole->DajLiczbe(), 0) << "nothing is stored";
        } else {
            p.pole->SetJakoVariant(p.wartosc);
            EXPECT_EQ(p.pole->DajLiczbe(), p.wynik) << TekstNaUTF8(p.wartosc.DoTekstu());
        }
    }
    // Read back as a variant, each field keeps its own width: Cardinal gives a LongWord, Byte a
    // Byte.
    EXPECT_EQ(c.GetJakoVariant().Typ(), varLongWord);
    EXPECT_EQ(b.GetJakoVariant().Typ(), varByte);
}

TEST(Pola, IntegerTexts) {
    TPoleCardinal c;
    c.SetJakoString(u"4294967295");
    EXPECT_EQ(c.GetJakoString(), u"4294967295");
    // A bad text fails parsing with an error, while "-1" parses and then fails the range check as
    // an assertion, and the value stays 4294967295.
    EXPECT_EQ(KomunikatBledu([&] { c.SetJakoString(u"12a"); }), u"błędna wartość Cardinal: 12a");
    EXPECT_EQ(TekstAsercji([&] { c.SetJakoString(u"-1"); }),
              u"TPoleCardinal: wartość poza zakresem = -1");
    EXPECT_EQ(c.Wartosc, 4294967295u);
    TPoleByte b;
    // "1.5" is not an integer text at all, while "300" parses and fails only the Byte range.
    EXPECT_EQ(KomunikatBledu([&] { b.SetJakoString(u"1.5"); }),
              u"'1.5' is not a valid integer value");
    EXPECT_EQ(TekstAsercji([&] { b.SetJakoString(u"300"); }),
              u"TPoleByte: wartość poza zakresem = 300");
    TPoleInt64 l;
    l.SetJakoString(u"-9223372036854775808");
    EXPECT_EQ(l.Wartosc, INT64_MIN);
}

// A mask starting with ? lists texts for 0, 1, 2 and so on. A value past the last part, or a
// negative one, gives an empty text.
TEST(Pola, IntegerMasks) {
    TPoleInteger i;
    i.Wartosc = 1;
    EXPECT_EQ(i.WartWgMaski(u"?zero;jeden;dwa", nullptr), u"jeden");
    i.Wartosc = 0;
    EXPECT_EQ(i.WartWgMaski(u"?zero;jeden;dwa", nullptr), u"zero");
    i.Wartosc = 3;
    EXPECT_EQ(i.WartWgMaski(u"?zero;jeden;dwa", nullptr), u"");
    i.Wartosc = -1;
    EXPECT_EQ(i.WartWgMaski(u"?zero;jeden", nullptr), u"");
    i.Wartosc = 1234;
    EXPECT_EQ(i.WartWgMaski(u"", nullptr), u"1234");
    // With no format given, the number uses a no-break-space group separator and a decimal comma.
    // FormatJadra gives a decimal point instead.
    EXPECT_EQ(i.WartWgMaski(u"#,##0.00", nullptr), u"1\u00A0234,00");
    EXPECT_EQ(i.WartWgMaski(u"0.0", &FormatJadra()), u"1234.0");
}

// Either decimal sign is taken, spaces inside the number are dropped and an exponent is allowed.
// "1,2,3" fails with its own message, "abc" with EConvertError, and both leave -2500 in place.
TEST(Pola, FloatingTextIsLenient) {
    TPoleDouble d;
    d.SetJakoString(u"1,5");
    EXPECT_EQ(d.Wartosc, 1.5);
    d.SetJakoString(u"1 234.5");
    EXPECT_EQ(d.Wartosc, 1234.5);
    d.SetJakoString(u"-2.5E3");
    EXPECT_EQ(d.Wartosc, -2500);
    EXPECT_EQ(KomunikatBledu([&] { d.SetJakoString(u"1,2,3"); }),
              u"'1,2,3' nie jest poprawną liczbą zmiennoprzecinkową");
    EXPECT_THROW(d.SetJakoString(u"abc"), EConvertError);
    EXPECT_EQ(d.Wartosc, -2500);
    d.SetJakoVariant(TWariant(u"0,25"));
    EXPECT_EQ(d.Wartosc, 0.25);
    d.Wartosc = 1.5;
    EXPECT_EQ(d.GetJakoString(), u"1,5"); // the system's form
    EXPECT_EQ(d.WartWgMaski(u"0.00", nullptr), u"1,50");
    EXPECT_EQ(d.WartWgMaski(u"0.00", &FormatJadra()), u"1.50");
    d.SetJakoVariant(TWariant(int32_t(7)));
    EXPECT_EQ(d.Wartosc, 7);
}

// Date keeps only the day and Time only the time of day. DateTime shows only the parts that are
// set: a midnight value shows just the date, and a value on day zero shows just the time.
TEST(Pola, DatesKeepTheirPart) {
    const TDateTime chwila = Dzien12Marca + EncodeTime(14, 30, 0, 0);
    TPoleDate d;
    d.SetJakoVariant(TWariant::Data(chwila));
    EXPECT_EQ(d.Wartosc, Dzien12Marca);
    EXPECT_EQ(d.GetJakoString(), u"2024-03-12");
    d.SetJakoString(u"2024-03-13 10:00:00");
    EXPECT_EQ(d.Wartosc, Dzien12Marca + 1);
    TPoleTime t;
    t.SetJakoVariant(TWariant::Data(chwila));
    EXPECT_NEAR(t.Wartosc, EncodeTime(14, 30, 0, 0), 1e-9);
    EXPECT_EQ(t.GetJakoString(), u"14:30:00");
    TPoleDateTime dt;
    dt.SetJakoVariant(TWariant::Data(chwila));
    EXPECT_EQ(dt.GetJakoString(), u"2024-03-12 14:30:00");
    dt.Wartosc = Dzien12Marca;
    EXPECT_EQ(dt.GetJakoString(), u"2024-03-12");
    dt.Wartosc = EncodeTime(6, 0, 0, 0);
    EXPECT_EQ(dt.GetJakoString(), u"06:00:00");
    EXPECT_EQ(dt.WartWgMaski(u"hh:nn", nullptr), u"06:00");
    // 1e300 is beyond any date, and the failed sets leave 06:00 in place.
    EXPECT_THROW(dt.SetJakoVariant(TWariant(1e300)), EConvertError);
    EXPECT_THROW(dt.SetJakoString(u"wczoraj"), EConvertError);
    EXPECT_EQ(dt.Wartosc, EncodeTime(6, 0, 0, 0));
}

// Year-first dates take -, . or / with unpadded parts. Day-first dates take a month abbreviation
// in any case and a two-digit year (24 becomes 2024). Day 32, an unknown month, a malformed year
// and 31 February are all refused.
TEST(Pola, DateTextRule) {
    struct Przypadek {
        const Char* tekst;
        TDateTime wynik; // 0: a conversion error
    };
    const Przypadek przypadki[] = {
        {u"2024-03-12", Dzien12Marca}, {u"2024.03.12", Dzien12Marca},
        {u"2024/3/12", Dzien12Marca},  {u"12-MAR-2024", Dzien12Marca},
        {u"12-mar-24", Dzien12Marca},  {u"12.Mar.2024", Dzien12Marca},
        {u"32-JAN-2024", 0},           {u"12-XYZ-2024", 0},
        {u"12-MAR-x024", 0},           {u"12-MAR--1", 0},
        {u"31-FEB-2024", 0},           {u"jutro", 0},
    };
    for (const auto& p : przypadki) {
        if (p.wynik != 0)
            EXPECT_EQ(TPoleDateTimeBazowe::DataZTekstu(p.tekst), p.wynik) << TekstNaUTF8(p.tekst);
        else
            EXPECT_THROW(TPoleDateTimeBazowe::DataZTekstu(p.tekst), EConvertError)
                << TekstNaUTF8(p.tekst);
    }
}

// The stored form reads a full date-time and keeps the part the field holds; Date writes back only
// the date. The XML form splits date and time with T.
TEST(Pola, DatesInTheStoredForms) {
    TPoleDate d;
    d.WczytajTekstZapisu(u"2024-03-12 14:30:00");
    EXPECT_EQ(d.Wartosc, Dzien12Marca);
    EXPECT_EQ(d.TekstZapisu(), u"2024-03-12");
    d.Wartosc = 0;
    d.WczytajTekstXML(u"2024-03-12T14:30:00");
    EXPECT_EQ(d.Wartosc, Dzien12Marca);

    TPoleTime t;
    t.WczytajTekstXML(u"2024-03-12T14:30:15.250+01:00");
    // The fraction is kept while the +01:00 offset shifts nothing, and TekstXML(false) drops the
    // milliseconds.
    EXPECT_NEAR(t.Wartosc, EncodeTime(14, 30, 15, 250), 1e-10);
    EXPECT_EQ(t.TekstXML(false), u"14:30:15");
    t.WczytajTekstXML(u"08:05:00");
    EXPECT_NEAR(t.Wartosc, EncodeTime(8, 5, 0, 0), 1e-10);
    t.WczytajTekstZapisu(u"2024-03-12 09:10:11");
    EXPECT_NEAR(t.Wartosc, EncodeTime(9, 10, 11, 0), 1e-10);
    EXPECT_THROW(t.WczytajTekstXML(u"14:30:15.2x"), EConvertError);

    TPoleDateTime dt;
    dt.Wartosc = Dzien12Marca;
    EXPECT_EQ(dt.TekstXML(false), u"2024-03-12");
    // TekstXML(true) adds the time even at midnight, and the stored DateTime form always includes
    // it.
    EXPECT_EQ(dt.TekstXML(true), u"2024-03-12T00:00:00");
    EXPECT_EQ(dt.TekstZapisu(), u"2024-03-12 00:00:00");
    dt.WczytajTekstXML(u"2024-03-12T14:30:15Z");
    // Z and +02:00 likewise leave 14:30:15 unshifted.
    EXPECT_NEAR(dt.Wartosc, Dzien12Marca + EncodeTime(14, 30, 15, 0), 1e-9);
    dt.WczytajTekstXML(u"2024-03-12T14:30:15.5+02:00");
    EXPECT_NEAR(dt.Wartosc, Dzien12Marca + EncodeTime(14, 30, 15, 500), 1e-9);
    dt.WczytajTekstZapisu(u"12-MAR-2024 01:02:03");
    EXPECT_NEAR(dt.Wartosc, Dzien12Marca + EncodeTime(1, 2, 3, 0), 1e-9);
    dt.WczytajTekstZapisu(u"2024-03-12");
    EXPECT_EQ(dt.Wartosc, Dzien12Marca);
}

TEST(Pola, IntegerList) {
    TPoleIntList l;
    // Commas, spaces and CRLF all separate values; the text is written back space-separated.
    l.SetJakoString(u"1, 2 -3\r\n4");
    EXPECT_EQ(l.GetRozmiar(), 4);
    EXPECT_EQ(l.GetWartosci(2), -3);
    EXPECT_EQ(l.GetJakoString(), u"1 2 -3 4");
    EXPECT_EQ(l.GetWartosci(9), 0);
    struct Przypadek {
        const Char* tekst;
        const Char* blad;
    };
    const Przypadek bledy[] = {
        {u"1 --2", u"PIL: powtórzony minus"},
        {u"1-2", u"minus w środku liczby"},
        {u"1;2", u"obcy znak"},
        {u"12 99999999999", u"'99999999999' is not a valid integer value"},
    };
    for (const auto& p : bledy) {
        EXPECT_EQ(KomunikatBledu([&] { l.SetJakoString(p.tekst); }), p.blad);
        // A failed parse leaves the earlier four values untouched.
        EXPECT_EQ(l.GetJakoString(), u"1 2 -3 4") << "nothing is stored";
    }
    l.SetJakoString(u"-2147483648 2147483647");
    EXPECT_EQ(l.GetWartosci(0), INT32_MIN);

    std::unique_ptr<TPoleIntList> r(TPoleIntList::CreateAs({1, 2, 3, 5, 7, 8}));
    // Runs of three or more consecutive values collapse to first÷last, so 7 and 8 stay apart.
    EXPECT_EQ(r->OpisWartosci(u", "), u"1÷3, 5, 7, 8");
    // The output starts from the second value and raises each by 10: 2..8 become 12..18.
    EXPECT_EQ(r->ListaWartosci(u";", 1, 99, 10), u"12;13;15;17;18");
    EXPECT_EQ(TekstAsercji([&] { r->SetWartosci(6, 0); }),
              u"PIL: Błąd zapisu poz. 6 (rozmiar = 6)");
    EXPECT_EQ(TekstAsercji([&] { r->SetPojemnosc(2); }),
              u"PIL: Błąd zmiany pojemn. 2 (rozmiar = 6)");
    // Given a negative position, the 0 lands at the front; the one-argument call appends 99.
    r->DodajWartosc(0, -5);
    r->DodajWartosc(99);
    EXPECT_EQ(r->GetJakoString(), u"0 1 2 3 5 7 8 99");
    r->UstawRozmiar(2, false);
    // Shrinking to 2 keeps "0 1"; growing back to 4 fills the new places with 0.
    r->UstawRozmiar(4, true);
    EXPECT_EQ(r->GetJakoString(), u"0 1 0 0");
    // The growth rule: +4 up to 8, +16 up to 128, then an eighth.
    TPoleIntList g;
    std::vector<int> pojemnosci;
    for (int i = 0; i < 160; ++i) {
        int przed = g.GetPojemnosc();
        g.DodajWartosc(i);
        if (g.GetPojemnosc() != przed)
            pojemnosci.push_back(g.GetPojemnosc());
    }
    // Traced: 0→4→8 by +4, then +16 up to 136 (120 < 128), then 136 + 136/8 = 153 and 153 + 19 =
    // 172.
    EXPECT_EQ(pojemnosci, (std::vector<int>{4, 8, 24, 40, 56, 72, 88, 104, 120, 136, 153, 172}));
    EXPECT_TRUE(g.MaWartoscPola(-1));
    // Clearing the whole field's value (number -1) empties the list.
    g.UstawMaWartosc(-1, false);
    EXPECT_EQ(g.GetRozmiar(), 0);
}

TEST(Pola, StringLists) {
    TPoleStrList s;
    // The trailing CRLF does not start an empty third line, so there are 2.
    s.SetJakoString(u"a\r\nb\tc\r\n");
    EXPECT_EQ(s.Lista().Count(), 2);
    EXPECT_EQ(s.OpisTekstowy(), u"a, b\tc");
    s.Lista().Add(String(u"x\x01y"));
    s.UsunZnakiSterujZPol();
    // In the narrow list \x01 is removed but the tab stays. The wide list below drops the tab as
    // well.
    EXPECT_EQ(s.OpisTekstowy(), u"a, b\tc, xy");
    // The lines as they are: neither trimmed nor left out when empty.
    s.SetJakoString(u" a \r\n\r\nb");
    EXPECT_EQ(s.OpisTekstowy(), u" a , , b");
    TPoleWideStrList w;
    w.Lista().Add(u"b\tc");
    w.UsunZnakiSterujZPol();
    EXPECT_EQ(w.GetJakoString(), u"bc\r\n");
    EXPECT_TRUE(w.MaWartoscPola(-1));
    w.UstawMaWartosc(-1, false);
    EXPECT_FALSE(w.MaWartoscPola(-1));
}

// With no comparer, strings compare without regard to case, by code point. A comparer can make
// case count, or pick locale 127, which matches "abc" and "ABC" as equal.
TEST(Pola, TextComparisonByLocale) {
    TPoleString a, b;
    a.Wartosc = u"ąb";
    b.Wartosc = u"zz";
    EXPECT_EQ(a.Porownaj(&b, nullptr), 1); // locale 0: by code point, ą after z
    a.Wartosc = u"abc";
    b.Wartosc = u"ABC";
    EXPECT_EQ(a.Porownaj(&b, nullptr), 0);
    TPorownywaczDanych wazne(nullptr, rpWszystkiePola, rlRozmLiterWazny, 0, tprRefJakoWskazn);
    EXPECT_EQ(a.Porownaj(&b, &wazne), 1);
    TPorownywaczDanych inwariantny(nullptr, rpWszystkiePola, rlRozmLiterNiewazny, 127,
                                   tprRefJakoWskazn);
    EXPECT_EQ(a.Porownaj(&b, &inwariantny), 0);
#ifdef _WIN32
    // The system's Polish order puts ą right after a.
    EXPECT_LT(PorownajTeksty(u"ą", u"b", rlRozmLiterWazny, 1045), 0);
    EXPECT_EQ(PorownajTeksty(u"Żółw", u"żÓŁW", rlRozmLiterNiewazny, 1045), 0);
#else
    EXPECT_GT(PorownajTeksty(u"ą", u"b", rlRozmLiterWazny, 1045), 0);
    EXPECT_EQ(PorownajTeksty(u"Żółw", u"żÓŁW", rlRozmLiterNiewazny, 1045), 0);
#endif
    TPoleRawByteString r1, r2;
    r1.Wartosc = "abc\xB9";
    r2.Wartosc = "ABC\xB9";
    // Raw byte strings follow the same rule: equal without a comparer, a >A with the
    // case-sensitive one.
    EXPECT_EQ(r1.Porownaj(&r2, nullptr), 0);
    EXPECT_EQ(r1.Porownaj(&r2, &wazne), 1);
    TPoleWideString w1, w2;
    w1.SetJakoString(u"ą");
    w2.SetJakoString(u"z");
    EXPECT_EQ(w1.Porownaj(&w2, nullptr), 1);
    TPoleDouble d1, d2;
    d1.Wartosc = 1;
    d2.Wartosc = 2;
    EXPECT_EQ(d1.Porownaj(&d2, nullptr), -1);
    // PorownajZCecha compares the field against a plain value without needing another field.
    EXPECT_EQ(d1.PorownajZCecha(1.0, rlRozmLiterWazny, 0), 0);
    TPoleDate dt;
    EXPECT_EQ(KomunikatBledu([&] {
                  // A pointer value cannot be compared with a date, and the error names the
                  // value's kind.
                  dt.PorownajZCecha(TWartoscOznaczona::Wskazanie(&dt), rlRozmLiterWazny, 0);
              }),
              u"błędny typ parametru: 5");
}

// KopiujDane without a copier only takes a source of the same class, and a missing source is
// refused. With tkdPolaPrzodka the shared fields are copied, but the target's own range check
// still applies: 300 fails, 200 fits.
TEST(Pola, CopiesBetweenRelatedClassesOnly) {
    TPoleByte b;
    TPoleInteger i;
    i.Wartosc = 300;
    EXPECT_EQ(TekstAsercji([&] { b.KopiujDane(&i, nullptr); }),
              u"Błąd kopiowania w TPoleByte:\rźródło danych jest typu TPoleInteger");
    EXPECT_EQ(TekstAsercji([&] { b.KopiujDane(nullptr, nullptr); }),
              u"Błąd kopiowania w TPoleByte:\rbrak danych do skopiowania");
    // Copying the fields of a common ancestor: allowed, and the range still holds.
    TKopierDanych przodka(tkdPolaPrzodka);
    EXPECT_EQ(TekstAsercji([&] { b.KopiujDane(&i, &przodka); }),
              u"TPoleByte: wartość poza zakresem = 300");
    i.Wartosc = 200;
    b.KopiujDane(&i, &przodka);
    EXPECT_EQ(b.Wartosc, 200);
    TPoleDateTime dt;
    dt.Wartosc = Dzien12Marca + 0.25;
    TPoleDate d;
    d.KopiujDane(&dt, &przodka);
    // Copying a DateTime into a Date keeps only the day, dropping the 0.25 (6 hours).
    EXPECT_EQ(d.Wartosc, Dzien12Marca);
    TPoleStrList s1, s2;
    s1.Lista().Add(u"x");
    s2.KopiujDane(&s1, nullptr);
    EXPECT_EQ(s2.Lista()[0], u"x");
    std::unique_ptr<TPoleIntList> l1(TPoleIntList::CreateAs({4, 5}));
    TPoleIntList l2;
    l2.KopiujDane(l1.get(), nullptr);
    EXPECT_EQ(l2.GetJakoString(), u"4 5");
    // After copying, the lists are equal both as text and by Porownaj.
    EXPECT_EQ(l2.Porownaj(l1.get(), nullptr), 0);
}

// TDaneOpisane fields are read and written through getters and setters of each kind. SetTekstowo
// parses text into the field's own type, and a getter of the wrong kind raises EAssertionFailed.
TEST(Pola, AccessorsOfEveryKind) {
    auto o = std::make_unique<TDaneOpisane>();
    o->SetTekstWidePola(TDaneOpisane::TekstWide, u"szeroki");
    EXPECT_EQ(o->GetTekstWidePola(TDaneOpisane::TekstWide), u"szeroki");
    o->SetTekstWidePola(TDaneOpisane::TekstWide, u"");
    EXPECT_FALSE(o->GetMaWartosc(TDaneOpisane::TekstWide));
    EXPECT_EQ(o->OstUzywanePole(), TDaneOpisane::TekstWide); // stored even when empty
    o->SetTekst8Pola(TDaneOpisane::Tekst8, "\xB9");
    // The 8-bit text is read as code page 1250, where 0xB9 is ą.
    EXPECT_EQ(o->GetTekstowo(TDaneOpisane::Tekst8), u"ą");
    o->SetKrotkiePola(TDaneOpisane::Slowo, -1); // the same 16 bits in the unsigned field
    EXPECT_EQ(o->GetSlowoPola(TDaneOpisane::Slowo), 65535);
    o->SetKrotkiePola(TDaneOpisane::Krotka, -5);
    EXPECT_EQ(o->GetKrotkiePola(TDaneOpisane::Krotka), -5);
    o->SetCalkowitePola(TDaneOpisane::Licznik, 7);
    o->SetBezZnakuPola(TDaneOpisane::BezZnaku, 4000000000u);
    EXPECT_EQ(o->GetBezZnakuPola(TDaneOpisane::BezZnaku), 4000000000u);
    o->SetTekstowo(TDaneOpisane::Bajt, u"200");
    EXPECT_EQ(o->GetBajtPola(TDaneOpisane::Bajt), 200);
    o->SetTekstowo(TDaneOpisane::Duza, u"-5000000000");
    EXPECT_EQ(o->GetInt64Pola(TDaneOpisane::Duza), -5000000000LL);
    o->SetTekstowo(TDaneOpisane::Dzien, u"2024-03-12");
    EXPECT_EQ(o->GetLiczbowePola(TDaneOpisane::Dzien), Dzien12Marca);
    o->SetTekstowo(TDaneOpisane::Kwota, u"12,5");
    EXPECT_EQ(o->GetLiczbowePola(TDaneOpisane::Kwota), 12.5);
    o->GetListaTekstowPola(TDaneOpisane::Linie)->Add(u"linia");
    // A string list reads back as text with each line ended by CRLF.
    EXPECT_EQ(o->GetTekstowo(TDaneOpisane::Linie), u"linia\r\n");
    EXPECT_TRUE(o->GetListaTekstowWidePola(TDaneOpisane::LinieWide)->Count() == 0);
    EXPECT_THROW(o->GetBajtPola(TDaneOpisane::Licznik), EAssertionFailed);
    EXPECT_THROW(o->GetLiczbowePola(TDaneOpisane::Licznik), EAssertionFailed);
}
