/*
 * Runs one worker thread that inflates the listed members in order into a ring of fixed-size slots
 * carved from the caller's buffer, and hands the pieces to the caller in that same order. The
 * worker waits in CzekajNaSlot for a free slot, inflates into the slot at FPierwsza + FIle and
 * publishes it with Oddaj. The caller takes each piece with Czytaj and frees it with Zwolnij, or
 * drops what is left of a member with Porzuc. One slim lock guards FPierwsza, FIle, FPorzucony and
 * FStop, and one condition variable serves both sides, which is why every wake is a WakeAll.
 */
#include "ArchiwumPak/InflacjaWTle_win.h"

#include <algorithm>

#include "ArchiwumPak/InflacjaCzlonu.h"
#include "ArchiwumPak/UsterkiTestowe.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// Slim locks: taken and released in user mode while nobody waits, with no kernel call per piece.
class TZamkniecie {
public:
    explicit TZamkniecie(SRWLOCK& zamek) : FZamek(zamek) { AcquireSRWLockExclusive(&FZamek); }
    ~TZamkniecie() { ReleaseSRWLockExclusive(&FZamek); }

private:
    SRWLOCK& FZamek;
};

} // namespace

TInflacjaWTle::TInflacjaWTle(IZrodloBajtow& p_Archiwum, char* p_Bufor, size_t p_Rozmiar,
                             size_t p_RozmiarSlotu, std::vector<TZadanieInflacji> p_Zadania)
    : FArchiwum(p_Archiwum), FBufor(p_Bufor), FRozmiarSlotu(p_RozmiarSlotu),
      FZadania(std::move(p_Zadania)), FPorcje(p_Rozmiar / p_RozmiarSlotu) {
    // The slot count is p_Rozmiar / p_RozmiarSlotu with any remainder unused: a 100000-byte buffer
    // with 65536-byte slots gives one slot, and a buffer smaller than one slot gives none.
    JX_ASSERT(!FPorcje.empty(), u"TInflacjaWTle: bufor mniejszy niż slot");
    // Passes the first member's number, or -1 when there are no members.
    SprawdzUsterke(TPunktUsterki::puWatek, FZadania.empty() ? -1 : FZadania.front().Nr);
    // The thread starts last, after every field it reads has been set.
    FWatek = std::thread([this] { Watek(); });
}

TInflacjaWTle::~TInflacjaWTle() {
    {
        TZamkniecie z(FZamek);
        // Set under the lock so the worker cannot miss the wake between its check and its sleep;
        // join may still wait for the piece being inflated to finish.
        FStop = true;
    }
    WakeAllConditionVariable(&FZmiana);
    FWatek.join();
}

size_t TInflacjaWTle::Czytaj(int p_Nr, const char*& p_Dane) {
    TZamkniecie z(FZamek);
    // Blocks until the worker has published a piece. Members must be asked for in task order,
    // which the assert checks against the head slot.
    while (FIle == 0)
        SleepConditionVariableSRW(&FZmiana, &FZamek, INFINITE, 0);
    TPorcja& p = FPorcje[FPierwsza];
    JX_ASSERT(p.Nr == p_Nr, u"TInflacjaWTle: porcja innego pliku");
    // An error piece is consumed here rather than by Zwolnij: the slot is freed and the worker
    // woken before rethrowing, so Zwolnij must not follow an exception.
    if (p.Blad) {
        std::exception_ptr blad = p.Blad;
        p.Blad = nullptr;
        FPierwsza = (FPierwsza + 1) % FPorcje.size();
        --FIle;
        WakeAllConditionVariable(&FZmiana);
        std::rethrow_exception(blad);
    }
    // Slot k's bytes start at k * FRozmiarSlotu in the caller's buffer.
    p_Dane = FBufor + FPierwsza * FRozmiarSlotu;
    return p.Ile;
}

void TInflacjaWTle::Zwolnij() {
    {
        TZamkniecie z(FZamek);
        // Advancing FPierwsza while lowering FIle keeps FPierwsza + FIle unchanged, so the slot
        // the worker is filling stays the next free one.
        FPierwsza = (FPierwsza + 1) % FPorcje.size();
        --FIle;
    }
    WakeAllConditionVariable(&FZmiana);
}

void TInflacjaWTle::Porzuc(int p_Nr) {
    {
        TZamkniecie z(FZamek);
        // Recording the member makes CzekajNaSlot return false and Oddaj drop anything still
        // coming for it. Pieces already queued at the head are discarded here along with their
        // errors.
        FPorzucony = p_Nr;
        while (FIle > 0 && FPorcje[FPierwsza].Nr == p_Nr) {
            FPorcje[FPierwsza].Blad = nullptr;
            FPierwsza = (FPierwsza + 1) % FPorcje.size();
            --FIle;
        }
    }
    WakeAllConditionVariable(&FZmiana);
}

bool TInflacjaWTle::CzekajNaSlot(int nr) {
    TZamkniecie z(FZamek);
    while (FIle == FPorcje.size() && !FStop && FPorzucony != nr)
        SleepConditionVariableSRW(&FZmiana, &FZamek, INFINITE, 0);
    // True means a slot is free; only the worker fills slots, so it stays free after the lock is
    // released.
    return !FStop && FPorzucony != nr;
}

void TInflacjaWTle::Oddaj(int nr, size_t ile, std::exception_ptr blad) {
    {
        TZamkniecie z(FZamek);
        // A piece of a given-up member takes no slot, so the next member reuses it.
        if (FPorzucony == nr)
            return;
        TPorcja& p = FPorcje[(FPierwsza + FIle) % FPorcje.size()];
        p.Nr = nr;
        p.Ile = ile;
        p.Blad = blad;
        ++FIle;
    }
    WakeAllConditionVariable(&FZmiana);
}

void TInflacjaWTle::Watek() {
    for (const TZadanieInflacji& zadanie : FZadania) {
        // Pieces of at most one slot until the member's size is reached or the stream gives
        // nothing more; then the stream is read to its end and its checksum checked there, and
        // an empty piece closes the member (or the error takes its place).
        try {
            FArchiwum.UstawPozycje(zadanie.Pozycja);
            SprawdzUsterke(TPunktUsterki::puStrumien, zadanie.Nr);
            TInflacjaCzlonu inflacja(FArchiwum);
            int64_t zostalo = zadanie.RozmiarPliku;
            bool porzucony = false;
            while (zostalo > 0) {
                if (!CzekajNaSlot(zadanie.Nr)) {
                    porzucony = true;
                    break;
                }
                size_t slot;
                {
                    TZamkniecie z(FZamek);
                    // Read under the lock because the caller moves FPierwsza; the sum, and with it
                    // the index, stays fixed while this slot is free.
                    slot = (FPierwsza + FIle) % FPorcje.size();
                }
                // Example: with 100000 bytes left and 65536-byte slots, this piece asks for 65536
                // and the next for at most 34464.
                size_t porcja = static_cast<size_t>(
                    std::min<int64_t>(zostalo, static_cast<int64_t>(FRozmiarSlotu)));
                const size_t n = inflacja.Czytaj(FBufor + slot * FRozmiarSlotu, porcja);
                if (n == 0)
                    break; // the stream ended early
                Oddaj(zadanie.Nr, n, nullptr);
                zostalo -= static_cast<int64_t>(n);
            }
            if (!porzucony) {
                // The checksum is checked only when every byte has come; after an early end the
                // empty piece alone marks the member's end.
                if (zostalo == 0)
                    inflacja.SprawdzKoniec();
                if (CzekajNaSlot(zadanie.Nr))
                    Oddaj(zadanie.Nr, 0, nullptr);
            }
        } catch (...) {
            // The error takes the place of the closing empty piece, and it is delivered only if a
            // slot frees and the member was not given up.
            if (CzekajNaSlot(zadanie.Nr))
                Oddaj(zadanie.Nr, 0, std::current_exception());
        }
        // Stop is checked only between members; within a member, CzekajNaSlot ends the work.
        TZamkniecie z(FZamek);
        if (FStop)
            return;
    }
}
