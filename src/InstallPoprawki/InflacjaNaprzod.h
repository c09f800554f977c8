#pragma once
// Whole members inflated ahead on worker threads, in archive order, while the caller writes the
// ones before them: the unpacker's log and file effects stay in archive order, only the inflate
// runs ahead. The members land in a few buffers of the work buffer's size that are used again
// and again, so memory stays bounded whatever the archive and no member costs fresh pages.
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "InstallPoprawki/ZamekLekki.h"
#include "InstallPoprawki/ZrodloWspolne.h"

struct TCzlonNaprzod {
    int Nr = 0;
    int64_t Pozycja = 0; // start of the member's zlib stream in the archive
    int32_t RozmiarPliku = 0;
    int32_t RozmiarSpak = 0;
};

class TInflacjaNaprzod {
public:
    // p_Czlony in archive order, each within MaksCalegoCzlonu. The threads start at once (none
    // for an empty list).
    TInflacjaNaprzod(TZrodloWspolne& p_Archiwum, std::vector<TCzlonNaprzod> p_Czlony,
                     int p_IleWatkow);
    // Stops the workers and joins every one of them, whatever they were doing.
    ~TInflacjaNaprzod();
    TInflacjaNaprzod(const TInflacjaNaprzod&) = delete;
    TInflacjaNaprzod& operator=(const TInflacjaNaprzod&) = delete;

    // Waits for member p_Nr; members are asked for in archive order and any may be passed by.
    // Its RozmiarPliku bytes when it inflated soundly whole, valid until the next call; null
    // when it must go through the streaming inflate, which judges a damaged member.
    const unsigned char* Daj(int p_Nr);

    // Threads worth starting on this machine: one processor is left to the caller, which
    // writes the files, the others inflate; at least one.
    static int IleWatkow();

private:
    enum class TStan { sCzeka, sWToku, sGotowy, sOdrzucony };
    struct TWynik {
        TStan Stan = TStan::sCzeka;
        bool Pominiety = false; // the caller has passed it by
        size_t Bufor = 0;
    };
    void Watek();
    void Zatrzymaj();
    // Under the lock: the next member still waiting for a worker, or the end of the list.
    size_t NastepnyCzekajacy();
    void ZwolnijBufor(size_t b);
    // Makes buffer b ready for p_Ile bytes (see the definition).
    void PrzygotujBufor(size_t b, size_t p_Ile);

    TZrodloWspolne& FArchiwum;
    std::vector<TCzlonNaprzod> FCzlony;
    std::vector<TWynik> FWyniki;
    std::vector<std::unique_ptr<unsigned char[]>> FBufory; // made on first use
    std::vector<size_t> FGotoweBajty; // how much of each buffer has been made ready
    std::vector<size_t> FWolne;
    size_t FBuforWywolujacego = SIZE_MAX; // the buffer the caller is writing from
    size_t FNastepny = 0;                 // the next member a worker takes
    size_t FOdbierany = 0;                // the caller's next member
    bool FStop = false;
    TZamekLekki FZamek;
    TWarunekLekki FZmiana;
    std::vector<std::thread> FWatki;
};
