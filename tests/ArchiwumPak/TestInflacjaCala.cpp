/*
 * Checks TInflacjaCala, which inflates a whole member in one call into a buffer of exactly the
 * declared size and answers whether it took the member whole. It also checks CzyCalyCzlon, which
 * decides from a member's description whether it is small enough to go whole. Each parameterised
 * case pairs a stream with a declared size and the expected answer. When the answer is true, the
 * test cross-checks it against the streaming path: SprawdzCzlon on the same bytes must report
 * scZdrowy, and the output must match the source data.
 */
#include <gtest/gtest.h>

#include "ArchiwumPak/InflacjaCala.h"
#include "ArchiwumPak/InflacjaCzlonu.h"
#include "BudowaPak.h"
#include "Pomoc.h"

namespace {

// Compresses at level 9 with a chosen zlib window size, so a case can carry a header whose window
// differs from ZlibSpakuj's streams.
std::string SpakujZOknem(const std::string& dane, int bityOkna) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, bityOkna, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is an upper bound for this input, so the single deflate call with Z_FINISH
    // below finishes the stream without a second output buffer.
    std::string out(deflateBound(&s, static_cast<uLong>(dane.size())), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dane.data()));
    s.avail_in = static_cast<uInt>(dane.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    // avail_out is what deflate left unused; trimming it leaves exactly the stream's bytes.
    out.resize(out.size() - s.avail_out);
    deflateEnd(&s);
    return out;
}

struct PrzypadekCalego {
    const char* opis;
    // Lets gtest print a failing case by its description instead of dumping the half-megabyte
    // stream.
    friend void PrintTo(const PrzypadekCalego& p, std::ostream* os) { *os << p.opis; }
    std::string strumien;
    size_t rozmiar;
    bool caly;
};

class InflacjaCala : public testing::TestWithParam<PrzypadekCalego> {};

// 500000 bytes in all: 300000 from DaneLosowe followed by 200000 'x'. This is larger than any
// single read, and every case below slices or packs it.
const std::string Dane = DaneLosowe(300000, 11) + std::string(200000, 'x');

std::string ZlaSuma() {
    std::string s = ZlibSpakuj(Dane);
    // The zlib stream ends with its 4-byte Adler-32 trailer, so flipping the low bit of the last
    // byte spoils only the checksum and leaves the deflate data intact.
    s.back() ^= 1;
    return s;
}

// Whatever goes whole is a member that the streaming inflate finds sound, with the same bytes;
// everything else is left to it.
TEST_P(InflacjaCala, TakesOnlyWhatTheStreamingInflateFindsSound) {
    const PrzypadekCalego& p = GetParam();
    TInflacjaCala inflacja;
    // The output buffer is exactly the declared size, so a stream that gives more or fewer bytes
    // than that cannot fit it exactly.
    std::string wy(p.rozmiar, '\0');
    const bool caly = inflacja.Inflatuj(p.strumien.data(), p.strumien.size(), wy.data(), wy.size());
    EXPECT_EQ(caly, p.caly);

    TZrodloPamieci zrodlo(p.strumien);
    TOpisPliku opis;
    opis.RozmiarPliku = static_cast<int32_t>(p.rozmiar);
    opis.RozmiarSpak = static_cast<int32_t>(p.strumien.size());
    // Only a member taken whole is cross-checked; a refused one is left to the streaming inflate,
    // which may judge it either way.
    if (caly) {
        EXPECT_EQ(SprawdzCzlon(zrodlo, 0, opis).Stan, TStanCzlonu::scZdrowy);
        EXPECT_TRUE(wy == Dane.substr(0, p.rozmiar) || p.rozmiar == 0);
    }
}

// Sound streams and an empty one go whole, even with bytes after the stream. A declared size one
// off either way, a spoilt or missing trailer, a stream cut at 1000 bytes, a 9-bit window, and
// bytes that are no stream at all are all refused.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, InflacjaCala,
    testing::Values(
        PrzypadekCalego{"Zdrowy", ZlibSpakuj(Dane), Dane.size(), true},
        PrzypadekCalego{"ZdrowyPoziom1", ZlibSpakuj(Dane, 1), Dane.size(), true},
        PrzypadekCalego{"Pusty", ZlibSpakuj(""), 0, true},
        PrzypadekCalego{"ZaStrumieniemCosJeszcze", ZlibSpakuj(Dane) + "next member", Dane.size(),
                        true},
        PrzypadekCalego{"Krotszy", ZlibSpakuj(Dane), Dane.size() + 1, false},
        PrzypadekCalego{"Dluzszy", ZlibSpakuj(Dane), Dane.size() - 1, false},
        PrzypadekCalego{"ZlaSuma", ZlaSuma(), Dane.size(), false},
        PrzypadekCalego{"BezSumy", ZlibSpakuj(Dane).substr(0, ZlibSpakuj(Dane).size() - 4),
                        Dane.size(), false},
        PrzypadekCalego{"Obciety", ZlibSpakuj(Dane).substr(0, 1000), Dane.size(), false},
        PrzypadekCalego{"MaleOkno", SpakujZOknem(Dane, 9), Dane.size(), false},
        PrzypadekCalego{"Smieci", "junk", 10, false}, PrzypadekCalego{"Jeden", "x", 0, false}),
    [](const auto& i) { return std::string(i.param.opis); });

// The limit is 8388608 for both the unpacked and the packed size, and it is inclusive. One byte
// more on either side, or a negative size on either side, makes the member not whole.
TEST(InflacjaCala, MembersWithinTheWorkBufferGoWhole) {
    struct {
        int32_t rozmiar, spak;
        bool caly;
    } przypadki[] = {{0, 8, true},
                     {8388608, 8388608, true},
                     {8388609, 100, false},
                     {100, 8388609, false},
                     {-1, 10, false},
                     {10, -1, false}};
    for (const auto& p : przypadki) {
        TOpisPliku opis;
        opis.RozmiarPliku = p.rozmiar;
        opis.RozmiarSpak = p.spak;
        EXPECT_EQ(CzyCalyCzlon(opis), p.caly) << p.rozmiar << " " << p.spak;
    }
}

} // namespace
