#include <gtest/gtest.h>

#include "ArchiwumPak/PierscienPrzydzialow.h"

namespace {

const size_t Brak = TPierscienPrzydzialow::Brak;

TEST(PierscienPrzydzialow, RangesFollowEachOtherWrapAndWaitForTheOldest) {
    TPierscienPrzydzialow p(100);
    EXPECT_EQ(p.Przydziel(40), 0u);
    EXPECT_EQ(p.Przydziel(40), 40u);
    EXPECT_EQ(p.Przydziel(30), Brak); // 20 left at the end, nothing before the oldest
    p.Zwolnij(0);
    EXPECT_EQ(p.Przydziel(30), 0u); // wraps: the end's 20 bytes are too few
    EXPECT_EQ(p.Przydziel(10), 30u);
    EXPECT_EQ(p.Przydziel(1), Brak); // between the newest and the oldest: full
    p.Zwolnij(40);
    EXPECT_EQ(p.Przydziel(60), 40u); // the oldest is now at 0: after the newest up to the end
    EXPECT_EQ(p.Przydziel(1), Brak);
}

TEST(PierscienPrzydzialow, OnlyTheOldestGivenBackFreesRoom) {
    TPierscienPrzydzialow p(100);
    EXPECT_EQ(p.Przydziel(30), 0u);
    EXPECT_EQ(p.Przydziel(30), 30u);
    EXPECT_EQ(p.Przydziel(30), 60u);
    p.Zwolnij(30); // out of order: the oldest still holds the start
    EXPECT_EQ(p.Przydziel(20), Brak);
    p.Zwolnij(0); // now both come free
    EXPECT_EQ(p.Przydziel(60), 0u);
    p.Zwolnij(60);
    p.Zwolnij(0);
    EXPECT_TRUE(p.Pusty());
    EXPECT_EQ(p.Przydziel(100), 0u); // an empty ring starts again at the beginning
}

TEST(PierscienPrzydzialow, EmptyRangesHaveStartsOfTheirOwnAndTooLargeNeverFits) {
    TPierscienPrzydzialow p(4);
    EXPECT_EQ(p.Przydziel(0), 0u);
    EXPECT_EQ(p.Przydziel(0), 1u);
    EXPECT_EQ(p.Przydziel(2), 2u);
    EXPECT_EQ(p.Przydziel(0), Brak);
    p.Zwolnij(1);
    p.Zwolnij(0);
    EXPECT_EQ(p.Przydziel(2), 0u);
    EXPECT_EQ(p.Przydziel(5), Brak);
    TPierscienPrzydzialow pusty(0);
    EXPECT_EQ(pusty.Przydziel(0), Brak);
}

} // namespace
