/*
 * Tests the free text helpers through worked examples: Polish plural forms, matching a text
 * against a mask, the parts before and after a character, blank checks, trimming and joining, sets
 * of characters, replacing, and comparisons that ignore letter case.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "Pomoc.h"

TEST(TekstyPomocnicze, PluralForms) {
    for (int n : {1, -1})
        EXPECT_EQ(FormaLiczebnika(n, u"plik", u"pliki", u"plików"), u"plik") << n;
    for (int n : {2, 3, 4, 22, 104})
        EXPECT_EQ(FormaLiczebnika(n, u"plik", u"pliki", u"plików"), u"pliki") << n;
    for (int n : {0, 5, 11, 12, 13, 14, 112, 25})
        EXPECT_EQ(FormaLiczebnika(n, u"plik", u"pliki", u"plików"), u"plików") << n;
}

TEST(TekstyPomocnicze, MaskMatching) {
    EXPECT_TRUE(PasujeDoMaski(u"123-45-67-890", u"000-00-00-000"));
    EXPECT_FALSE(PasujeDoMaski(u"123-45-6A-890", u"000-00-00-000"));
    // A text shorter than the mask does not match.
    EXPECT_FALSE(PasujeDoMaski(u"123-45-67-89", u"000-00-00-000"));
    EXPECT_TRUE(PasujeDoMaski(u"AB1-X", u"**0-X"));
    // Lowercase letters where the mask has "*" make the match fail.
    EXPECT_FALSE(PasujeDoMaski(u"ab1-X", u"**0-X"));
    EXPECT_TRUE(PasujeDoMaski(u"PL", u"XX"));
}

TEST(TekstyPomocnicze, TextBeforeAndAfterACharacter) {
    // When the character is missing, nothing lies before it and the whole text lies after it.
    EXPECT_EQ(TekstPrzed(u"bez znaku", u'='), u"");
    EXPECT_EQ(TekstPo(u"bez znaku", u'='), u"bez znaku");
    EXPECT_EQ(TekstPrzed(u" klucz = wartość ", u'=', true), u"klucz");
    // With true both parts are trimmed, and only the first "=" splits.
    EXPECT_EQ(TekstPo(u" klucz = wartość = dalej", u'=', true), u"wartość = dalej");
    EXPECT_EQ(TekstPo8("a=b", '='), "b");
}

TEST(TekstyPomocnicze, BlanksTrimmingAndJoining) {
    EXPECT_TRUE(JestPusty(u""));
    EXPECT_TRUE(JestPusty(u" \t\r\n"));
    EXPECT_FALSE(JestPusty(u"  x"));
    EXPECT_TRUE(JestPusty(u"ab   cd", 3, 3));
    EXPECT_FALSE(JestPusty(u"ab   cd", 0, 3));
    // The text is trimmed first and then cut to 3 characters.
    EXPECT_EQ(PrzytnijDo(u"  abcdef  ", 3), u"abc");
    // Only the blanks at either end are dropped: "ab c" is 4 long.
    EXPECT_EQ(DlugoscBezBialych(u"  ab c \r\n"), 4);
    TStringList l;
    l.SetText(u" a \r\n\r\n   \r\nb");
    // Lines are trimmed, and empty or blank lines are left out of the join.
    EXPECT_EQ(PolaczLinie(l, u", "), u"a, b");
    // Tab, CR and LF are kept, and other control characters are removed.
    EXPECT_EQ(UsunZnakiSterujace(u"a\x01\tb\r\n\x1F"), u"a\tb\r\n");
    EXPECT_EQ(UsunWszystkieZnakiSterujace(u"a\x01\tb\r\n"), u"ab");
}

TEST(TekstyPomocnicze, CharacterSetsAndReplacing) {
    EXPECT_TRUE(ZnakiZeZbioru(u"12345", ZbiorCyfr));
    // The range 1, 4 covers "AB12", which is all in the set; the whole text fails because of "x".
    EXPECT_TRUE(ZnakiZeZbioru(u"AB12x", ZbiorCyfrIWielkichLiter, 1, 4));
    EXPECT_FALSE(ZnakiZeZbioru(u"AB12x", ZbiorCyfrIWielkichLiter));
    // An empty text, a start of 0, a range past the end and a reversed range all give false.
    EXPECT_FALSE(ZnakiZeZbioru(u"", ZbiorCyfr));
    EXPECT_FALSE(ZnakiZeZbioru(u"123", ZbiorCyfr, 0, 2));
    EXPECT_FALSE(ZnakiZeZbioru(u"123", ZbiorCyfr, 2, 4));
    EXPECT_FALSE(ZnakiZeZbioru(u"123", ZbiorCyfr, 3, 2));
    std::bitset<256> zbior;
    zbior.set(u'a');
    zbior.set(0xF3); // ó
    EXPECT_TRUE(ZnakiZeZbioruZnakow(u"aóa", 1, INT_MAX, zbior));
    EXPECT_FALSE(ZnakiZeZbioruZnakow(u"aża", 1, INT_MAX, zbior));
    // Replacements do not overlap: "aaaa" becomes "bb".
    EXPECT_EQ(ZamienWszystko(u"aaaa", u"aa", u"b"), u"bb");
    EXPECT_EQ(ZamienWszystko(u"a.b.c", u".", u"\\"), u"a\\b\\c");
    EXPECT_EQ(ZostawCyfry(u"tel. 12-34"), u"1234");
    EXPECT_EQ(UsunZnak(u"a-b-c", u'-'), u"abc");
    String t = u"C:\\dir\\";
    UsunOstatniZnak(u'\\', t);
    EXPECT_EQ(t, u"C:\\dir");
    EXPECT_EQ(PozycjaWTablicy(u"b", {u"B", u"a", u"b"}, true), 2);
    EXPECT_EQ(PozycjaWTablicy(u"B", {u"b", u"a"}, false), -1);
}

TEST(TekstyPomocnicze, ComparisonsIgnoringCase) {
    EXPECT_EQ(PorownajBezWielkosci(u"abc", u"ABC", 3), 0);
    EXPECT_LT(PorownajBezWielkosci(u"abc", u"ABD", 3), 0);
    // Only the first 2 characters are compared.
    EXPECT_EQ(PorownajBezWielkosci(u"abc", u"ABD", 2), 0);
    EXPECT_EQ(PorownajBezWielkosci(u"żółw", u"ŻÓŁW", 10), 0);
    EXPECT_TRUE(ZaczynaSieOd(u"  Konfig.cfg", u"KONFIG", true, true, true));
    // With the last flag false, the leading spaces keep the prefix from matching.
    EXPECT_FALSE(ZaczynaSieOd(u"  Konfig.cfg", u"KONFIG", true, true, false));
    EXPECT_FALSE(ZaczynaSieOd(u"Konfig", u"KONFIG", false));
    EXPECT_TRUE(ZaczynaSieOd(u"", u"", false));
    // Positions count from 1, so position 3 of "abcdef" begins "cd"; position 0, or 7 past the
    // end, gives false even for an empty fragment.
    EXPECT_TRUE(FragmentRowny(u"abcdef", 3, u"CD", false, true));
    EXPECT_FALSE(FragmentRowny(u"abcdef", 0, u"ab", false, true));
    EXPECT_FALSE(FragmentRowny(u"abcdef", 7, u"", false, true));
}
