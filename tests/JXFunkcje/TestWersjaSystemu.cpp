/*
 * Checks that UstalWersjeSystemu turns the major, minor and build numbers and the platform into a
 * kind of system and its short name. For every row it also checks the platform flags, the
 * per-platform kinds, the service-pack text passed through, the empty full name and the CzyNT5
 * answer. The second test shows that on the 9x platform only the low word of the build is kept,
 * while on NT the build stays whole.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/WersjaSystemu.h"
#include "Pomoc.h"

// The rows sit on both sides of each kind's boundary. On 9x, 4.0 is 95 at builds 950 and 1000 and
// 95OSR2 at 1111, and anything above 4.90 is the newer 9x kind. On NT, 5.2 and later are the newer
// NT kind. Platform 3 is neither platform, so it gives the unknown kind and "?".
TEST(WersjaSystemu, KindOfSystemFromTheVersionNumbers) {
    struct {
        uint32_t major, minor, build, platforma;
        TRodzajSystemu rodzaj;
        String nazwa;
    } przypadki[] = {
        {3, 95, 0, PlatformaWin9x, rsNieznany, u"?"},
        {4, 0, 950, PlatformaWin9x, rs95, u"95"},
        {4, 0, 1000, PlatformaWin9x, rs95, u"95"},
        {4, 0, 1111, PlatformaWin9x, rs95OSR2, u"95OSR2"},
        {4, 10, 1998, PlatformaWin9x, rs98, u"98"},
        {4, 10, 2222, PlatformaWin9x, rs98SE, u"98SE"},
        {4, 90, 3000, PlatformaWin9x, rsME, u"MIL"},
        {4, 91, 0, PlatformaWin9x, rs9xNowy, u"9xNEW"},
        {5, 0, 0, PlatformaWin9x, rs9xNowy, u"9xNEW"},
        {3, 51, 1057, PlatformaWinNT, rsNTStary, u"NTOLD"},
        {4, 0, 1381, PlatformaWinNT, rsNT4, u"NT4"},
        {5, 0, 2195, PlatformaWinNT, rs2000, u"2000"},
        {5, 1, 2600, PlatformaWinNT, rsXP, u"XP"},
        {5, 2, 3790, PlatformaWinNT, rsNTNowy, u"NTNEW"},
        {6, 2, 9200, PlatformaWinNT, rsNTNowy, u"NTNEW"},
        {10, 0, 19045, PlatformaWinNT, rsNTNowy, u"NTNEW"},
        {10, 0, 0, 3, rsNieznany, u"?"},
    };
    for (const auto& p : przypadki) {
        const TOSVer w = UstalWersjeSystemu(p.major, p.minor, p.build, p.platforma, u"SP");
        // The streamed version numbers name the failing row, since the loop gives no other label.
        EXPECT_EQ(w.Enum, p.rodzaj) << p.major << "." << p.minor << "." << p.build;
        EXPECT_EQ(w.OsName, p.nazwa);
        EXPECT_EQ(w.win9x, p.platforma == PlatformaWin9x);
        EXPECT_EQ(w.winNt, p.platforma == PlatformaWinNT);
        // The per-platform kinds hold the kind only on their own platform and stay unknown on the
        // other.
        EXPECT_EQ(w.win9xEnum, w.win9x ? p.rodzaj : rsNieznany);
        EXPECT_EQ(w.winNtEnum, w.winNt ? p.rodzaj : rsNieznany);
        EXPECT_EQ(w.spStr, u"SP");
        EXPECT_EQ(w.FullOsName, u"");
        // The expected value compares the kind with rs2000, so it relies on XP and the newer NT
        // kinds being ordered after 2000 in the enum.
        EXPECT_EQ(CzyNT5(w), w.winNt && p.rodzaj >= rs2000);
    }
}

TEST(WersjaSystemu, NineXKeepsOnlyTheLowWordOfTheBuild) {
    // 98 SE reports 0x040A08AE: build 2222 in the low word.
    const TOSVer w = UstalWersjeSystemu(4, 10, 0x040A08AE, PlatformaWin9x, u" A ");
    // 0x08AE, the low word, is 2222.
    EXPECT_EQ(w.build, 2222u);
    EXPECT_EQ(w.Enum, rs98SE);
    // On NT the same number is kept whole.
    EXPECT_EQ(UstalWersjeSystemu(5, 1, 0x040A08AE, PlatformaWinNT, u"").build, 0x040A08AEu);
}
