#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ArchiwumPak/InflacjaCala.h"
#include "ArchiwumPak/PodzialPamieci.h"

namespace {

std::vector<TCzlonNaprzod> Czlony(const std::vector<std::pair<int32_t, int32_t>>& rozmiary) {
    std::vector<TCzlonNaprzod> c;
    int64_t pozycja = 0;
    for (const auto& [rozmiar, spak] : rozmiary) {
        c.push_back({static_cast<int>(c.size()), pozycja, rozmiar, spak});
        pozycja += spak;
    }
    return c;
}

// Whatever the members and the processors, the split stays within the budget, keeps every member
// within its limit and the ring, and gives each thread an input that holds every packed member.
TEST(PodzialPamieci, StaysWithinTheBudgetForAnyMixAndProcessorCount) {
    std::mt19937 los(7);
    for (int proba = 0; proba < 400; ++proba) {
        std::vector<std::pair<int32_t, int32_t>> rozmiary;
        const int ile = 1 + static_cast<int>(los() % 60);
        for (int i = 0; i < ile; ++i) {
            const int32_t r = static_cast<int32_t>(los() % (MaksCalegoCzlonu + 1));
            const int32_t skala = static_cast<int32_t>(1 + los() % 4); // incompressible to 1:4
            rozmiary.push_back({r, std::max<int32_t>(r / skala, 1)});
        }
        if (proba % 5 == 0) // many small members
            for (auto& [r, s] : rozmiary)
                r /= 200, s = std::max<int32_t>(s / 200, 1);
        for (int watki : {1, 2, 3, 7, 15, 63}) {
            std::vector<TCzlonNaprzod> c = Czlony(rozmiary);
            const TPodzialPamieci p = PodzielPamiec(c, watki);
            SCOPED_TRACE(testing::Message() << "try " << proba << ", " << watki << " workers");
            EXPECT_LE(p.Razem(), BudzetCalychCzlonow);
            EXPECT_LE(p.IleWatkow, watki);
            for (const TCzlonNaprzod& z : c) {
                EXPECT_LE(static_cast<size_t>(z.RozmiarPliku), p.LimitCalego);
                EXPECT_LE(static_cast<size_t>(z.RozmiarPliku), p.Pierscien);
                EXPECT_LE(static_cast<size_t>(z.RozmiarSpak), p.Wejscie);
            }
            if (!c.empty()) {
                EXPECT_GE(p.IleWatkow, 1);
            }
        }
    }
}

TEST(PodzialPamieci, LargeMembersTakeFewerWorkersThenASmallerLimit) {
    // Small members: every processor but one inflates.
    std::vector<TCzlonNaprzod> male = Czlony({{100000, 30000},
                                              {50000, 20000},
                                              {80000, 9000},
                                              {70000, 8000},
                                              {60000, 7000},
                                              {90000, 6000},
                                              {100000, 5000},
                                              {40000, 4000}});
    EXPECT_EQ(PodzielPamiec(male, 7).IleWatkow, 7);
    EXPECT_EQ(male.size(), 8u);

    // Incompressible members of 4 to 8 MiB do not fit whole beside each other: a smaller limit
    // leaves them to the stream and keeps the smaller ones.
    std::vector<TCzlonNaprzod> duze =
        Czlony({{8000000, 8000000}, {4200000, 4200000}, {300000, 300000}, {6000, 3000}});
    const TPodzialPamieci p = PodzielPamiec(duze, 7);
    EXPECT_LT(p.LimitCalego, size_t{4200000});
    EXPECT_GE(p.IleWatkow, 1);
    ASSERT_EQ(duze.size(), 2u);
    EXPECT_EQ(duze[0].Nr, 2);
    EXPECT_EQ(duze[1].Nr, 3);

    // A well-compressed large member still goes whole.
    std::vector<TCzlonNaprzod> sciskane = Czlony({{3000000, 400000}, {2000, 1000}});
    EXPECT_EQ(PodzielPamiec(sciskane, 1).IleWatkow, 1);
    EXPECT_EQ(sciskane.size(), 2u);

    std::vector<TCzlonNaprzod> zadne;
    EXPECT_EQ(PodzielPamiec(zadne, 4).Razem(), 0u);
}

} // namespace
