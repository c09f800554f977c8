/*
 * Tests the stream classes and the text helpers: the running CRC of TJXCRCStream and its refusal
 * to read, TJXReadOnlyRawByteStream reading a string's bytes in place and refusing writes, and
 * TJXRawByteStringMaker gathering written bytes into a string. Also tested are conversion between
 * the Windows-1250 and ISO 8859-2 code pages, and TParameters: typed name=value access with
 * defaults, decimal numbers in the system's format, list utilities and sorting by the locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/TJXCRCStream.h"
#include "JXFunkcje/TParameters.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

TEST(Strumienie, CrcWithoutFinalInversion) {
    TJXCRCStream s;
    // Before any data, and again after Reset, the CRC holds its starting value.
    EXPECT_EQ(s.DataCRC(), 0xFFFFFFFFu);
    s.WriteBuffer("abc", 3);
    EXPECT_EQ(s.DataCRC(), 0xCADBBE3Du);
    s.Reset();
    EXPECT_EQ(s.DataCRC(), 0xFFFFFFFFu);
    char b;
    try {
        // Read raises JXException, and the message names the class and the method.
        s.Read(&b, 1);
        FAIL();
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"TJXCRCStream.Read");
    }
}

TEST(Strumienie, ReadOnlyStreamReadsTheTextInPlaceAndRefusesWrites) {
    const AnsiString tresc = "abcdef";
    TJXReadOnlyRawByteStream s(tresc);
    // Memory points at tresc's own buffer, so the stream reads the text where it lies.
    EXPECT_EQ(s.Memory(), reinterpret_cast<const uint8_t*>(tresc.data()));
    char bufor[4] = {};
    EXPECT_EQ(s.Read(bufor, 4), 4);
    EXPECT_EQ(std::string(bufor, 4), "abcd");
    // Only 2 of the 6 bytes are left; ReadBuffer needs the whole count, so it raises EReadError.
    EXPECT_THROW(s.ReadBuffer(bufor, 4), EReadError);
    try {
        s.Write("x", 1);
        FAIL();
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"niedozwolone użycie Write w TJXReadOnlyRawByteStream");
    }
    EXPECT_THROW(s.SetSize(1), JXException);
    // The refused Write and SetSize leave the source text unchanged.
    EXPECT_EQ(tresc, "abcdef");
}

TEST(Strumienie, StringMakerHandsOverWhatWasWritten) {
    TJXRawByteStringMaker m;
    m.WriteBuffer("za\xBF", 3);
    TJXMemoryStream pomocniczy;
    pomocniczy.WriteInt(0x01020304);
    pomocniczy.WriteWord(0xABCD);
    m.WriteBuffer(pomocniczy.Memory(), static_cast<int32_t>(pomocniczy.GetSize()));
    AnsiString wynik;
    m.DajWynik(wynik);
    EXPECT_EQ(wynik, std::string("za\xBF\x04\x03\x02\x01\xCD\xAB", 9));
    EXPECT_EQ(PolskiAnsiNaTekst(wynik.substr(0, 3)), u"zaż");
}

TEST(KonwersjaTekstu, PolishLettersBetweenTheTwoCodePages) {
    EXPECT_EQ(Win1250NaISO88592("\x9C"), "\xB6");
    EXPECT_EQ(ISO88592NaWin1250("\xB6"), "\x9C");
    const AnsiString inne = "Abc 123,.;\xE9\xFF";
    // Bytes that are not among the converted letters pass through unchanged, high bytes included.
    EXPECT_EQ(Win1250NaISO88592(inne), inne);
    const AnsiString win = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    EXPECT_EQ(AnsiNaTekst(Win1250NaISO88592(win), CP_ISO88592), u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    // Converting there and back gives the original bytes.
    EXPECT_EQ(ISO88592NaWin1250(Win1250NaISO88592(win)), win);
}

TEST(TParameters, TypedValuesFallBackToTheDefault) {
    TParameters p;
    p.SetInteger(u"Ile", 42);
    p.SetDouble(u"Kwota", 12.5);
    p.SetBoolean(u"Flaga", true);
    p.Add(u"Duze=TRUE");
    p.Add(u"Tak=yes");
    p.Add(u"Zle=12a");
    // Names are found without regard to letter case.
    EXPECT_EQ(p.GetInteger(u"ile", 0), 42);
    // "12a" is not a whole integer, so the default is returned.
    EXPECT_EQ(p.GetInteger(u"Zle", -1), -1);
    EXPECT_EQ(p.GetInteger(u"Brak", 7), 7);
    EXPECT_DOUBLE_EQ(p.GetDouble(u"Kwota", 0), 12.5);
    EXPECT_TRUE(p.GetBoolean(u"Flaga", false));
    // "TRUE" is read as true, but "yes" is not accepted and gives the default.
    EXPECT_TRUE(p.GetBoolean(u"Duze", false));
    EXPECT_FALSE(p.GetBoolean(u"Tak", false));
    int32_t w = 0;
    EXPECT_TRUE(p.Odczytano(u"Ile", w));
    EXPECT_EQ(w, 42);
    EXPECT_FALSE(p.Odczytano(u"Zle", w));
}

TEST(TParameters, FloatingValuesInTheSystemsFormat) {
    TParameters p;
    p.SetDouble(u"Kwota", 1.5);
    // SetDouble writes the system's decimal separator, which this test expects to be a comma; then
    // "1.5" does not parse and gives the default.
    EXPECT_EQ(p.Values(u"Kwota"), u"1,5");
    p.Add(u"Zapisana=1234,25");
    EXPECT_DOUBLE_EQ(p.GetDouble(u"Zapisana", 0), 1234.25);
    p.Add(u"Obca=1.5");
    EXPECT_DOUBLE_EQ(p.GetDouble(u"Obca", -1), -1);
}

TEST(TParameters, ListUtilities) {
    TParameters p;
    p.Add(u"ab");
    p.Add(u"c");
    // The length counts a CRLF after each line: "ab\r\n" plus "c\r\n" is 4 + 3 = 7.
    EXPECT_EQ(p.TextLength(), 7);
    // The text splits into " x ", "", "y", "  " and "". With true, the blank "  " at the end goes
    // too, leaving 3 lines; then RemoveEmptyStrings(false) drops the truly empty one, leaving 2.
    p.SetText(u" x \r\n\r\ny\r\n  \r\n\r\n");
    EXPECT_TRUE(p.RemoveLastEmptyStrings(true));
    EXPECT_EQ(p.Count(), 3);
    EXPECT_TRUE(p.RemoveEmptyStrings(false));
    EXPECT_EQ(p.Count(), 2);
    p.TrimAllStrings();
    EXPECT_EQ(p[0], u"x");
    p.Add(u"Y");
    p.Add(u"y");
    // Both lowercase "y" lines go and "Y" stays, so the match is exact and every match is removed.
    EXPECT_TRUE(p.DeleteString(u"y"));
    EXPECT_EQ(p.Count(), 2);
    EXPECT_EQ(p.ExtractLastLine(), u"Y");
    EXPECT_EQ(p.LastLine(), u"x");
    p.SetText(u"delta\r\nAlfa\r\ncharlie\r\nbravo");
    p.SortStrings(false);
    // Sorting ignores letter case ("Alfa" before "bravo"), and Text ends every line with CRLF.
    EXPECT_EQ(p.Text(), u"Alfa\r\nbravo\r\ncharlie\r\ndelta\r\n");
    int i = -1;
    // The line must match whole, ignoring case; after a failed search i keeps its last value, 2.
    EXPECT_TRUE(p.FindString(u"CHARLIE", i, false));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(p.FindString(u"c", i, false));
    EXPECT_EQ(i, 2);
    EXPECT_TRUE(p.DoWhile([](const String& s) { return !s.empty(); }));
    int ile = 0;
    // ForEach passes each line with its index 0 to 3.
    p.ForEach([&](const String&, int n) { ile += n; });
    EXPECT_EQ(ile, 0 + 1 + 2 + 3);
}

// The locale puts a letter with a diacritic beside its base letter; code points put it last.
TEST(TParameters, SortsByTheLocalesComparison) {
#ifndef _WIN32
    // The current collation is saved so it can be restored at the end; when pl_PL is missing the
    // test skips before changing anything.
    const char* poprzedni = std::setlocale(LC_COLLATE, nullptr);
    const std::string zachowany = poprzedni ? poprzedni : "C";
    if (!std::setlocale(LC_COLLATE, "pl_PL.UTF-8"))
        GTEST_SKIP() << "no pl_PL.UTF-8 locale";
#endif
    TParameters p;
    p.SetText(u"c\r\nb\r\ną\r\na");
    p.SortStrings(true);
    // Under the Polish collation "ą" sorts between "a" and "b".
    EXPECT_EQ(p.Text(), u"a\r\ną\r\nb\r\nc\r\n");
    int i = -1;
    EXPECT_TRUE(p.FindString(u"b", i, true));
    EXPECT_EQ(i, 2);
    p.SetText(u"C\r\nB\r\nĄ\r\na");
    p.SortStrings(false);
    EXPECT_EQ(p.Text(), u"a\r\nĄ\r\nB\r\nC\r\n");
    // Searching with false ignores case, so "ą" finds "Ą" at index 1.
    EXPECT_TRUE(p.FindString(u"ą", i, false));
    EXPECT_EQ(i, 1);
#ifndef _WIN32
    std::setlocale(LC_COLLATE, zachowany.c_str());
#endif
}
