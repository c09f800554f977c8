#include <gtest/gtest.h>

#include "KonwersjaTekstu.h"
#include "Pomoc.h"
#include "Wyjatki.h"

TEST(KonwersjaTekstu, PolishLettersInCodePage1250) {
    const String litery = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    const AnsiString bajty = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    EXPECT_EQ(PolskiAnsi(litery), bajty);
    EXPECT_EQ(PolskiAnsiNaTekst(bajty), litery);
    EXPECT_EQ(PolskiAnsi(u"zażółć"), "\x7A\x61\xBF\xF3\xB3\xE6");
}

TEST(KonwersjaTekstu, PolishLettersInIso88592) {
    const AnsiString bajty = "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF";
    EXPECT_EQ(AnsiNaTekst(bajty, CP_ISO88592), u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    bool zast = true;
    EXPECT_EQ(TekstNaAnsi(u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ", CP_ISO88592, '?', &zast), bajty);
    EXPECT_FALSE(zast);
}

TEST(KonwersjaTekstu, CharactersOutsideTheCodePageBecomeTheReplacement) {
    bool zast = false;
    EXPECT_EQ(TekstNaAnsi(u"aЖb", CP_WIN1250, '?', &zast), "a?b");
    EXPECT_TRUE(zast);
    EXPECT_EQ(PolskiAnsi(u"Ж"), "?");
    EXPECT_EQ(PolskiAnsi(u""), "");
}

TEST(KonwersjaTekstu, Utf8RoundTripAndMalformedInput) {
    const String tekst = u"Zażółć gęślą jaźń € 😀";
    EXPECT_EQ(UTF8NaTekst(TekstNaUTF8(tekst)), tekst);
    EXPECT_EQ(TekstNaUTF8(u"ł"), "\xC5\x82");
    EXPECT_TRUE(JestPoprawnymUTF8("\xC5\x82 abc"));
    struct Przypadek {
        AnsiString bajty;
        String tekst;
    };
    const Przypadek zle[] = {
        {"a\xC5", u"a\uFFFD"},            // cut short
        {"\xC0\x80", u"\uFFFD\uFFFD"},    // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // surrogate
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& p : zle) {
        EXPECT_FALSE(JestPoprawnymUTF8(p.bajty));
        EXPECT_EQ(UTF8NaTekst(p.bajty), p.tekst);
    }
    EXPECT_EQ(AnsiNaUTF8("\xB3\xF3\x64\x9F", CP_WIN1250), "\xC5\x82\xC3\xB3\x64\xC5\xBA");
}
