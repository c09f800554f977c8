#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiwumPak/InflacjaNaprzod.h"
#include "ArchiwumPak/PodzialPamieci.h"
#include "ArchiwumPak/ZrodloBajtow.h"
#include "BudowaPak.h"

namespace {

// Members of very different sizes, so that many small ones wait in the ring behind a large one
// and the ring wraps; every few a damaged one, and some the caller passes by.
struct TArchiwumTestowe {
    std::string Bajty;
    std::vector<std::string> Dane;
    std::vector<TCzlonNaprzod> Czlony;
};

TArchiwumTestowe Archiwum() {
    TArchiwumTestowe a;
    const size_t rozmiary[] = {200000, 3000, 0, 150000, 70,  5000,   190000, 1,    40000,
                               120000, 9000, 2, 80000,  300, 199999, 64,     7000, 100000};
    int nr = 0;
    for (size_t r : rozmiary) {
        std::string dane = DaneLosowe(r / 2, nr) + std::string(r - r / 2, char('a' + nr % 26));
        std::string strumien = ZlibSpakuj(dane);
        if (nr % 7 == 3)
            strumien[strumien.size() / 2] ^= 0x55; // damaged: left to the streaming inflate
        a.Czlony.push_back({nr, static_cast<int64_t>(a.Bajty.size()), static_cast<int32_t>(r),
                            static_cast<int32_t>(strumien.size())});
        a.Bajty += strumien;
        a.Dane.push_back(std::move(dane));
        ++nr;
    }
    return a;
}

TEST(InflacjaNaprzod, EveryMemberComesInOrderWholeOrRefusedWithAnyNumberOfWorkers) {
    const TArchiwumTestowe a = Archiwum();
    for (int watki : {1, 2, 5}) {
        for (int pomijaj : {0, 3}) {
            SCOPED_TRACE(testing::Message() << watki << " workers, passing by every " << pomijaj);
            TZrodloPamieci zrodlo(a.Bajty);
            TZrodloWspolne wspolne(zrodlo);
            std::vector<TCzlonNaprzod> czlony = a.Czlony;
            const TPodzialPamieci pamiec = PodzielPamiec(czlony, watki);
            ASSERT_EQ(czlony.size(), a.Czlony.size());
            ASSERT_EQ(pamiec.IleWatkow, watki);
            TInflacjaNaprzod naprzod(wspolne, czlony, watki, pamiec.Pierscien, pamiec.Wejscie);
            for (size_t k = 0; k < a.Czlony.size(); ++k) {
                if (pomijaj && k % pomijaj == 1)
                    continue;
                const unsigned char* dane = naprzod.Daj(static_cast<int>(k));
                if (k % 7 == 3) {
                    EXPECT_EQ(dane, nullptr) << k;
                    continue;
                }
                ASSERT_NE(dane, nullptr) << k;
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(dane), a.Dane[k].size()),
                          a.Dane[k])
                    << k;
            }
        }
    }
}

// A caller that only waits, with a ring that holds little more than the largest member: the
// workers must hear of every room it gives back, or both wait for ever.
TEST(InflacjaNaprzod, ACallerThatOnlyWaitsGetsEveryMemberThroughATightRing) {
    const TArchiwumTestowe a = Archiwum();
    for (int watki : {1, 3}) {
        SCOPED_TRACE(testing::Message() << watki << " workers");
        TZrodloPamieci zrodlo(a.Bajty);
        TZrodloWspolne wspolne(zrodlo);
        TInflacjaNaprzod naprzod(wspolne, a.Czlony, watki, 200001, 200000, false);
        for (size_t k = 0; k < a.Czlony.size(); ++k) {
            const unsigned char* dane = naprzod.Daj(static_cast<int>(k));
            if (k % 7 == 3) {
                EXPECT_EQ(dane, nullptr) << k;
                continue;
            }
            ASSERT_NE(dane, nullptr) << k;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(dane), a.Dane[k].size()), a.Dane[k])
                << k;
        }
    }
}

TEST(InflacjaNaprzod, StopsAndJoinsWhenTheCallerLeavesEarly) {
    const TArchiwumTestowe a = Archiwum();
    TZrodloPamieci zrodlo(a.Bajty);
    TZrodloWspolne wspolne(zrodlo);
    {
        TInflacjaNaprzod naprzod(wspolne, a.Czlony, 2, 300000, 200000);
        ASSERT_NE(naprzod.Daj(0), nullptr);
    } // the workers wait for room the caller never gives back; they must still end
    TInflacjaNaprzod pusty(wspolne, {}, 2, 0, 0);
    EXPECT_EQ(pusty.Daj(0), nullptr);
}

} // namespace
