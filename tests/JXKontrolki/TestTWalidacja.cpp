/*
 * Table-driven tests of TWalidacja's defaults, of the data-type enumeration and its names, and of
 * the free functions that work with a type and a TWalidacja. Those functions check a text
 * (PoprawnyTekstTypu), keep a value within the bounds (PoprawWgMinMax), and filter a text, either
 * plainly or place by place under a mask. Most rows build a fresh TWalidacja, set only the fields
 * under test and compare one result. Failing rows print their input through the stream after
 * EXPECT_EQ.
 */
#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"
#include "JXKontrolki/Sprawdzenia/SprawdzenieTypu.h"
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"
#include "PrzypadkiSprawdzen.h"

TEST(TWalidacja, Defaults) {
    TWalidacja w;
    EXPECT_EQ(w.Owner(), nullptr);
    EXPECT_EQ(w.TypDanych(), tdBrak);
    EXPECT_EQ(w.Kolor, 0xFF0000u);
    EXPECT_FALSE(w.UjemneTez);
    EXPECT_TRUE(w.Cyfry);
    EXPECT_TRUE(w.Znaki);
    EXPECT_TRUE(w.TylkoDuze);
    EXPECT_FALSE(w.PolskieTez);
    EXPECT_EQ(w.ZnakiDodatkowe, u"");
    EXPECT_EQ(w.DataWaznosci, 0);
    EXPECT_EQ(w.Kontekst, 0);
    EXPECT_EQ(w.KodSlownika, 0);
    EXPECT_EQ(w.MaxLiczbaCyfr, 0);
    EXPECT_EQ(w.Precyzja, -1);
    EXPECT_EQ(w.MinWartosc, 0);
    EXPECT_EQ(w.MaxWartosc, 0);
}

TEST(TWalidacja, TypeOrdinalsAndNamesAreTheStoredOnes) {
    // The enumeration takes one byte, and the checked ordinals and the count of 35 must stay as
    // they are stored.
    EXPECT_EQ(sizeof(TTypDanych), 1u);
    EXPECT_EQ(tdMRN, 4);
    EXPECT_EQ(tdSlownik, 14);
    EXPECT_EQ(tdKatalog, 17);
    EXPECT_EQ(tdOglPwdMrn, 25);
    EXPECT_EQ(tdSENTKeyRecipient, 33);
    EXPECT_EQ(tdFirma, 34);
    EXPECT_EQ(IleTypowDanych, 35);
    EXPECT_EQ(NazwaTypuDanych(tdSENTKeySender), u"tdSENTKeySender");
    TTypDanych typ = tdBrak;
    // Lookup by name ignores case and accepts a name without the td prefix. "td" alone and an
    // unknown name give false.
    EXPECT_TRUE(TypDanychWgNazwy(u"oglpwdmrn", typ));
    EXPECT_EQ(typ, tdOglPwdMrn);
    EXPECT_TRUE(TypDanychWgNazwy(u"tdNrKonta", typ));
    EXPECT_EQ(typ, tdNrKonta);
    EXPECT_FALSE(TypDanychWgNazwy(u"td", typ));
    EXPECT_FALSE(TypDanychWgNazwy(u"NIPP", typ));
}

TEST(TWalidacja, SteppedValuesKeepToTheBounds) {
    struct {
        int32_t min, max;
        bool ujemne;
        int32_t wartosc, wynik;
    } tabela[] = {
        {0, 0, false, 7, 7},    {0, 0, false, -3, 0},    {0, 0, true, -3, -3},
        {0, 10, false, 11, 10}, {0, 10, false, -1, 0},   {5, 10, false, 2, 5},
        {5, 10, false, 12, 10}, {-5, 10, false, -7, -5}, {-5, 0, true, -7, -5},
        {-5, 0, false, -2, 0},  {5, 0, false, 2, 5},     {5, 3, false, 4, 5},
    };
    // Worked rows: with both bounds 0 there is no limit, so 7 stays and -3 becomes 0 unless
    // UjemneTez is set. With 5 and 0, the 0 sets no upper limit and 2 rises to 5. With 5 and 3, 4
    // also becomes 5.
    for (const auto& p : tabela) {
        TWalidacja w;
        w.MinWartosc = p.min;
        w.MaxWartosc = p.max;
        w.UjemneTez = p.ujemne;
        EXPECT_EQ(w.PoprawWgMinMax(p.wartosc), p.wynik)
            << p.min << ".." << p.max << " " << p.wartosc;
    }
}

TEST(TWalidacja, IntegersAndTheirRange) {
    struct {
        TTypDanych typ;
        int32_t min, max;
        bool ujemne;
        const char16_t* tekst;
        bool poprawny;
    } tabela[] = {
        {tdInt, 0, 0, false, u"2147483647", true},
        {tdInt, 0, 0, false, u"2147483648", false},
        {tdInt64, 0, 0, false, u"2147483648", true},
        {tdInt64, 0, 0, false, u"9223372036854775808", false},
        {tdInt, 0, 0, false, u"-1", false},
        {tdInt, 0, 0, true, u"-1", true},
        {tdInt, 0, 0, false, u"1,5", false},
        {tdInt, 0, 0, false, u"x", false},
        {tdInt, 1, 10, false, u"10", true},
        {tdInt, 1, 10, false, u"11", false},
        {tdInt, 1, 10, false, u"0", false},
        // A zero bound is a bound here: with 5 and 0 nothing passes.
        {tdInt, 5, 0, false, u"5", false},
        {tdInt, 5, 0, false, u"0", false},
        {tdInt, 5, 0, false, u"7", false},
        {tdInt, 0, 10, false, u"0", true},
        {tdInt, -10, 0, true, u"-3", true},
        {tdInt64, 0, 100, false, u"4294967296", false},
    };
    // The bounds of 1 to 10 pass 10 and refuse 11 and 0. Negative text needs UjemneTez, and a
    // comma or a letter is refused.
    for (const auto& p : tabela) {
        TWalidacja w;
        w.MinWartosc = p.min;
        w.MaxWartosc = p.max;
        w.UjemneTez = p.ujemne;
        EXPECT_EQ(PoprawnyTekstTypu(p.typ, p.tekst, w, 0, false), p.poprawny)
            << TekstNaUTF8(p.tekst) << " " << p.min << ".." << p.max;
    }
}

TEST(TWalidacja, ChecksOfTheOtherTypes) {
    TWalidacja w;
    // Each checker shares w by reference, so setting DataWaznosci later changes the checks that
    // follow.
    const auto typ = [&w](TTypDanych t, int maxLength = 0) {
        return [&w, t, maxLength](StringView s) {
            return PoprawnyTekstTypu(t, s, w, maxLength, false);
        };
    };
    // A leap day passes only in a leap year, the earliest date accepted is 1899-12-31, and the
    // dotted form is refused.
    SprawdzTabele(typ(tdData), {{u"2024-02-29", true},
                                {u"2023-02-29", false},
                                {u"1899-12-31", true},
                                {u"1899-12-30", false},
                                {u"31.12.2024", false}});
    SprawdzTabele(typ(tdGodzina), {{u"12:30:00", true}, {u"23:59", true}, {u"25:00:00", false}});
    SprawdzTabele(typ(tdNrAkcyz), {{u"PL12345678901", true},
                                   {u"PLABCDEF12345", true},
                                   {u"P112345678901", false},
                                   {u"PL1234567890", false}});
    const String mrn35 = u"21PL301010E0123456789012345678901AB";
    // The 35-character MRN passes only with a maximum length of 35.
    EXPECT_FALSE(typ(tdMRN)(mrn35));
    EXPECT_FALSE(typ(tdMRN, 34)(mrn35));
    EXPECT_TRUE(typ(tdMRN, 35)(mrn35));
    // OGL or PWD by the first letters, else an MRN of 18 characters only.
    SprawdzTabele(typ(tdOglPwdMrn, 35), {{u"OGL/123456/123456/2015", true},
                                         {u"PWD/123456/123456/2015", true},
                                         {u"OGL123456123456201", false},
                                         {u"21PL301010E0123456", true},
                                         {mrn35.c_str(), false}});
    SprawdzTabele(typ(tdOglPwd), {{u"OGL/123456/123456/2015", true},
                                  {u"PWD/123456/123456/2015", true},
                                  {u"21PL301010E0123456", false}});
    // A 21-letter name is refused.
    SprawdzTabele(typ(tdFirma), {{u"JAXTEL", true}, {u"ABCDEFGHIJKLMNOPQRSTU", false}});
    // These types accept any text, including quotes and wildcards.
    for (TTypDanych bez : {tdBrak, tdKodKraju, tdSlownik, tdLink, tdUC, tdWaluta})
        EXPECT_TRUE(typ(bez)(u"cokolwiek \"*?")) << TekstNaUTF8(NazwaTypuDanych(bez));
    // With DataWaznosci set to 1 January 2015, the number with 2015 passes and the one with 2016
    // is refused.
    w.DataWaznosci = EncodeDate(2015, 1, 1);
    EXPECT_TRUE(typ(tdWIT)(u"PLWIT201500123"));
    EXPECT_FALSE(typ(tdWIT)(u"PLWIT201600123"));
}

TEST(TWalidacja, TextFiltersOfTheTypes) {
    TWalidacja w;
    struct {
        TTypDanych typ;
        const char16_t* tekst;
        const char16_t* wynik;
    } tabela[] = {
        {tdBrak, u"a b\t\"", u"a b\t\""},
        {tdNIP, u"123-456 32 18x", u"123-4563218"},
        {tdTIN, u"ie 6433435f*+/", u"IE 6433435F*+"},
        {tdREGON, u"p123-456-785 ", u"P123-456-785"},
        {tdPESEL, u"440514 01359", u"44051401359"},
        {tdNrAkcyz, u"pl-123 ą", u"PL123"},
        {tdMRN, u"21pl-3010ę", u"21PL3010"},
        {tdEmail, u"Jan Kowalski <jan@firma.pl>; ą", u"JanKowalskijan@firma.pl;"},
        {tdEORI, u"pl 123-456/a,b", u"PL 123-456/AB"},
        {tdEORI, u"us 123-abc", u"US 123-abc"},
        {tdEORI, u"jp12ab", u"JP12ab"},
        {tdEAN, u"590 1234 123457", u"5901234123457"},
        {tdWaluta, u"PLn", u"PL"},
        {tdOGL, u"ogl/123456-12", u"OGL/12345612"},
        {tdOglPwdMrn, u"OGL/1", u"OGL/1"},
        {tdOglPwdMrn, u"21pl/30", u"21PL30"},
        {tdGRN, u"21pl 123", u"21PL123"},
        {tdWIT, u"plwit2015", u"2015"},
        {tdWIP, u"PLboi44", u"PL44"},
        {tdSENT, u"sent-2017 01", u"SENT-201701"},
        {tdSENTKeySender, u"ks-12xl", u"KS-12XL"},
        {tdFirma, u"Zakład \"Ąb\" 100% d'Or é", u"ZAKłAD ĄB 100 DOR "},
        {tdNrKonta, u"pl 61-1090", u"pl 61-1090"},
        {tdKatalog, u"C:\\a*", u"C:\\a*"},
    };
    // Examples: NIP keeps digits and dashes, PESEL keeps digits only, and EORI upper-cases the
    // rest for PL but keeps it for US and JP. WIT drops its letters, leaving 2015. The
    // account-number and catalog types pass their text unchanged.
    for (const auto& p : tabela)
        EXPECT_EQ(TekstPoFiltrzeTypu(p.typ, p.tekst, w), p.wynik)
            << TekstNaUTF8(NazwaTypuDanych(p.typ));
}

TEST(TWalidacja, TextFilterOfDictionaryCodesFollowsItsOptions) {
    struct {
        bool cyfry, znaki, duze, polskie;
        const char16_t* dodatkowe;
        const char16_t* wynik;
    } tabela[] = {
        {true, true, true, false, u"", u"AB-12C"},  {true, true, false, false, u"", u"Ab-12c"},
        {false, true, true, false, u"", u"AB-C"},   {true, false, true, false, u"", u"-12"},
        {true, true, true, true, u"", u"AB-12CąŁ"}, {true, false, true, true, u"", u"-12"},
        {false, false, true, false, u"_ ", u"-_ "},
    };
    // The input is "Ab-12_c ąŁ". The dash is kept in every row and the extra characters are kept
    // when given. TylkoDuze upper-cases, and PolskieTez keeps ą and Ł as long as letters are
    // allowed.
    for (const auto& p : tabela) {
        TWalidacja w;
        w.Cyfry = p.cyfry;
        w.Znaki = p.znaki;
        w.TylkoDuze = p.duze;
        w.PolskieTez = p.polskie;
        w.ZnakiDodatkowe = p.dodatkowe;
        EXPECT_EQ(TekstPoFiltrzeTypu(tdSlownik, u"Ab-12_c ąŁ", w), p.wynik)
            << p.cyfry << p.znaki << p.duze << p.polskie;
    }
}

TEST(TWalidacja, UnderAMaskTheFilterEmptiesPlacesAndKeepsTheLengthAndTheLiterals) {
    TWalidacja w;
    // A masked NIP with its dashes as literals; a masked EORI whose country is upper-cased.
    const std::vector<bool> nip = {false, false, false, true, false, false, false,
                                   true,  false, false, true, false, false};
    struct {
        TTypDanych typ;
        const char16_t* tekst;
        std::vector<bool> literaly;
        const char16_t* wynik;
    } tabela[] = {
        {tdNIP, u"1 3-4x6-  -  ", nip, u"1 3-4 6-  -  "},
        {tdNIP, u"   -   -  -  ", nip, u"   -   -  -  "},
        {tdEORI, u"pl1a ,", {}, u"PL1A  "},
        {tdWaluta, u"aP ", {}, u" P "},
        {tdBrak, u"a b", {}, u"a b"},
    };
    // A character that does not fit its place becomes a space, so the length never changes. The x
    // in the NIP row and the comma in the EORI row become spaces. Unlike the plain filter, which
    // drops the n of "PLn", the lower-case a of "aP " is blanked; an empty list means no literals.
    for (const auto& p : tabela) {
        const String wynik = TekstPoFiltrzeTypuWMiejscach(p.typ, p.tekst, w, p.literaly);
        EXPECT_EQ(wynik, p.wynik) << TekstNaUTF8(p.tekst);
        EXPECT_EQ(wynik.size(), String(p.tekst).size());
    }
}
