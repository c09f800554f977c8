/*
 * Checks TInflacjaWTle, which inflates a list of members in the background into a caller-supplied
 * ring cut into Slot-sized pieces. The caller asks for a member's next piece with Czytaj(nr,
 * dane), hands it back with Zwolnij, and gives the member up with Porzuc before moving to the
 * next. An empty piece ends a member. A decompression error is raised as EDekompresja only after
 * the pieces inflated before it, and it leaves later members readable. The small rings, of two to
 * four slots, force the ring to wrap and the worker to wait for room.
 */
#include <gtest/gtest.h>

#include "ArchiwumPak/InflacjaCzlonu.h"
#include "ArchiwumPak/InflacjaWTle_win.h"
#include "BudowaPak.h"
#include "Pomoc.h"

namespace {

// Size of one ring piece; no piece handed out may be longer.
const size_t Slot = 4096;

// The members' streams back to back, and the decompressor's jobs for them.
struct Archiwum {
    std::string bajty;
    std::vector<TZadanieInflacji> zadania;
    // A job records the member's index, its stream's offset (the length of bajty before the
    // append), and its declared size. The first job starts at 0; the second starts at the first
    // stream's length.
    void Dodaj(const std::string& strumien, int32_t rozmiar) {
        zadania.push_back(
            {static_cast<int>(zadania.size()), static_cast<int64_t>(bajty.size()), rozmiar});
        bajty += strumien;
    }
};

// Reads a member the way the unpacker does: until its size is reached or a piece is empty.
std::string Czytaj(TInflacjaWTle& inflacja, int nr, int64_t rozmiar, int* porcji = nullptr) {
    std::string out;
    size_t n;
    do {
        const char* dane;
        // dane points into the ring. It is copied before Zwolnij returns the piece, so the worker
        // can refill that slot.
        n = inflacja.Czytaj(nr, dane);
        EXPECT_LE(n, Slot);
        out.append(dane, n);
        inflacja.Zwolnij();
        rozmiar -= static_cast<int64_t>(n);
        if (porcji)
            ++*porcji;
    } while (n != 0 && rozmiar != 0);
    // Each member is given up after reading, so the next Czytaj can move on to the next job.
    inflacja.Porzuc(nr);
    return out;
}

TEST(InflacjaWTle, GivesEveryMemberInPiecesThroughASmallRing) {
    std::vector<std::string> dane = {DaneLosowe(50000, 1), "", std::string(30000, 'x'), "end"};
    Archiwum a;
    for (const std::string& d : dane)
        a.Dodaj(ZlibSpakuj(d), static_cast<int32_t>(d.size()));
    TZrodloPamieci zrodlo(a.bajty);
    // 12288 bytes of ring against a 50000-byte first member, so the ring is reused many times.
    std::vector<char> bufor(3 * Slot);
    TInflacjaWTle inflacja(zrodlo, bufor.data(), bufor.size(), Slot, a.zadania);
    int porcjiPustego = 0;
    EXPECT_TRUE(Czytaj(inflacja, 0, 50000) == dane[0]);
    EXPECT_EQ(Czytaj(inflacja, 1, 0, &porcjiPustego), "");
    EXPECT_EQ(porcjiPustego, 1); // one empty piece, as reading an empty member in turn gives
    EXPECT_EQ(Czytaj(inflacja, 2, 30000), dane[2]);
    EXPECT_EQ(Czytaj(inflacja, 3, 3), "end");
}

TEST(InflacjaWTle, ShortMemberEndsWithAnEmptyPieceAndTheNextStartsAtItsPosition) {
    Archiwum a;
    // The stream holds 10000 bytes but 20000 are declared. Reading ends with the empty piece, and
    // the next member must still start at its own offset.
    a.Dodaj(ZlibSpakuj(std::string(10000, 'a')), 20000);
    a.Dodaj(ZlibSpakuj("second"), 6);
    TZrodloPamieci zrodlo(a.bajty);
    std::vector<char> bufor(2 * Slot);
    TInflacjaWTle inflacja(zrodlo, bufor.data(), bufor.size(), Slot, a.zadania);
    EXPECT_EQ(Czytaj(inflacja, 0, 20000), std::string(10000, 'a'));
    EXPECT_EQ(Czytaj(inflacja, 1, 6), "second");
}

TEST(InflacjaWTle, RaisesADecompressionErrorAfterThePiecesBeforeIt) {
    std::string dobre = DaneLosowe(40000, 3);
    std::string zepsuty = ZlibSpakuj(dobre);
    // Two adjacent bytes flipped in mid-stream make inflate fail partway, after some good output.
    zepsuty[zepsuty.size() / 2] ^= 0x55;
    zepsuty[zepsuty.size() / 2 + 1] ^= 0x55;
    Archiwum a;
    a.Dodaj(zepsuty, 40000);
    a.Dodaj("junk", 10);
    a.Dodaj(ZlibSpakuj("after"), 5);
    TZrodloPamieci zrodlo(a.bajty);
    std::vector<char> bufor(4 * Slot);
    TInflacjaWTle inflacja(zrodlo, bufor.data(), bufor.size(), Slot, a.zadania);
    // What a decompressor read in turn gives: the same bytes, then the same error.
    TZrodloPamieci wzorZrodlo(zepsuty);
    TInflacjaCzlonu wzor(wzorZrodlo);
    std::string oczekiwane(40000, '\0');
    size_t przed = 0;
    try {
        for (size_t n;
             przed < oczekiwane.size() && (n = wzor.Czytaj(&oczekiwane[przed], Slot)) > 0;)
            przed += n;
    } catch (const EDekompresja&) {
    }
    std::string przeczytane;
    try {
        size_t n;
        do {
            const char* dane;
            n = inflacja.Czytaj(0, dane);
            przeczytane.append(dane, n);
            inflacja.Zwolnij();
        } while (n != 0);
        ADD_FAILURE() << "no error";
    } catch (const EDekompresja& e) {
        EXPECT_EQ(e.Message(), u"data error");
    }
    // The background path must hand out exactly as many bytes as the streaming inflater did before
    // the error.
    EXPECT_EQ(przeczytane.size(), przed);
    inflacja.Porzuc(0);
    try {
        const char* dane;
        // The "junk" member fails on its first piece.
        inflacja.Czytaj(1, dane);
        ADD_FAILURE() << "no error";
    } catch (const EDekompresja& e) {
        EXPECT_EQ(e.Message(), u"data error");
    }
    inflacja.Porzuc(1);
    // Two failed members in a row leave the third readable.
    EXPECT_EQ(Czytaj(inflacja, 2, 5), "after");
}

TEST(InflacjaWTle, AWrongChecksumIsRaisedAfterAllTheBytesOfTheMember) {
    std::string dane;
    const std::string zlaSuma = StrumienZSumaZaPierwszymOdczytem(dane, true);
    Archiwum a;
    a.Dodaj(zlaSuma, static_cast<int32_t>(dane.size()));
    a.Dodaj(ZlibSpakuj("after"), 5);
    TZrodloPamieci zrodlo(a.bajty);
    std::vector<char> bufor(2 * Slot);
    TInflacjaWTle inflacja(zrodlo, bufor.data(), bufor.size(), Slot, a.zadania);
    std::string przeczytane;
    try {
        // The empty piece is also read and released, so an error raised at the stream's end is
        // still reached.
        for (;;) {
            const char* kawalek;
            const size_t n = inflacja.Czytaj(0, kawalek);
            przeczytane.append(kawalek, n);
            inflacja.Zwolnij();
            if (n == 0)
                break;
        }
        ADD_FAILURE() << "no error";
    } catch (const EDekompresja& e) {
        EXPECT_EQ(e.Message(), u"data error");
    }
    // The wrong checksum is raised only after every byte of the member has been delivered.
    EXPECT_TRUE(przeczytane == dane);
    inflacja.Porzuc(0);
    EXPECT_EQ(Czytaj(inflacja, 1, 5), "after");
}

TEST(InflacjaWTle, AMemberGivenUpHalfwayLeavesTheNextIntact) {
    Archiwum a;
    a.Dodaj(ZlibSpakuj(DaneLosowe(100000, 5)), 100000);
    a.Dodaj(ZlibSpakuj("next"), 4);
    TZrodloPamieci zrodlo(a.bajty);
    std::vector<char> bufor(2 * Slot);
    TInflacjaWTle inflacja(zrodlo, bufor.data(), bufor.size(), Slot, a.zadania);
    const char* dane;
    // The member is far larger than one slot, so the first piece is a full 4096 bytes.
    EXPECT_EQ(inflacja.Czytaj(0, dane), Slot);
    inflacja.Zwolnij();
    inflacja.Porzuc(0);
    EXPECT_EQ(Czytaj(inflacja, 1, 4), "next");
}

// With a 200000-byte member and only two slots, the worker fills the ring and waits. The piece
// below is never released, so the destructor must end the worker on its own.
TEST(InflacjaWTle, StopsWhenDroppedWithTheRingFull) {
    Archiwum a;
    a.Dodaj(ZlibSpakuj(DaneLosowe(200000, 6)), 200000);
    TZrodloPamieci zrodlo(a.bajty);
    std::vector<char> bufor(2 * Slot);
    {
        TInflacjaWTle inflacja(zrodlo, bufor.data(), bufor.size(), Slot, a.zadania);
        const char* dane;
        EXPECT_EQ(inflacja.Czytaj(0, dane), Slot);
    }
    SUCCEED();
}

} // namespace
