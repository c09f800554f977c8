/*
 * Tests the configuration reader in two steps. DekodujPlikKonfig turns file bytes into text, by
 * byte-order mark or else by the given code page. CzytajTekstKonfig then splits that text into
 * configuration lines appended to a list. A table of cases runs each byte string through both and
 * compares the result, error text and entries. A second test covers a list that already holds
 * lines and empty input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InstallPoprawki/Konfiguracja/CzytnikKonfig.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "Pomoc.h"

using namespace std::string_literals;

namespace {

// The fields the reader fills, in the order of the table below.
struct Wpis {
    String operacja, zrodlo, program, klucz, podfolder;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of entries.
    bool operator==(const Wpis&) const = default;
};

// Found by gtest through argument-dependent lookup, so a failing entry prints its fields as UTF-8.
void PrintTo(const Wpis& w, std::ostream* os) {
    *os << "{" << TekstNaUTF8(w.operacja) << " | " << TekstNaUTF8(w.zrodlo) << " | "
        << TekstNaUTF8(w.program) << " | " << TekstNaUTF8(w.klucz) << " | "
        << TekstNaUTF8(w.podfolder) << "}";
}

std::vector<Wpis> Wpisy(const TListaWPisowKonfCFG& lista) {
    std::vector<Wpis> out;
    for (TLiniaKonfig* l : lista) {
        out.push_back({l->GetTekstPola(TLiniaKonfig::JakaOperacja),
                       l->GetTekstPola(TLiniaKonfig::PlikZrodlowy),
                       l->GetTekstPola(TLiniaKonfig::NazwaProgramRejestru),
                       l->GetTekstPola(TLiniaKonfig::KluczDoFolderuDocel),
                       l->GetTekstPola(TLiniaKonfig::PodfolderDocelowy)});
        // Left to the plan; the reader never fills them.
        EXPECT_EQ(l->GetTekstPola(TLiniaKonfig::PlikDocelowy), u"");
        EXPECT_EQ(l->GetTekstPola(TLiniaKonfig::FolderDocelowy), u"");
    }
    return out;
}

// Prefixes FE FF for big-endian or FF FE for little-endian, then writes each 16-bit unit as two
// bytes in that order: 'T', 0x0054, becomes 00 54 or 54 00.
std::string UTF16(StringView tekst, bool starszyPierwszy) {
    std::string out = starszyPierwszy ? "\xFE\xFF" : "\xFF\xFE";
    for (Char c : tekst) {
        const char mlodszy = static_cast<char>(c & 0xFF), starszy = static_cast<char>(c >> 8);
        out += starszyPierwszy ? std::string{starszy, mlodszy} : std::string{mlodszy, starszy};
    }
    return out;
}

const String Poprzedni = u"błąd poprzedni";
const String Pusty = u"pusty plik konfig.cfg";

const String LiniaPolska = u"TŻÓŁW.DLL=Księgowość!Katalog danych|Łódź\r\n";
// Expected to decode under code page 1250 to the same entry as LiniaPolska, as the cases reading
// it expect WpisPolski.
const std::string LiniaPolska1250 = "T\xAF\xD3\xA3W.DLL=Ksi\xEAgowo\x9C\xE6!Katalog danych|\xA3\xF3"
                                    "d\x9F\r\n";
// The operation field keeps the whole line without its line end, and the source drops only the
// first character, the operation code.
const Wpis WpisPolski{u"TŻÓŁW.DLL=Księgowość!Katalog danych|Łódź", u"ŻÓŁW.DLL", u"Księgowość",
                      u"Katalog danych", u"Łódź"};

struct Przypadek {
    const char* nazwa;
    std::string bajty;
    unsigned strona; // the ANSI code page of a file without byte-order mark
    bool wynik;
    String bledy; // p_Bledy afterwards; it is Poprzedni before the call
    std::vector<Wpis> wpisy;
};

// Other rules the cases fix: blank lines, including lines of only blanks, tabs and control
// characters, are skipped; CRLF, LF and CR all end lines; trailing blanks, tabs and control
// characters are cut from each line, inner ones kept; a malformed line stops reading with false,
// keeps earlier entries and leaves the error text as it was; input empty after its byte-order mark
// gives false and Pusty; an odd last byte of UTF-16 is dropped; with CP_UTF8_KOD, valid UTF-8 is
// read as such and other bytes as code page 1250.
std::vector<Przypadek> Przypadki() {
    // 100 characters; sto20 adds 20 more, and the case using it expects the subfolder cut back to
    // sto.
    const String sto = u"0123456789012345678901234567890123456789012345678901234567890123456789"
                       u"012345678901234567890123456789";
    const String sto20 = sto + u"ABCDEFGHIJKLMNOPQRST";
    // Line rules the cases fix: the first character is the operation code, any character including
    // a blank, "|" or a lower-case letter; the source runs to the first "=", the program to the
    // first "!", the key to the first "|" and the rest is the subfolder, at most 100 characters; a
    // "|" before the "!" leaves key and subfolder empty, though one as the operation code does not
    // count; a missing "=" or "!", or a "!" before the "=", makes the line malformed.
    return {
        {"worked example",
         "NPOMOC.CHM=VELMORA!Katalog programu|Pomoc\r\nTVELMORA.PAK=VELMORA!Katalog programu\r\n",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"NPOMOC.CHM=VELMORA!Katalog programu|Pomoc", u"POMOC.CHM", u"VELMORA",
           u"Katalog programu", u"Pomoc"},
          {u"TVELMORA.PAK=VELMORA!Katalog programu", u"VELMORA.PAK", u"VELMORA",
           u"Katalog programu", u""}}},
        {"blank lines only", "\r\n \t\r\n\n\x01\x1F\0\r"s, CP_WIN1250, true, Poprzedni, {}},
        {"blank lines around an entry",
         "\r\n  \r\nTA=P!K\r\n\t\r\n",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"TA=P!K", u"A", u"P", u"K", u""}}},
        {"zero bytes", "", CP_WIN1250, false, Pusty, {}},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", CP_WIN1250, false, Pusty, {}},
        {"UTF-16 mark alone", "\xFE\xFF", CP_WIN1250, false, Pusty, {}},
        {"UTF-8 mark overrides the code page",
         "\xEF\xBB\xBF" + TekstNaUTF8(LiniaPolska),
         CP_WIN1250,
         true,
         Poprzedni,
         {WpisPolski}},
        {"UTF-16 LE",
         UTF16(LiniaPolska + u"TA=P!K", false),
         CP_WIN1250,
         true,
         Poprzedni,
         {WpisPolski, {u"TA=P!K", u"A", u"P", u"K", u""}}},
        {"UTF-16 BE",
         UTF16(LiniaPolska + u"TA=P!K", true),
         CP_WIN1250,
         true,
         Poprzedni,
         {WpisPolski, {u"TA=P!K", u"A", u"P", u"K", u""}}},
        {"UTF-16 with a last odd byte",
         UTF16(u"TA=P!K", false) + "\x01",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"TA=P!K", u"A", u"P", u"K", u""}}},
        {"code page 1250 without mark", LiniaPolska1250, CP_WIN1250, true, Poprzedni, {WpisPolski}},
        {"system without ANSI code page: UTF-8",
         TekstNaUTF8(LiniaPolska),
         CP_UTF8_KOD,
         true,
         Poprzedni,
         {WpisPolski}},
        {"system without ANSI code page: code page 1250",
         LiniaPolska1250,
         CP_UTF8_KOD,
         true,
         Poprzedni,
         {WpisPolski}},
        {"no byte-order mark on a 1252 system: that page",
         "Tcaf\xE9\x9C=P!K",
         CP_WIN1252,
         true,
         Poprzedni,
         {{u"Tcaféœ=P!K", u"caféœ", u"P", u"K", u""}}},
        {"no byte-order mark on a 1251 system: that page",
         "T\xC6\xF3\xEA=P!K",
         CP_WIN1251,
         true,
         Poprzedni,
         {{u"TЖук=P!K", u"Жук", u"P", u"K", u""}}},
        {"\"=\" as the operation", "=A!K", CP_WIN1250, false, Poprzedni, {}},
        {"no \"=\"", "TA!K", CP_WIN1250, false, Poprzedni, {}},
        {"no \"!\"", "TA=P|S", CP_WIN1250, false, Poprzedni, {}},
        {"\"!\" before \"=\"", "TA!B=P!K", CP_WIN1250, false, Poprzedni, {}},
        {"operation alone", "T", CP_WIN1250, false, Poprzedni, {}},
        {"\"|\" as the operation is no separator",
         "|A=P!Katalog programu|Pomoc",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"|A=P!Katalog programu|Pomoc", u"A", u"P", u"Katalog programu|Pomoc", u""}}},
        {"\"|\" before \"!\"",
         "TA=P|Q!K|S",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"TA=P|Q!K|S", u"A", u"P|Q", u"", u""}}},
        {"\"|\" in the source name",
         "TA|B=P!K",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"TA|B=P!K", u"A|B", u"P", u"", u""}}},
        {"the first separators count",
         "TA=P=Q!K!L|M|N",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"TA=P=Q!K!L|M|N", u"A", u"P=Q", u"K!L", u"M|N"}}},
        {"empty parts",
         "TA=!\r\nTB=!|",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"TA=!", u"A", u"", u"", u""}, {u"TB=!|", u"B", u"", u"", u""}}},
        {"subfolder of 120 characters",
         "TA=P!K|" + TekstNaUTF8(sto20),
         CP_UTF8_KOD,
         true,
         Poprzedni,
         {{u"TA=P!K|" + sto20, u"A", u"P", u"K", sto}}},
        {"trailing blanks, tabs and control characters go, inner ones stay",
         "T A=P !Katalog programu |Pod folder \t\t\x1F\0"s,
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"T A=P !Katalog programu |Pod folder", u" A", u"P ", u"Katalog programu ",
           u"Pod folder"}}},
        {"leading blank is the operation",
         " TA=P!K",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u" TA=P!K", u"TA", u"P", u"K", u""}}},
        {"lower-case codes, three line ends, none after the last line",
         "tA=P!K\r\nnB=P!K\nrC=P!K\rcD=P!K",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"tA=P!K", u"A", u"P", u"K", u""},
          {u"nB=P!K", u"B", u"P", u"K", u""},
          {u"rC=P!K", u"C", u"P", u"K", u""},
          {u"cD=P!K", u"D", u"P", u"K", u""}}},
        {"empty source file",
         "T=VELMORA!Katalog programu",
         CP_WIN1250,
         true,
         Poprzedni,
         {{u"T=VELMORA!Katalog programu", u"", u"VELMORA", u"Katalog programu", u""}}},
        {"malformed line stops the reading, earlier entries stay",
         "TA=P!K\r\n\r\nzla linia\r\nTB=P!K",
         CP_WIN1250,
         false,
         Poprzedni,
         {{u"TA=P!K", u"A", u"P", u"K", u""}}},
    };
}

} // namespace

// Every case starts from a fresh list and the error text Poprzedni, so a case that expects
// Poprzedni shows the reader left the text untouched.
TEST(CzytnikKonfig, ReadsEveryCaseOfTheTable) {
    for (const Przypadek& p : Przypadki()) {
        SCOPED_TRACE(p.nazwa);
        TListaWPisowKonfCFG lista;
        String bledy = Poprzedni;
        EXPECT_EQ(CzytajTekstKonfig(DekodujPlikKonfig(p.bajty, p.strona), lista, bledy), p.wynik);
        EXPECT_EQ(bledy, p.bledy);
        EXPECT_EQ(Wpisy(lista), p.wpisy);
    }
}

TEST(CzytnikKonfig, AppendsToWhatTheListHolds) {
    TListaWPisowKonfCFG lista;
    lista.DodajLiniaKonfiga()->SetTekstPola(TLiniaKonfig::JakaOperacja, u"Xstary=P!K");
    String bledy;
    EXPECT_TRUE(CzytajTekstKonfig(u"TA=P!K", lista, bledy));
    // B is appended before the malformed "zla" stops the reading, and the error text stays empty
    // rather than being set.
    EXPECT_FALSE(CzytajTekstKonfig(u"TB=P!K\nzla", lista, bledy));
    EXPECT_EQ(bledy, u"");
    ASSERT_EQ(lista.IleLiniaKonfiga(), 3);
    EXPECT_EQ(lista.GetLiniaKonfiga(0)->GetTekstPola(TLiniaKonfig::JakaOperacja), u"Xstary=P!K");
    // Lines already in the list are not reparsed: the old line's source stays empty.
    EXPECT_EQ(lista.GetLiniaKonfiga(0)->GetTekstPola(TLiniaKonfig::PlikZrodlowy), u"");
    EXPECT_EQ(lista.GetLiniaKonfiga(2)->GetTekstPola(TLiniaKonfig::PlikZrodlowy), u"B");
    // An empty text is a file without lines, whatever the list holds.
    EXPECT_FALSE(CzytajTekstKonfig(u"", lista, bledy));
    EXPECT_EQ(bledy, Pusty);
    EXPECT_EQ(lista.IleLiniaKonfiga(), 3);
}
