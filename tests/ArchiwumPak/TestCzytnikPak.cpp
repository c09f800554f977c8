/*
 * Tests the pak index reader on archives built in memory, in both the current and the old table
 * layout. The parameter chooses the old layout when true. One suite covers a sound three-member
 * archive, every truncation before the data area, and an entry count far beyond the file. Two
 * table-driven suites check which fault a damaged header reports and which fault and entry number
 * a damaged table entry reports. The remaining tests cover old-layout name lengths and packed
 * sizes that reach past the end of the file.
 */
#include <gtest/gtest.h>

#include "ArchiwumPak/CzytnikPak.h"
#include "BudowaPak.h"
#include "Pomoc.h"

namespace {

TSpisPak Czytaj(const std::string& bajty) {
    TZrodloPamieci zrodlo(bajty);
    return CzytajSpisPak(zrodlo);
}

// The members cover a short text, 3000 random bytes with a set date, and an empty file.
TPakTestowy PakTrzechCzlonow(bool stary) {
    TPakTestowy pak;
    pak.Stary = stary;
    pak.Czlony = {
        {"Czytaj.txt", "Ala ma kota\r\n"}, {"Program.exe", DaneLosowe(3000, 7)}, {"Pusty.dat", ""}};
    pak.Czlony[1].Data = 0x12345678;
    return pak;
}

class CzytnikObuFormatow : public testing::TestWithParam<bool> {};

TEST_P(CzytnikObuFormatow, ReadsEveryEntryAndStopsAtTheDataArea) {
    TPakTestowy pak = PakTrzechCzlonow(GetParam());
    std::string bajty = pak.Bajty();
    TZrodloPamieci zrodlo(bajty);
    TSpisPak spis = CzytajSpisPak(zrodlo);
    ASSERT_EQ(spis.Blad, TBladPak::bpBrak);
    EXPECT_EQ(spis.Format, GetParam() ? TFormatPak::fpStary : TFormatPak::fpBiezacy);
    ASSERT_EQ(spis.IleCzlonow(), 3);
    EXPECT_EQ(GetParam() ? spis.PlikiOld.size() : spis.Pliki.size(), 3u);
    // An old-layout entry is a fixed 56 bytes. A current-layout entry is 2 + name length + 12, so
    // "Czytaj.txt" gives 2+10+12 = 24. The three entries total 24+25+23 = 72, so the data starts
    // at 12+72 = 84; in the old layout it starts at 12+168 = 180.
    int64_t tabela = GetParam() ? 3 * 56 : (2 + 10 + 12) + (2 + 11 + 12) + (2 + 9 + 12);
    EXPECT_EQ(spis.PoczatekDanych, 12 + tabela);
    // The reader must leave the source positioned exactly at the start of the data.
    EXPECT_EQ(zrodlo.Pozycja(), spis.PoczatekDanych);
    int64_t dane = spis.PoczatekDanych;
    for (int k = 0; k < 3; ++k) {
        TOpisPliku opis = spis.Czlon(k);
        const TCzlonTestowy& c = pak.Czlony[static_cast<size_t>(k)];
        EXPECT_EQ(opis.NazwaPliku, c.Nazwa);
        EXPECT_EQ(opis.DataPliku, c.Data);
        EXPECT_EQ(opis.RozmiarPliku, static_cast<int32_t>(c.Dane.size()));
        EXPECT_EQ(opis.RozmiarSpak, static_cast<int32_t>(c.DajStrumien().size()));
        EXPECT_TRUE(CzyDaneWArchiwum(spis, dane, opis));
        dane += opis.RozmiarSpak;
    }
    // The members' packed data lie back to back and end exactly at the end of the file.
    EXPECT_EQ(dane, static_cast<int64_t>(bajty.size()));
}

TEST_P(CzytnikObuFormatow, EveryCutInsideHeaderOrTableIsDamage) {
    std::string bajty = PakTrzechCzlonow(GetParam()).Bajty();
    int64_t poczatekDanych = Czytaj(bajty).PoczatekDanych;
    // Every prefix shorter than the data start, including the empty one at dl 0, must report some
    // fault.
    for (int64_t dl = 0; dl < poczatekDanych; ++dl)
        EXPECT_NE(Czytaj(bajty.substr(0, static_cast<size_t>(dl))).Blad, TBladPak::bpBrak) << dl;
}

TEST_P(CzytnikObuFormatow, CountBeyondTheFileKeepsNoMoreThanTheFileHolds) {
    TPakTestowy pak = PakTrzechCzlonow(GetParam());
    pak.Liczba = 0x7FFFFFFF;
    std::string bajty = pak.Bajty();
    TSpisPak spis = Czytaj(bajty);
    // The data area read as entries gives some fault; which one depends on the bytes.
    EXPECT_NE(spis.Blad, TBladPak::bpBrak);
    // Capacity times the smallest possible entry (56 bytes old, 2+12 = 14 current with an empty
    // name) must not exceed the file size. This means the reader reserves no more entries than the
    // bytes could hold.
    size_t pojemnosc = GetParam() ? spis.PlikiOld.capacity() * 56 : spis.Pliki.capacity() * 14;
    EXPECT_LE(pojemnosc, bajty.size());
}

INSTANTIATE_TEST_SUITE_P(Formaty, CzytnikObuFormatow, testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Stary" : "Biezacy"; });

TEST(CzytnikPak, OldNamesAreShortTextsCutToTheirLengthByte) {
    TPakTestowy pak;
    pak.Stary = true;
    pak.Czlony = {{std::string(43, 'x'), "a"}, {"abc", "b"}};
    // A length byte of 2 cuts "abc" to "ab". Names of 43 characters are accepted, and 44 is
    // rejected in TablicaPak.
    pak.Czlony[1].DlNazwy = 2;
    TSpisPak spis = Czytaj(pak.Bajty());
    ASSERT_EQ(spis.Blad, TBladPak::bpBrak);
    EXPECT_EQ(spis.Czlon(0).NazwaPliku, std::string(43, 'x'));
    EXPECT_EQ(spis.Czlon(1).NazwaPliku, "ab");
}

struct PrzypadekNaglowka {
    const char* opis;
    // PrintTo makes failure messages show the case name instead of the raw bytes.
    friend void PrintTo(const PrzypadekNaglowka& p, std::ostream* os) { *os << p.opis; }
    std::string bajty;
    TBladPak blad;
};

class NaglowekPak : public testing::TestWithParam<PrzypadekNaglowka> {};

TEST_P(NaglowekPak, AnswersTheMarkerOrHeaderFault) {
    TSpisPak spis = Czytaj(GetParam().bajty);
    EXPECT_EQ(spis.Blad, GetParam().blad);
    EXPECT_EQ(spis.IleCzlonow(), 0);
}

// Builds a byte string from small values, so cases can spell out exact header bytes.
std::string Bajty(std::initializer_list<unsigned> b) {
    std::string s;
    for (unsigned v : b)
        s.push_back(static_cast<char>(v));
    return s;
}

// Each case gives its bytes and the fault expected; none of them may yield entries. A count of
// zero is a sound header that lists no members.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, NaglowekPak,
    testing::Values(
        PrzypadekNaglowka{"Pusty", "", TBladPak::bpBrakID1},
        PrzypadekNaglowka{"Tekst", "PK\3\4 not a pak", TBladPak::bpBrakID1},
        PrzypadekNaglowka{"ZamienioneZnaczniki",
                          Bajty({0x35, 0x09, 0x63, 0x18, 0x10, 0x67, 0xFD, 0x32}),
                          TBladPak::bpBrakID1},
        PrzypadekNaglowka{"TylkoPierwszy", Bajty({0x10, 0x67, 0xFD, 0x32}), TBladPak::bpBrakID2},
        PrzypadekNaglowka{"UrwanyDrugi", Bajty({0x90, 0x67, 0xFD, 0x23, 0x35, 0x09}),
                          TBladPak::bpBrakID2},
        PrzypadekNaglowka{"ZlyDrugi",
                          Bajty({0x10, 0x67, 0xFD, 0x32, 0x35, 0x09, 0x63, 0x19, 0, 0, 0, 0}),
                          TBladPak::bpBrakID2},
        PrzypadekNaglowka{"BezLiczby", Bajty({0x10, 0x67, 0xFD, 0x32, 0x35, 0x09, 0x63, 0x18}),
                          TBladPak::bpNaglowekObciety},
        PrzypadekNaglowka{"UrwanaLiczba",
                          Bajty({0x90, 0x67, 0xFD, 0x23, 0x35, 0x09, 0x63, 0x18, 1, 0}),
                          TBladPak::bpNaglowekObciety},
        PrzypadekNaglowka{
            "UjemnaLiczba",
            Bajty({0x10, 0x67, 0xFD, 0x32, 0x35, 0x09, 0x63, 0x18, 0xFF, 0xFF, 0xFF, 0xFF}),
            TBladPak::bpBlednaLiczbaPlikow},
        PrzypadekNaglowka{"Zero",
                          Bajty({0x10, 0x67, 0xFD, 0x32, 0x35, 0x09, 0x63, 0x18, 0, 0, 0, 0}),
                          TBladPak::bpBrak}),
    [](const auto& i) { return std::string(i.param.opis); });

struct PrzypadekTablicy {
    const char* opis;
    friend void PrintTo(const PrzypadekTablicy& p, std::ostream* os) { *os << p.opis; }
    TPakTestowy pak;
    TBladPak blad;
    // The index of the entry the reader must name as damaged.
    int nrPliku;
};

class TablicaPak : public testing::TestWithParam<PrzypadekTablicy> {};

TEST_P(TablicaPak, NamesTheDamagedEntry) {
    TSpisPak spis = Czytaj(GetParam().pak.Bajty());
    EXPECT_EQ(spis.Blad, GetParam().blad);
    EXPECT_EQ(spis.NrPliku, GetParam().nrPliku);
}

TPakTestowy Pak(bool stary, std::vector<TCzlonTestowy> czlony) {
    TPakTestowy p;
    p.Stary = stary;
    p.Czlony = std::move(czlony);
    return p;
}

TCzlonTestowy Czlon(std::string nazwa, std::string dane) {
    return {std::move(nazwa), std::move(dane)};
}

// Applies the change to a copy of the member, so builder fields can be damaged inline.
template <typename F> TCzlonTestowy Zmieniony(TCzlonTestowy c, F zmiana) {
    zmiana(c);
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, TablicaPak,
    testing::Values(
        PrzypadekTablicy{
            "NazwaPozaPlikiem",
            Pak(false,
                {Czlon("a", "x"), Zmieniony(Czlon("b", "y"), [](auto& c) { c.DlNazwy = 60000; })}),
            TBladPak::bpTablicaObcieta, 1},
        PrzypadekTablicy{"StaraDlugoscNazwyPonad43",
                         Pak(true, {Zmieniony(Czlon("a", "x"), [](auto& c) { c.DlNazwy = 44; })}),
                         TBladPak::bpBlednaDlugoscNazwy, 0},
        PrzypadekTablicy{"UjemnyRozmiar",
                         Pak(false, {Czlon("a", "x"),
                                     Zmieniony(Czlon("b", "y"), [](auto& c) { c.Rozmiar = -1; })}),
                         TBladPak::bpBlednyRozmiar, 1},
        PrzypadekTablicy{
            "UjemnyRozmiarSpak",
            Pak(true, {Zmieniony(Czlon("a", "x"), [](auto& c) { c.RozmiarSpak = INT32_MIN; })}),
            TBladPak::bpBlednyRozmiar, 0}),
    [](const auto& i) { return std::string(i.param.opis); });

TEST(CzytnikPak, PackedSizesBeyondTheFileAreLeftToTheMemberCheck) {
    // Members before the damage can still be unpacked, so the table itself reads as sound.
    TPakTestowy pak =
        Pak(false,
            {Czlon("a", "x"), Zmieniony(Czlon("b", "y"), [](auto& c) { c.RozmiarSpak = 1000; })});
    std::string bajty = pak.Bajty();
    TSpisPak spis = Czytaj(bajty);
    ASSERT_EQ(spis.Blad, TBladPak::bpBrak);
    // The second member's data starts right after the first member's packed bytes.
    int64_t drugi = spis.PoczatekDanych + spis.Czlon(0).RozmiarSpak;
    EXPECT_TRUE(CzyDaneWArchiwum(spis, spis.PoczatekDanych, spis.Czlon(0)));
    // The second member's packed size of 1000 reaches past the end of the file, so only its own
    // data check fails.
    EXPECT_FALSE(CzyDaneWArchiwum(spis, drugi, spis.Czlon(1)));
}

} // namespace
