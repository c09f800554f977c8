/*
 * Checks ZapiszPak, the archive writer, in the old and the current format, chosen by the test
 * parameter. Its bytes must match, byte for byte, the ones TPakTestowy builds independently. What
 * it writes must read back through CzytajSpisPak, TInflacjaCzlonu and SprawdzCzlon with names,
 * dates and data intact, and it must keep each format's name-length limit.
 */
#include <gtest/gtest.h>

#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/InflacjaCzlonu.h"
#include "ArchiwumPak/PisarzPak.h"
#include "BudowaPak.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

namespace {

// Builds the writer's input from test members and returns the whole archive as a string. The
// reserve matters because each TCzlonDoZapisu keeps the pointer &zrodla.back(): without it,
// growing zrodla could reallocate and leave earlier pointers dangling.
std::string Zapisz(bool stary, const std::vector<TCzlonTestowy>& czlony) {
    std::vector<TZrodloPamieci> zrodla;
    zrodla.reserve(czlony.size());
    std::vector<TCzlonDoZapisu> doZapisu;
    for (const TCzlonTestowy& c : czlony) {
        zrodla.emplace_back(c.Dane);
        doZapisu.push_back({c.Nazwa, c.Data, &zrodla.back()});
    }
    TUjsciePamieci ujscie;
    ZapiszPak(ujscie, stary ? TFormatPak::fpStary : TFormatPak::fpBiezacy, doZapisu);
    return ujscie.Dane();
}

// Four members give a short text, a large member that is part DaneLosowe and part a run of 'z', an
// empty member, and a non-ASCII name. Member 1 gets a date of its own, so dates are checked per
// member.
std::vector<TCzlonTestowy> Czlony() {
    std::vector<TCzlonTestowy> c = {
        {"Czytaj.txt", "Ala ma kota\r\n"},
        {"Program.exe", DaneLosowe(150000, 11) + std::string(90000, 'z')},
        {"Pusty.dat", ""},
        {"Zażółć.txt", "gęślą jaźń"}};
    c[1].Data = 0x7FFF1234;
    return c;
}

class PisarzObuFormatow : public testing::TestWithParam<bool> {};

TEST_P(PisarzObuFormatow, WritesTheSameBytesAsZlibByHand) {
    TPakTestowy pak;
    pak.Stary = GetParam();
    pak.Czlony = Czlony();
    EXPECT_EQ(Zapisz(GetParam(), pak.Czlony), pak.Bajty());
}

// Walks the members the way the reader lays them out. The first starts at PoczatekDanych and each
// next one starts RozmiarSpak bytes later. The last must end exactly at the end of the written
// bytes.
TEST_P(PisarzObuFormatow, ReadsBackThroughTheReader) {
    std::vector<TCzlonTestowy> czlony = Czlony();
    std::string bajty = Zapisz(GetParam(), czlony);
    TZrodloPamieci zrodlo(bajty);
    TSpisPak spis = CzytajSpisPak(zrodlo);
    ASSERT_EQ(spis.Blad, TBladPak::bpBrak);
    ASSERT_EQ(spis.IleCzlonow(), static_cast<int>(czlony.size()));
    int64_t poczatek = spis.PoczatekDanych;
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        TOpisPliku opis = spis.Czlon(k);
        EXPECT_EQ(opis.NazwaPliku, czlony[static_cast<size_t>(k)].Nazwa);
        EXPECT_EQ(opis.DataPliku, czlony[static_cast<size_t>(k)].Data);
        // The position is set again for each member because the inflation and SprawdzCzlon both
        // move the source.
        zrodlo.UstawPozycje(poczatek);
        TInflacjaCzlonu inflacja(zrodlo);
        // One byte more than RozmiarPliku, so a member that inflates past its stated size yields a
        // longer string and fails the comparison.
        std::string out(static_cast<size_t>(opis.RozmiarPliku) + 1, '\0');
        // An empty member is not inflated at all; its expected data is the empty string.
        size_t n = opis.RozmiarPliku ? inflacja.Czytaj(out.data(), out.size()) : 0;
        out.resize(n);
        EXPECT_EQ(out, czlony[static_cast<size_t>(k)].Dane);
        EXPECT_EQ(SprawdzCzlon(zrodlo, poczatek, opis).Stan, TStanCzlonu::scZdrowy);
        poczatek += opis.RozmiarSpak;
    }
    EXPECT_EQ(poczatek, static_cast<int64_t>(bajty.size()));
}

// Names the two instances Stary and Biezacy after the format under test.
INSTANTIATE_TEST_SUITE_P(Formaty, PisarzObuFormatow, testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Stary" : "Biezacy"; });

// Boundaries of the name length: the old format takes 43 bytes and throws JXException at 44. The
// current format takes 65535 bytes and throws at 65536.
TEST(PisarzPak, RefusesNamesTheFormatCannotHold) {
    EXPECT_NO_THROW(Zapisz(true, {{std::string(43, 'n'), "x"}}));
    EXPECT_THROW(Zapisz(true, {{std::string(44, 'n'), "x"}}), JXException);
    EXPECT_NO_THROW(Zapisz(false, {{std::string(65535, 'n'), "x"}}));
    EXPECT_THROW(Zapisz(false, {{std::string(65536, 'n'), "x"}}), JXException);
}

// An archive with no members is only the header, 12 bytes, the same as TPakTestowy builds.
TEST(PisarzPak, EmptyArchiveIsJustTheHeader) {
    EXPECT_EQ(Zapisz(false, {}), TPakTestowy{}.Bajty());
    EXPECT_EQ(Zapisz(false, {}).size(), 12u);
}

} // namespace
