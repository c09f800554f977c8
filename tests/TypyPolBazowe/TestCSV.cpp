/*
 * Checks the CSV writer and reader of the record lists. Most cases build a list with Lista, write
 * it to in-memory bytes with Zapis, parse bytes back with Odczyt, and compare the rows as text
 * through Wiersze. The cases cover quoting, header rows, choosing columns by number or by name,
 * the three encodings and the exact wording of every error. Two tests work on real files in a test
 * folder. One of them requires Python's csv module to read the written bytes the same way as
 * WczytajZPlikuCSV.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DrzewaLosowe.h"
#include "FolderTestowy.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Strumienie.h"
#include "KlasyXML.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"

namespace {

using TListaWlasna = std::unique_ptr<TListaRekordowXML, TZwalniacz>;

// Builds one record per initializer row, putting column k into field number k. An empty string
// leaves that field without a value instead of setting it empty, which Wiersze shows as "-". The
// returned pointer frees the list through TZwalniacz.
TListaWlasna Lista(std::initializer_list<std::vector<String>> wiersze) {
    TListaWlasna l(new TListaRekordowXML());
    for (const auto& w : wiersze) {
        TRekordXML* r = l->DodajElement();
        for (size_t k = 0; k < w.size(); ++k)
            if (!w[k].empty())
                r->SetTekstPola(static_cast<NrPola>(k), w[k]);
    }
    return l;
}

// Writes into a byte maker instead of a file, so the file name only shows up in error messages.
// With the defaults the output is Win1250 with ';', no header and all fields. pola picks and
// orders the fields, and nazwy gives their header names. When wszystkie is true, trailing fields
// without a value are written as well: "ewa;;;" instead of "ewa".
std::string Zapis(const TListaBazowa& l, char sep = ';', bool naglowek = false,
                  TTypKodowaniaCSV k = tkcWin1250, const TListaWartosci& pola = {},
                  const TListaWartosci& nazwy = {}, bool wszystkie = false) {
    TJXRawByteStringMaker s;
    l.ZapiszWPlikuCSV(u"x.csv", pola, nazwy, sep, naglowek, k, &s, wszystkie);
    AnsiString wynik;
    s.DajWynik(wynik);
    return wynik;
}

// Parses dane as a file held in memory, into a fresh list. kolumny picks the columns to take, by
// number or by header name, and pola gives the fields they go to. With zglos true,
// ErrorsInTheSystemsWords shows that a column missing from the file becomes an error.
TListaWlasna Odczyt(const std::string& dane, char sep = ';', bool naglowek = false,
                    TTypKodowaniaCSV k = tkcWin1250, const TListaWartosci& pola = {},
                    const TListaWartosci& kolumny = {}, bool zglos = false) {
    TListaWlasna l(new TListaRekordowXML());
    const AnsiString tresc = dane;
    TJXReadOnlyRawByteStream s(tresc);
    l->WczytajZPlikuCSV(u"x.csv", pola, kolumny, sep, naglowek, k, &s, zglos);
    return l;
}

// The rows as "a|b|c" per element, fields without value as "-".
std::string Wiersze(const TListaRekordowXML& l) {
    std::string wynik;
    for (TRekordXML* r : l) {
        // Prints fields 0 up to Dane, the four columns Uzytkownik, Program, Katalog and Dane of
        // the header test. A field with no value prints "-", so an unset field can be told apart
        // from an empty text.
        for (NrPola k = 0; k <= TRekordXML::Dane; ++k)
            wynik += (k ? "|" : "") +
                     (r->MaWartoscPola(k) ? TekstNaUTF8(r->GetTekstPola(k)) : std::string("-"));
        wynik += "\n";
    }
    return wynik;
}

// Tests of this fixture get their file paths from Plik, inherited from TFolderTestowy.
class CSVPliki : public TFolderTestowy {};

} // namespace

// A value is quoted only when it holds the separator, a quote or a line break, and quotes inside
// it are doubled. So "a,b" stays bare under ';' but is quoted under ','. A lone CR is written as
// CR LF and reads back that way, while a lone LF and CR LF are kept as they are.
TEST(CSV, QuotingByTheSeparatorQuotesAndLineBreaks) {
    struct Przypadek {
        const Char* wartosc;
        char separator;
        const char* zapis;
        const Char* odczyt;
    } przypadki[] = {
        {u"a,b", ';', "a,b\r\n", u"a,b"},
        {u"a,b", ',', "\"a,b\"\r\n", u"a,b"},
        {u"\"", ';', "\"\"\"\"\r\n", u"\""},
        {u"a\rb", ';', "\"a\r\nb\"\r\n", u"a\r\nb"},
        {u"a\nb", ';', "\"a\nb\"\r\n", u"a\nb"},
        {u"a\r\nb", ';', "\"a\r\nb\"\r\n", u"a\r\nb"},
        {u"zażółć €", ';', "za\xBF\xF3\xB3\xE6 \x80\r\n", u"zażółć €"},
        {u"a\tb", '\t', "\"a\tb\"\r\n", u"a\tb"},
    };
    for (const Przypadek& p : przypadki) {
        auto l = Lista({{p.wartosc}});
        std::string zapis = Zapis(*l, p.separator);
        EXPECT_EQ(zapis, p.zapis);
        auto kopia = Odczyt(zapis, p.separator);
        ASSERT_EQ(kopia->GetIleObiektow(), 1);
        EXPECT_EQ(kopia->Element(0)->GetTekstPola(0), p.odczyt);
    }
}

TEST(CSV, ColumnsHeadersAndEncodings) {
    auto l = Lista({{u"jan", u"JX", u"", u"ś"}, {u"ewa"}, {}});
    // By default trailing fields without a value are cut, so "ewa" has no separators and the
    // all-unset third row is an empty line. Field 2 of the first row was given an empty string, so
    // it stays as an empty column between values.
    EXPECT_EQ(Zapis(*l), "jan;JX;;\x9C\r\newa\r\n\r\n");
    EXPECT_EQ(Zapis(*l, ';', false, tkcWin1250, {}, {}, true), "jan;JX;;\x9C\r\newa;;;\r\n;;;\r\n");
    // {3, u"Uzytkownik"} writes field 3 and then Uzytkownik, under their own names, with the UTF-8
    // mark first. Under ',' the row of a record lacking field 3 starts with a bare ','.
    EXPECT_EQ(Zapis(*l, ',', true, tkcUTF8, {3, u"Uzytkownik"}),
              "\xEF\xBB\xBF"
              "Dane,Uzytkownik\r\n\xC5\x9B,jan\r\n,ewa\r\n,\r\n");
    // nazwy replaces the header texts: u"Ś" names the first column, and the number 1 puts field
    // 1's own name, "Program", into the header.
    EXPECT_EQ(Zapis(*l, ';', true, tkcISO88592, {3}, {u"Ś", 1}),
              "\xA6;Program\r\n\xB6\r\n\r\n\r\n");
    // With no columns chosen, the header holds the names of all four fields.
    EXPECT_EQ(Zapis(*l, ';', true).substr(0, 33), "Uzytkownik;Program;Katalog;Dane\r\n");
    TListaWlasna pusta(new TListaRekordowXML());
    // An empty list writes nothing at all, neither a header nor the UTF-8 mark.
    EXPECT_EQ(Zapis(*pusta, ';', true, tkcUTF8), "");
    // In every encoding, reading back what was written gives the same rows. The empty middle field
    // of "jan" comes back without a value, as "-".
    for (TTypKodowaniaCSV k : {tkcWin1250, tkcUTF8, tkcISO88592})
        EXPECT_EQ(Wiersze(*Odczyt(Zapis(*l, ';', false, k), ';', false, k)),
                  "jan|JX|-|ś\newa|-|-|-\n-|-|-|-\n");
}

// A long list has its output foreseen from its first rows; rows much longer or much shorter
// than those must come out whole all the same, and an empty field stays empty between full ones.
TEST(CSV, ALongListWithRowsOfVeryDifferentLengthsIsWrittenWhole) {
    // Two runs: 256 short rows and then long ones, and 256 long rows and then short ones, with
    // 3000 rows in each run.
    const size_t dlugosci[][2] = {{1, 150}, {150, 1}};
    for (const auto& [naPoczatku, dalej] : dlugosci) {
        TListaWlasna lista(new TListaRekordowXML());
        std::string oczekiwany;
        for (int i = 0; i < 3000; ++i) {
            // Each row's Uzytkownik is a run of one letter, cycling from a to z. Program stays
            // unset, so each expected line has an empty column before Katalog: "...;;k".
            std::string dane(i < 256 ? naPoczatku : dalej, static_cast<char>('a' + i % 26));
            TRekordXML* r = lista->DodajElement();
            r->SetTekstPola(TRekordXML::Uzytkownik, String(dane.begin(), dane.end()));
            r->SetTekstPola(TRekordXML::Katalog, u"k");
            oczekiwany += dane + ";;k\r\n";
        }
        EXPECT_EQ(Zapis(*lista), oczekiwany) << naPoczatku;
    }
}

// Text after a closing quote stays in the field, so "d"""e reads as d"e. An empty line gives a
// record whose fields all lack a value.
TEST(CSV, ReadingRowsMapsAndTheMark) {
    // The mark is skipped whatever the encoding; the last row needs no line end.
    EXPECT_EQ(Wiersze(*Odczyt("\xEF\xBB\xBF"
                              "a;b\r\n\r\nc;\"d\"\"\"e\nf")),
              "a|b|-|-\n-|-|-|-\nc|d\"e|-|-\nf|-|-|-\n");
    // Line feed then carriage return: two line ends.
    EXPECT_EQ(Wiersze(*Odczyt("a\n\rb")), "a|-|-|-\n-|-|-|-\nb|-|-|-\n");
    // Columns by name, the later of two equal names winning; by number.
    const std::string plik = "X;dane;y;DANE\r\n1;2;3;4\r\n5;6\r\n";
    // Header names are matched ignoring case: "x" finds X, and "Dane" matches both dane and DANE,
    // taking the later one, column 3. 2 is the third column, and "brak", missing from the header,
    // is skipped silently because zglos is false. Taken columns fill fields 0 to 3 in order, so
    // the short row "5;6" fills field 0 only.
    EXPECT_EQ(Wiersze(*Odczyt(plik, ';', true, tkcWin1250, {}, {u"x", 2, u"Dane", u"brak"})),
              "1|3|4|-\n5|-|-|-\n");
    // pola sends column 0 to field 3 and the "dane" column (again column 3, "4") to the field
    // named ProgramJX, which prints as the second column.
    EXPECT_EQ(Wiersze(*Odczyt(plik, ';', true, tkcWin1250, {3, u"ProgramJX"}, {0, u"dane"})),
              "-|4|-|1\n-|-|-|5\n");
    // Without a header the first line is data too, and {1, 0} swaps the first two columns into
    // fields 0 and 1.
    EXPECT_EQ(Wiersze(*Odczyt(plik, ';', false, tkcWin1250, {}, {1, 0})),
              "dane|X|-|-\n2|1|-|-\n6|5|-|-\n");
    // An empty file empties the list.
    auto l = Odczyt("a\r\n");
    AnsiString nic;
    TJXReadOnlyRawByteStream s(nic);
    l->WczytajZPlikuCSV(u"x.csv", {}, {}, ';', false, tkcWin1250, &s);
    EXPECT_EQ(l->GetIleObiektow(), 0);
}

// bledny holds a fractional number, a kind of index the writer and reader refuse. The prefix of
// each message shows the step: CSVN for header names, CSVK for fields when a header is written,
// CSVW when none is, Map for the column map and Read for the field list when reading. Write errors
// are wrapped in the file message and a CR, while read errors are not.
TEST(CSV, ErrorsInTheSystemsWords) {
    TListaWartosci bledny = {TWartoscOznaczona(1.5)};
    auto l = Lista({{u"a"}});
    struct Przypadek {
        std::function<void()> akcja;
        const Char* blad;
    } przypadki[] = {
        {[&] { Zapis(*l, ';', true, tkcWin1250, {}, bledny); },
         u"Błąd zapisu pliku x.csv:\rCSVN: Błędny typ indeksu"},
        {[&] { Zapis(*l, ';', true, tkcWin1250, bledny); },
         u"Błąd zapisu pliku x.csv:\rCSVK: Błędny typ indeksu"},
        {[&] { Zapis(*l, ';', false, tkcWin1250, bledny); },
         u"Błąd zapisu pliku x.csv:\rCSVW: Błędny typ indeksu"},
        {[&] {
             // Two target fields against one taken column is refused as a wrong call. The next
             // case, naming a column while no header is read, is refused the same way under Map.
             Odczyt("a", ';', false, tkcWin1250, {0, 1}, {0});
         },
         u"Błędne wywołanie TListaRekordowXML.WczytajZPlikuCSV"},
        {[&] { Odczyt("a", ';', false, tkcWin1250, {}, {u"a"}); },
         u"Błędne wywołanie TListaRekordowXML.WczytajZPlikuCSV,Map"},
        {[&] { Odczyt("a", ';', true, tkcWin1250, {}, bledny); },
         u"WczytajZPlikuCSV,Map: Błędny typ indeksu"},
        {[&] { Odczyt("a\r\n", ';', true, tkcWin1250, {}, {1}, true); },
         u"WczytajZPlikuCSV,Map: Błędna wartość indeksu = 1"},
        {[&] { Odczyt("a\r\n", ';', true, tkcWin1250, {}, {u"b"}, true); },
         u"WczytajZPlikuCSV,Map: Błędna ścieżka : b"},
        {[&] { Odczyt("a\r\nb", ';', false, tkcWin1250, bledny); },
         u"WczytajZPlikuCSV,Read: Błędny typ indeksu"},
        // A number beyond every field number is refused, not taken for another field.
        {[&] { Odczyt("a;b\r\n", ';', false, tkcWin1250, {0, 65536}); },
         u"TRekordXML: Błędny nr pola = 65536 w TListaRekordowXML[0]"},
        {[&] { Odczyt("a;b\r\n", ';', false, tkcWin1250, {int64_t(1) << 32}); },
         u"TRekordXML: Błędny nr pola = 4294967296 w TListaRekordowXML[0]"},
        {[&] { Zapis(*l, ';', false, tkcWin1250, {65536}); },
         u"Błąd zapisu pliku x.csv:\rTRekordXML: Błędny nr pola = 65536 w TListaRekordowXML[0]"},
        {[&] { Zapis(*l, ';', true, tkcWin1250, {-65536}); },
         u"Błąd zapisu pliku x.csv:\rTRekordXML: Błędny nr pola = -65536 w TListaRekordowXML[0]"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(KomunikatBledu(p.akcja), p.blad);
}

#ifndef _WIN32
namespace {

// What Python's csv module reads from a file: one line per row, fields joined by "|".
std::string CzytanePrzezPython(const std::filesystem::path& plik, char separator,
                               const char* kodowanie) {
    std::ostringstream polecenie;
    polecenie << "python3 -c \"import csv,sys; f=open(sys.argv[1], newline='', encoding='"
              << kodowanie << "'); [print('|'.join(r).encode('unicode_escape').decode()) for r in "
              << "csv.reader(f, delimiter=sys.argv[2])]\" '" << plik.string() << "' '" << separator
              << "'";
    // If the process cannot start, the returned text matches no expected output, so the comparing
    // test fails instead of passing.
    std::FILE* p = popen(polecenie.str().c_str(), "r");
    if (!p)
        return "(no python)";
    std::string wynik;
    char bufor[4096];
    for (size_t n; (n = std::fread(bufor, 1, sizeof bufor, p)) > 0;)
        wynik.append(bufor, n);
    pclose(p);
    return wynik;
}

} // namespace
#endif

TEST_F(CSVPliki, FilesThatAnotherReaderReadsAlike) {
#ifdef _WIN32
    GTEST_SKIP() << "the other reader runs natively";
#else
    // A check without the other reader checks nothing: natively it is always there.
    if (std::system("python3 -c 'import csv' 2>/dev/null") != 0)
        FAIL() << "python3 is missing from the native build (scripts/setup installs it)";
    // The rows hold both separators, a quote, a lone CR, CR LF, LF and a non-ASCII letter. Each
    // case writes them with a header to a real file, which is then read by Python and by
    // WczytajZPlikuCSV.
    auto l = Lista({{u"a;b", u"c,d", u"e\"f", u"g\rh"}, {u"ż\ni", u"", u"\"", u"x\r\ny"}});
    struct Przypadek {
        char separator;
        TTypKodowaniaCSV kodowanie;
        const char* python;
    } przypadki[] = {
        {';', tkcUTF8, "utf-8-sig"}, {',', tkcWin1250, "cp1250"}, {';', tkcISO88592, "iso-8859-2"}};
    for (const Przypadek& p : przypadki) {
        l->ZapiszWPlikuCSV(Plik("a.csv"), {}, {}, p.separator, true, p.kodowanie);
        // Python sees the lone CR of "g\rh" as CR LF, the unset field as an empty string, and the
        // UTF-8 mark skipped through utf-8-sig.
        EXPECT_EQ(CzytanePrzezPython(std::filesystem::path(Plik("a.csv")), p.separator, p.python),
                  "Uzytkownik|Program|Katalog|Dane\n"
                  "a;b|c,d|e\"f|g\\r\\nh\n"
                  "\\u017c\\ni||\"|x\\r\\ny\n")
            << p.python;
        TListaWlasna kopia(new TListaRekordowXML());
        kopia->WczytajZPlikuCSV(Plik("a.csv"), {}, {}, p.separator, true, p.kodowanie);
        // The reader agrees with Python except that the unset field comes back without a value,
        // printed "-".
        EXPECT_EQ(Wiersze(*kopia), "a;b|c,d|e\"f|g\r\nh\nż\ni|-|\"|x\r\ny\n");
    }
#endif
}

TEST_F(CSVPliki, FileErrors) {
    auto l = Lista({{u"a"}});
    String brak = Plik("brak/a.csv");
    // rfind(..., 0) == 0 checks only that the message starts with the given text, leaving whatever
    // follows the CR unchecked. The folder "brak" does not exist, so both creating and opening the
    // file fail.
    EXPECT_EQ(KomunikatBledu([&] {
                  l->ZapiszWPlikuCSV(brak, {}, {}, ';', false, tkcWin1250);
              }).rfind(u"Błąd utworzenia pliku " + brak + u":\r", 0),
              0u);
    EXPECT_EQ(KomunikatBledu([&] {
                  l->WczytajZPlikuCSV(brak, {}, {}, ';', false, tkcWin1250);
              }).rfind(u"Błąd otwarcia pliku " + brak + u":\r", 0),
              0u);
}
