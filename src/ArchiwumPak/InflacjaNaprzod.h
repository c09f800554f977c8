#pragma once
// Whole members inflated ahead on worker threads, in archive order, while the caller writes the
// ones before them: the unpacker's log and file effects stay in archive order, only the inflate
// runs ahead. The members land one after another in a ring (its size from the unpacker's memory
// budget), used again and again: memory stays bounded whatever the archive, no member costs fresh
// pages once the ring has gone round, and while the caller writes a large member the workers can
// get many small ones ready. A worker that cannot work (no thread, no memory) leaves its members
// to the others, to the caller, and in the end to the streaming inflate.
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "ArchiwumPak/InflacjaCala.h"
#include "ArchiwumPak/PierscienPrzydzialow.h"
#include "ArchiwumPak/ZamekLekki.h"
#include "ArchiwumPak/ZrodloWspolne.h"

struct TCzlonNaprzod {
    int Nr = 0;
    int64_t Pozycja = 0; // start of the member's zlib stream in the archive
    int32_t RozmiarPliku = 0;
    int32_t RozmiarSpak = 0;
};

class TInflacjaNaprzod {
public:
    // p_Czlony in archive order, each within p_Pierscien and its packed size within p_Wejscie.
    // The threads start at once (none for an empty list); those the system will not start are
    // done without. p_WywolujacyInflatuje: the caller, while it waits, inflates members too
    // (with an input of its own).
    TInflacjaNaprzod(TZrodloWspolne& p_Archiwum, std::vector<TCzlonNaprzod> p_Czlony,
                     int p_IleWatkow, size_t p_Pierscien, size_t p_Wejscie,
                     bool p_WywolujacyInflatuje = true);
    // Stops the workers and joins every one of them, whatever they were doing.
    ~TInflacjaNaprzod();
    TInflacjaNaprzod(const TInflacjaNaprzod&) = delete;
    TInflacjaNaprzod& operator=(const TInflacjaNaprzod&) = delete;

    // Waits for member p_Nr, inflating members itself meanwhile rather than idling; members are
    // asked for in archive order and any may be passed by. Its RozmiarPliku bytes when it
    // inflated soundly whole, valid until the next call; null when it must go through the
    // streaming inflate, which judges a damaged member.
    const unsigned char* Daj(int p_Nr);

    // Threads worth starting on this machine: one processor is left to the caller, which
    // writes the files, the others inflate; at least one. The memory budget may take fewer.
    static int IleWatkow();

private:
    enum class TStan { sCzeka, sWToku, sGotowy, sOdrzucony };
    struct TWynik {
        TStan Stan = TStan::sCzeka;
        bool Pominiety = false; // the caller has passed it by
        size_t Poczatek = 0;    // its bytes in the ring
    };
    // What a thread inflates with: its own decompressor and packed input.
    struct TWarsztat {
        TInflacjaCala Inflacja;
        std::unique_ptr<unsigned char[]> Wejscie;
        size_t GotoweWejscie = 0; // the system writes it first, so loading its pages is enough
    };
    void Watek();
    void Zatrzymaj();
    // Under the lock: takes the next member still waiting when the ring has room for it,
    // inflates it with the lock released and records the outcome. False when there is none to
    // take now.
    bool InflatujNastepny(std::unique_lock<TZamekLekki>& p_Zamek, TWarsztat& p_Warsztat);
    // Under the lock: the next member still waiting for a worker, or the end of the list.
    size_t NastepnyCzekajacy();

    TZrodloWspolne& FArchiwum;
    std::vector<TCzlonNaprzod> FCzlony;
    std::vector<TWynik> FWyniki;
    TPierscienPrzydzialow FPierscien;
    std::unique_ptr<unsigned char[]> FPamiec; // the ring's bytes, made on first use
    size_t FGotowe = 0;                       // how much of them has been made ready
    size_t FPrzydzialWywolujacego = TPierscienPrzydzialow::Brak; // what the caller writes from
    size_t FNastepny = 0;                                        // the next member a worker takes
    std::unique_ptr<TWarsztat> FWarsztatWywolujacego;            // made when the caller first waits
    size_t FOdbierany = 0;                                       // the caller's next member
    size_t FRozmiarWejscia;                                      // each thread's packed input
    bool FWywolujacyInflatuje;
    int FZywe = 0; // workers still running
    bool FStop = false;
    TZamekLekki FZamek;
    TWarunekLekki FZmiana;
    std::vector<std::thread> FWatki;
};
