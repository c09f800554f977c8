/*
 * Tests TStringList: sorted lists with each duplicate mode and with letter case on or off,
 * splitting text at CR, LF or CRLF, appending a text after earlier lines, and name=value lines.
 * Linie copies the lines into a vector so that a whole list is compared in one assertion.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

namespace {
std::vector<String> Linie(const TStringList& l) {
    std::vector<String> v;
    for (int i = 0; i < l.Count(); ++i)
        v.push_back(l[i]);
    return v;
}
} // namespace

TEST(TStringList, SortedIgnoresDuplicatesWithoutLetterCase) {
    TStringList l;
    l.SetSorted(true);
    l.SetDuplicates(TDuplicates::dupIgnore);
    l.Add(u"B");
    l.Add(u"a");
    // Add returns the index of the existing "a", and the list keeps "a".
    EXPECT_EQ(l.Add(u"A"), 0); // the form added first stays
    l.Add(u"ćma");
    // Sorting ignores case, so "B" lies between "a" and "ćma".
    EXPECT_EQ(Linie(l), (std::vector<String>{u"a", u"B", u"ćma"}));
    EXPECT_EQ(l.IndexOf(u"b"), 1);
    EXPECT_EQ(l.IndexOf(u"ĆMA"), 2);
    int i;
    EXPECT_FALSE(l.Find(u"aa", i));
    // On failure Find gives the place where "aa" would be inserted, between "a" and "B".
    EXPECT_EQ(i, 1); // insertion point
}

TEST(TStringList, DuplicatesAcceptedOrRefused) {
    TStringList l;
    l.SetSorted(true);
    l.SetDuplicates(TDuplicates::dupAccept);
    l.Add(u"x");
    l.Add(u"X");
    EXPECT_EQ(l.Count(), 2);
    l.SetDuplicates(TDuplicates::dupError);
    // Under dupError, adding "x" when "x" and "X" already exist raises EStreamError.
    EXPECT_THROW(l.Add(u"x"), EStreamError);
    TStringList c;
    c.SetSorted(true);
    // With case sensitivity on, "a" and "A" are different lines and both stay.
    c.SetCaseSensitive(true);
    c.Add(u"a");
    c.Add(u"A");
    EXPECT_EQ(c.Count(), 2);
}

TEST(TStringList, TextSplitsAtEveryLineEnd) {
    struct Przypadek {
        String tekst;
        std::vector<String> linie;
    };
    // A line end at the very end adds no line, "\r\n" alone gives one empty line, "\r\r" leaves an
    // empty line between, and "\n\r" is two line ends rather than one.
    const Przypadek przypadki[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\rb\nc\r\nd", {u"a", u"b", u"c", u"d"}},
        {u"\r\n", {u""}},
        {u"a\r\rb\r", {u"a", u"", u"b"}},
        {u"a\n\r", {u"a", u""}},
    };
    for (const auto& p : przypadki) {
        TStringList l;
        l.SetText(p.tekst);
        EXPECT_EQ(Linie(l), p.linie) << TekstNaUTF8(p.tekst);
    }
}

TEST(TStringList, AppendingAWholeTextKeepsEarlierLines) {
    TStringList l;
    l.Add(u"pierwsza");
    // A lone CR ends a line, the doubled CR gives one empty line, and the last CR adds none;
    // "pierwsza" stays first.
    l.DopiszTekst(u" Źródłowy X.PAK\r do folderu C:\\P\\\r\rPlik C:\\P\\a.exe był już wcześniej\r");
    EXPECT_EQ(Linie(l), (std::vector<String>{u"pierwsza", u" Źródłowy X.PAK", u" do folderu C:\\P\\",
                                             u"", u"Plik C:\\P\\a.exe był już wcześniej"}));
    EXPECT_EQ(l.Text().substr(0, 10), u"pierwsza\r\n");
}

TEST(TStringList, NameValueLines) {
    TStringList l;
    l.SetText(u"Katalog programu=C:\\P\\\r\nKatalog danych=D:\\x=y\r\nbez");
    // The name is found without regard to case, and the value is everything after the first "=".
    EXPECT_EQ(l.Values(u"katalog DANYCH"), u"D:\\x=y");
    // A line without "=" has an empty name.
    EXPECT_EQ(l.Names(2), u"");
    // A name not yet present is appended as a new line, index 3.
    l.SetValue(u"Nowa", u"1");
    EXPECT_EQ(l[3], u"Nowa=1");
}
