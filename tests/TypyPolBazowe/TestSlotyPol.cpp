#include <gtest/gtest.h>

#include <set>

#include "TypyPolBazowe/Obiekty/TBityWartosci.h"
#include "TypyPolBazowe/Obiekty/TTablicaPol.h"

// Bits on both sides of the object's own 64 and far beyond: each answers alone.
TEST(BityWartosci, EachBitIsSetAndClearedAloneOnBothSidesOfTheFirst64) {
    const size_t numery[] = {0, 1, 63, 64, 65, 127, 128, 700};
    TBityWartosci bity;
    EXPECT_FALSE(bity.Jakikolwiek());
    EXPECT_FALSE(bity.Czy(5000));
    for (size_t nr : numery) {
        bity.Ustaw(nr);
        EXPECT_TRUE(bity.Jakikolwiek()) << nr;
        for (size_t inny = 0; inny < 800; ++inny)
            EXPECT_EQ(bity.Czy(inny), inny == nr) << nr << " " << inny;
        bity.Zdejmij(nr);
        EXPECT_FALSE(bity.Jakikolwiek()) << nr;
    }
    for (size_t nr : numery)
        bity.Ustaw(nr);
    bity.Zdejmij(3000); // beyond every stored word
    for (size_t nr : numery)
        EXPECT_TRUE(bity.Czy(nr)) << nr;
    bity.Wyczysc();
    EXPECT_FALSE(bity.Jakikolwiek());
    EXPECT_FALSE(bity.Czy(700));
}

// Slots keep their fields while the table outgrows the object's own room, and new slots are
// empty, after a shrink too.
TEST(TablicaPol, SlotsSurviveGrowthAndNewOnesAreEmpty) {
    TPole* pola[40];
    auto pole = [&](size_t i) { return reinterpret_cast<TPole*>(&pola[i]); };
    TTablicaPol tablica;
    EXPECT_EQ(tablica.size(), 0u);
    for (size_t n = 1; n <= 40; ++n) {
        tablica.resize(n);
        EXPECT_EQ(tablica[n - 1], nullptr) << n;
        tablica[n - 1] = pole(n - 1);
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(tablica[i], pole(i)) << n << " " << i;
    }
    tablica.reserve(100);
    EXPECT_EQ(tablica.capacity(), 100u);
    EXPECT_EQ(tablica[39], pole(39));
    tablica.resize(2);
    tablica.resize(5);
    EXPECT_EQ(tablica[1], pole(1));
    EXPECT_EQ(tablica[2], nullptr);
    EXPECT_EQ(tablica[4], nullptr);
    std::set<TPole*> widziane(tablica.begin(), tablica.end());
    EXPECT_EQ(widziane.size(), 3u); // two fields and the empty slots
    tablica.clear();
    EXPECT_EQ(tablica.size(), 0u);
}
