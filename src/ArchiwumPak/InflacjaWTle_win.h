#pragma once
// The members' decompressor, running ahead on a second thread: it inflates member after member
// into the slots of the unpacker's one buffer while the caller writes, dates, compares and moves
// the files, which cost about as much as the inflate. The caller takes the pieces in the
// order the decompressor made them, so what it sees is what a decompressor read in turn gives.
#include <windows.h>

#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

#include "ArchiwumPak/ZrodloBajtow.h"

struct TZadanieInflacji {
    int Nr = 0;
    int64_t Pozycja = 0;      // start of the member's zlib stream in the archive
    int32_t RozmiarPliku = 0; // inflated no further than this
};

class TInflacjaWTle {
public:
    // From here on only the decompressor's thread reads the archive.
    TInflacjaWTle(IZrodloBajtow& p_Archiwum, char* p_Bufor, size_t p_Rozmiar, size_t p_RozmiarSlotu,
                  std::vector<TZadanieInflacji> p_Zadania);
    ~TInflacjaWTle();
    TInflacjaWTle(const TInflacjaWTle&) = delete;
    TInflacjaWTle& operator=(const TInflacjaWTle&) = delete;

    // The next piece of member p_Nr, at most one slot, valid until Zwolnij; 0 bytes at the end of
    // the member (its size reached and its checksum sound, or its stream ended early). Raises the
    // member's decompression error where it occurred, a wrong checksum after all its bytes.
    size_t Czytaj(int p_Nr, const char*& p_Dane);
    // The piece from Czytaj is no longer needed.
    void Zwolnij();
    // Nothing more of member p_Nr is wanted (it has been read to its end, or writing it failed).
    void Porzuc(int p_Nr);

private:
    struct TPorcja {
        int Nr = -1;
        size_t Ile = 0;
        std::exception_ptr Blad;
    };
    void Watek();
    // Waits for a free slot; false when the member is given up or the decompressor stops.
    bool CzekajNaSlot(int nr);
    void Oddaj(int nr, size_t ile, std::exception_ptr blad);

    IZrodloBajtow& FArchiwum;
    char* FBufor;
    size_t FRozmiarSlotu;
    std::vector<TZadanieInflacji> FZadania;
    std::vector<TPorcja> FPorcje; // one per slot, in a ring
    size_t FPierwsza = 0;         // the caller's next piece
    size_t FIle = 0;              // pieces made and not yet released
    int FPorzucony = -1;
    bool FStop = false;
    SRWLOCK FZamek = SRWLOCK_INIT;
    CONDITION_VARIABLE FZmiana = CONDITION_VARIABLE_INIT;
    std::thread FWatek;
};
