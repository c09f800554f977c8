/*
 * Checks TInflacjaCzlonu, which inflates one zlib member from a byte source, starting at the
 * source's current position. Reads may be of any size; the member ends at its own stream end, not
 * at the end of the source. zlib's errors are raised as EDekompresja carrying zlib's message.
 * SprawdzKoniec checks the stream's end once the caller has read the member's size. SprawdzCzlon
 * judges a whole member, from an offset and a description, as one of the TStanCzlonu states.
 */
#include <gtest/gtest.h>

#include "ArchiwumPak/InflacjaCzlonu.h"
#include "BudowaPak.h"
#include "Pomoc.h"

namespace {

// Reads until Czytaj returns 0, in requests of at most porcja bytes and never past ileNajwyzej in
// total. Once the cap is reached, it asks for 0 bytes and relies on Czytaj answering 0 to end the
// loop.
std::string Inflatuj(TInflacjaCzlonu& inflacja, size_t porcja, size_t ileNajwyzej = SIZE_MAX) {
    std::string out, bufor(porcja, '\0');
    for (;;) {
        size_t n = inflacja.Czytaj(bufor.data(), std::min(porcja, ileNajwyzej - out.size()));
        if (n == 0)
            break;
        out.append(bufor.data(), n);
    }
    return out;
}

class InflacjaWPorcjach : public testing::TestWithParam<size_t> {};

TEST_P(InflacjaWPorcjach, GivesTheMemberAndStopsAtItsStreamEnd) {
    // Two members back to back: the first must end where its stream ends, not in the second.
    std::string dane = DaneLosowe(200000, 3) + std::string(100000, 'a');
    // The second member follows directly, so reading past the first stream's end would show up as
    // extra bytes in the result.
    std::string bajty = ZlibSpakuj(dane) + ZlibSpakuj("second member");
    TZrodloPamieci zrodlo(bajty);
    TInflacjaCzlonu inflacja(zrodlo);
    EXPECT_EQ(Inflatuj(inflacja, GetParam()), dane);
    // After the last byte, the inflater reports its stream end, and a further read still gives
    // nothing.
    EXPECT_TRUE(inflacja.CzyKoniecStrumienia());
    char c;
    EXPECT_EQ(inflacja.Czytaj(&c, 1), 0u);
}

// Read sizes range from byte by byte, through odd and 64 KiB pieces, up to 6291456, which is more
// than the 300000 bytes of data, so the whole member can come in one read.
INSTANTIATE_TEST_SUITE_P(Porcje, InflacjaWPorcjach, testing::Values(1, 7, 65536, 6291456));

TEST(InflacjaCzlonu, StartsAtTheSourcePosition) {
    std::string bajty = "garbage" + ZlibSpakuj("member");
    TZrodloPamieci zrodlo(bajty);
    // The 7 bytes of "garbage" are skipped by the source position alone; the inflater is not told
    // the offset.
    zrodlo.UstawPozycje(7);
    TInflacjaCzlonu inflacja(zrodlo);
    EXPECT_EQ(Inflatuj(inflacja, 100), "member");
}

TEST(InflacjaCzlonu, StreamCutByTheArchiveEndGivesWhatThereIs) {
    std::string dane = DaneLosowe(100000, 9);
    std::string strumien = ZlibSpakuj(dane);
    // Half the stream with no trailer: reading ends quietly with a correct prefix rather than an
    // error, and no stream end is reported.
    std::string bajty = strumien.substr(0, strumien.size() / 2);
    TZrodloPamieci zrodlo(bajty);
    TInflacjaCzlonu inflacja(zrodlo);
    std::string out = Inflatuj(inflacja, 4096);
    EXPECT_FALSE(inflacja.CzyKoniecStrumienia());
    EXPECT_LT(out.size(), dane.size());
    EXPECT_EQ(out, dane.substr(0, out.size()));
}

struct ZlyStrumien {
    const char* opis;
    friend void PrintTo(const ZlyStrumien& p, std::ostream* os) { *os << p.opis; }
    std::string bajty;
    // The exact zlib message the exception must carry.
    const char16_t* komunikat;
};

// A stream packed against a preset dictionary. Its header asks for that dictionary, which the
// member inflater is never given.
std::string ZeSlownikiem() {
    z_stream s{};
    deflateInit(&s, 9);
    const char slownik[] = "dictionary";
    // sizeof counts the terminating NUL, which is not part of the dictionary.
    deflateSetDictionary(&s, reinterpret_cast<const Bytef*>(slownik), sizeof slownik - 1);
    std::string we = "dictionary words", out(256, '\0');
    s.next_in = reinterpret_cast<Bytef*>(we.data());
    s.avail_in = static_cast<uInt>(we.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(out.size() - s.avail_out);
    deflateEnd(&s);
    return out;
}

std::string ZlaSuma() {
    std::string s = ZlibSpakuj("checked by its trailer");
    // As in the whole-member test, this flips one bit of the Adler-32 trailer.
    s.back() ^= 1;
    return s;
}

class ZlyStrumienCzlonu : public testing::TestWithParam<ZlyStrumien> {};

TEST_P(ZlyStrumienCzlonu, RaisesZlibsMessage) {
    TZrodloPamieci zrodlo(GetParam().bajty);
    TInflacjaCzlonu inflacja(zrodlo);
    try {
        Inflatuj(inflacja, 1000);
        // Reaching this line means every read returned without raising.
        FAIL() << "no error";
    } catch (const EDekompresja& e) {
        EXPECT_EQ(e.Message(), GetParam().komunikat);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlyStrumienCzlonu,
    testing::Values(ZlyStrumien{"ZlyNaglowek", "not zlib at all", u"data error"},
                    ZlyStrumien{"ZlaSuma", ZlaSuma(), u"data error"},
                    ZlyStrumien{"Slownik", ZeSlownikiem(), u"need dictionary"}),
    [](const auto& i) { return std::string(i.param.opis); });

// Read exactly to the member's size, the stream is then read to its end and checked there.
TEST(InflacjaCzlonu, EndOfTheStreamIsCheckedAfterTheSize) {
    std::string dane;
    const std::string dobry = StrumienZSumaZaPierwszymOdczytem(dane, false);
    // The cases below are built around this fixed layout of the helper's stream.
    ASSERT_EQ(dobry.size(), 65540u);
    const std::string zlaSuma = StrumienZSumaZaPierwszymOdczytem(dane, true);
    struct {
        const char* opis;
        std::string strumien;
        size_t rozmiar;
        bool zdrowy;
    } przypadki[] = {{"Zdrowy", dobry, dane.size(), true},
                     {"ZlaSuma", zlaSuma, dane.size(), false},
                     {"DluzszyNizRozmiar", dobry, dane.size() - 1, false},
                     {"BezKonca", dobry.substr(0, dobry.size() - 4), dane.size(), false}};
    for (const auto& p : przypadki) {
        TZrodloPamieci zrodlo(p.strumien);
        TInflacjaCzlonu inflacja(zrodlo);
        // Whatever SprawdzKoniec later decides, the bytes up to the size must already be right.
        EXPECT_TRUE(Inflatuj(inflacja, 4096, p.rozmiar) == dane.substr(0, p.rozmiar)) << p.opis;
        if (p.zdrowy) {
            EXPECT_NO_THROW(inflacja.SprawdzKoniec()) << p.opis;
            continue;
        }
        try {
            inflacja.SprawdzKoniec();
            ADD_FAILURE() << p.opis << ": no error";
        } catch (const EDekompresja& e) {
            EXPECT_EQ(e.Message(), u"data error") << p.opis;
        }
    }
}

struct PrzypadekSprawdzenia {
    const char* opis;
    friend void PrintTo(const PrzypadekSprawdzenia& p, std::ostream* os) { *os << p.opis; }
    std::string strumien;
    int32_t rozmiar;
    TStanCzlonu stan;
};

class SprawdzenieCzlonu : public testing::TestWithParam<PrzypadekSprawdzenia> {};

TEST_P(SprawdzenieCzlonu, JudgesTheWholeMember) {
    // Two leading bytes make SprawdzCzlon honour the offset it is given, here 2.
    std::string bajty = "xx" + GetParam().strumien;
    TZrodloPamieci zrodlo(bajty);
    TOpisPliku opis;
    opis.RozmiarPliku = GetParam().rozmiar;
    opis.RozmiarSpak = static_cast<int32_t>(GetParam().strumien.size());
    TWynikSprawdzenia w = SprawdzCzlon(zrodlo, 2, opis);
    EXPECT_EQ(w.Stan, GetParam().stan);
}

// Its 70000 bytes are the size the cases below declare, or miss by one.
const std::string Tekst = DaneLosowe(70000, 5);

// Sizes one over and one under give scKrotszy and scDluzszy. A stream without its trailer gives
// scUrwany, and bytes that are no stream give scBlad.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SprawdzenieCzlonu,
    testing::Values(
        PrzypadekSprawdzenia{"Zdrowy", ZlibSpakuj(Tekst), 70000, TStanCzlonu::scZdrowy},
        PrzypadekSprawdzenia{"Pusty", ZlibSpakuj(""), 0, TStanCzlonu::scZdrowy},
        PrzypadekSprawdzenia{"Krotszy", ZlibSpakuj(Tekst), 70001, TStanCzlonu::scKrotszy},
        PrzypadekSprawdzenia{"Dluzszy", ZlibSpakuj(Tekst), 69999, TStanCzlonu::scDluzszy},
        PrzypadekSprawdzenia{"BezSumy", ZlibSpakuj(Tekst).substr(0, ZlibSpakuj(Tekst).size() - 4),
                             70000, TStanCzlonu::scUrwany},
        PrzypadekSprawdzenia{"Blad", "junk", 10, TStanCzlonu::scBlad}),
    [](const auto& i) { return std::string(i.param.opis); });

} // namespace
