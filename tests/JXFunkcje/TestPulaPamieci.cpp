/*
 * Tests the memory pool TPulaPamieci through Przydziel, Zwolnij, Uzywane and Plyty. Each block is
 * filled with its own byte pattern and checked only after many others have been taken, so two
 * blocks that overlap show up as overwritten bytes. Every block is freed with the size it was
 * taken with, and Uzywane must fall back to zero. The three tests cover sizes from 0 to above
 * Najwiekszy, size-class rounding with reuse of a freed block, and four threads taking and freeing
 * at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "JXFunkcje/PulaPamieci.h"

namespace {

// One allocation: its pointer, the size it was requested with (Zwolnij needs that size back) and
// the byte it is filled with.
struct TBlok {
    unsigned char* p;
    size_t rozmiar;
    unsigned char wzor;
};

void Wypelnij(const TBlok& b) {
    std::memset(b.p, b.wzor, b.rozmiar);
}

// True when every byte still holds the pattern; a block of size 0 always passes.
bool Caly(const TBlok& b) {
    for (size_t i = 0; i < b.rozmiar; ++i)
        if (b.p[i] != b.wzor)
            return false;
    return true;
}

} // namespace

TEST(PulaPamieci, BlocksOfEverySizeAreAlignedApartAndKeepTheirBytes) {
    TPulaPamieci pula;
    std::vector<TBlok> bloki;
    for (int runda = 0; runda < 3; ++runda)
        for (size_t r : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{100},
                         size_t{511}, TPulaPamieci::Najwiekszy, TPulaPamieci::Najwiekszy + 1,
                         size_t{5000}})
            for (int i = 0; i < 300; ++i) {
                // The pattern is bloki.size() * 7 + 1 cut to a byte, so neighbouring blocks
                // differ; for example block 37 gets 260, which wraps to 4.
                TBlok b{static_cast<unsigned char*>(pula.Przydziel(r)), r,
                        static_cast<unsigned char>(bloki.size() * 7 + 1)};
                // Alignment to 16 is checked only for sizes up to Najwiekszy; larger blocks are
                // not checked here.
                if (r <= TPulaPamieci::Najwiekszy) {
                    ASSERT_EQ(reinterpret_cast<uintptr_t>(b.p) % 16, 0u) << r;
                }
                Wypelnij(b);
                bloki.push_back(b);
            }
    // The check runs after all 3 × 10 × 300 = 9000 blocks exist, so a block handed out twice would
    // hold a later block's pattern.
    for (const TBlok& b : bloki)
        EXPECT_TRUE(Caly(b)) << b.rozmiar;
    for (const TBlok& b : bloki)
        pula.Zwolnij(b.p, b.rozmiar);
    EXPECT_EQ(pula.Uzywane(), 0u);
}

TEST(PulaPamieci, AFreedBlockIsTakenAgainAndSlabsGrowOnlyWhenNeeded) {
    TPulaPamieci pula;
    void* a = pula.Przydziel(40);
    // 40 bytes are counted as 48, the next multiple of 16, so Uzywane counts the size class rather
    // than the bytes asked for.
    EXPECT_EQ(pula.Uzywane(), 48u);
    const size_t plyty = pula.Plyty();
    EXPECT_GT(plyty, 0u);
    pula.Zwolnij(a, 40);
    // 33 also rounds up to 48, so the freed block is handed out again.
    EXPECT_EQ(pula.Przydziel(33), a); // the same size class
    EXPECT_NE(pula.Przydziel(40), a);
    EXPECT_EQ(pula.Plyty(), plyty);
    // Blocks over the largest size are the system's, not counted here.
    void* duzy = pula.Przydziel(TPulaPamieci::Najwiekszy + 1);
    // 96 is the two 48-byte blocks still held; the large block adds nothing.
    EXPECT_EQ(pula.Uzywane(), 96u);
    pula.Zwolnij(duzy, TPulaPamieci::Najwiekszy + 1);
}

TEST(PulaPamieci, ThreadsTakingAndFreedingAtOnceNeverShareABlock) {
    TPulaPamieci pula;
    std::vector<std::thread> watki;
    std::vector<int> bledy(4, 0);
    for (int w = 0; w < 4; ++w)
        watki.emplace_back([&, w] {
            std::vector<TBlok> moje;
            for (int i = 0; i < 20000; ++i) {
                // The size is 16, 32 or 48, chosen by (i * 37 + w) % 3; for w = 1 and i = 1 that
                // is 38 % 3 = 2, giving 48.
                size_t r = 16 + static_cast<size_t>((i * 37 + w) % 3) * 16;
                TBlok b{static_cast<unsigned char*>(pula.Przydziel(r)), r,
                        static_cast<unsigned char>(w * 50 + i % 50)};
                Wypelnij(b);
                moje.push_back(b);
                if (i % 3 == 2) {
                    // Free an older one: the free lists are used while the others take.
                    TBlok stary = moje[moje.size() / 2];
                    moje.erase(moje.begin() + static_cast<std::ptrdiff_t>(moje.size() / 2));
                    // Each thread writes only its own slot of bledy.
                    bledy[static_cast<size_t>(w)] += !Caly(stary);
                    pula.Zwolnij(stary.p, stary.rozmiar);
                }
            }
            for (const TBlok& b : moje) {
                bledy[static_cast<size_t>(w)] += !Caly(b);
                pula.Zwolnij(b.p, b.rozmiar);
            }
        });
    for (auto& t : watki)
        t.join();
    EXPECT_EQ(bledy, std::vector<int>(4, 0));
    EXPECT_EQ(pula.Uzywane(), 0u);
}
