/*
 * Checks conversions between String and 8-bit text: code pages 1250, 1251 and 1252 and the ISO
 * pages through AnsiNaTekst and TekstNaAnsi, UTF-8 round trips and malformed input, and UTF-7
 * handled as a code page. TekstNaAnsi reports through its flag whether any character was replaced,
 * and an unknown page number raises. PolskiAnsi uses the system's 8-bit page when it holds the
 * whole text and otherwise falls back to code page 1250 with replacements. The last test sets the
 * system page and resets it when it ends.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/KodowanieUTF7.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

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
    // The flag starts true so the test sees TekstNaAnsi clear it when nothing was replaced.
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
    // In each of these rows every bad byte decodes to its own replacement character, and the bytes
    // are flagged as not valid UTF-8.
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

TEST(KonwersjaTekstu, OtherCodePagesAreDecodedAndEncodedInTheirOwnBytes) {
    struct Przypadek {
        unsigned strona;
        AnsiString bajty;
        String tekst;
    };
    const Przypadek przypadki[] = {
        {CP_WIN1251, "\xC6\xF3\xEA \xB8\xE6 \x80\x88", u"Жук ёж Ђ€"},
        {CP_WIN1252, "caf\xE9 \x9C\x80\x8A\x9F", u"café œ€ŠŸ"},
        {CP_ISO88591, "\xE9\xA3\x80\xFF", u"é£\u0080ÿ"},
        {CP_UTF7_KOD, "Hi Mom -+Jjo--. 1+-2", u"Hi Mom -☺-. 1+2"},
        {CP_UTF7_KOD, "za+AXwA8wFCAQc-", u"zażółć"},
        {CP_UTF7_KOD, "+AXw-+-+AXwAPQ-", u"ż+ż="}, // "+" ends a run
    };
    // Each row must convert both ways with no replacement, so the bytes are the page's own
    // encoding of the text.
    for (const auto& p : przypadki) {
        EXPECT_EQ(AnsiNaTekst(p.bajty, p.strona), p.tekst) << p.strona;
        bool zast = true;
        EXPECT_EQ(TekstNaAnsi(p.tekst, p.strona, '?', &zast), p.bajty) << p.strona;
        EXPECT_FALSE(zast) << p.strona;
    }
    // A page's own byte for a Polish letter, not code page 1250's.
    EXPECT_EQ(AnsiNaTekst("\x9C", CP_WIN1252), u"œ");
    EXPECT_EQ(AnsiNaTekst("\x9C", CP_WIN1250), u"ś");
    bool zast = false;
    EXPECT_EQ(TekstNaAnsi(u"łó", CP_WIN1252, '?', &zast), "?\xF3");
    EXPECT_TRUE(zast);
    EXPECT_EQ(UTF7NaTekst("+AGEAYgBj"), u"abc"); // a run may end with the text
}

TEST(KonwersjaTekstu, AnUnknownCodePageIsRefusedNotTakenFor1250) {
    EXPECT_THROW(AnsiNaTekst("\x9C", 12345), Exception);
    EXPECT_THROW(TekstNaAnsi(u"ś", 12345, '?', nullptr), Exception);
}

TEST(KonwersjaTekstu, PolskiAnsiTakesTheSystemsCodePageWhenItHoldsTheText) {
    // The system page is shared by the whole process, so it is set back with 0 at the end and
    // later tests do not inherit 1251 or 1250.
    UstawStroneAnsiSystemu(CP_WIN1251);
    EXPECT_EQ(PolskiAnsi(u"Жук"), "\xC6\xF3\xEA");
    // Neither page holds both letters: code page 1250 with its replacement.
    EXPECT_EQ(PolskiAnsi(u"łЖ"), "\xB3?");
    EXPECT_EQ(PolskiAnsi(u"zażółć"), "\x7A\x61\xBF\xF3\xB3\xE6");
    UstawStroneAnsiSystemu(CP_WIN1250);
    // With 1250 as the system page neither candidate holds Cyrillic, so every letter becomes the
    // replacement.
    EXPECT_EQ(PolskiAnsi(u"Жук"), "???");
    UstawStroneAnsiSystemu(0);
}
