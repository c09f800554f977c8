#pragma once
// The unpacker's memory as one budget: the streaming inflate's work buffer, the ring that members
// inflated whole land in, the packed input of each thread that inflates them, and the threads
// themselves. Whatever the archive holds and however many processors there are, the buffers of an
// unpack stay within it: past it, fewer workers inflate ahead, then only smaller members go whole.
#include <cstddef>
#include <vector>

#include "ArchiwumPak/InflacjaNaprzod.h"

// The work buffer: pieces of a member in a ring, inflated ahead on a second thread while the
// previous ones are written. A member of any size passes through it, so memory stays flat; the
// pieces are small so that they are still in the cache when written.
const size_t RozmiarPorcjiRozpakowania = 262144;
const size_t IlePorcjiRozpakowania = 4;

// Every buffer of one unpack together.
const size_t BudzetPamieciRozpakowania = 7 * 1048576;

// The streaming inflate's own state beside the work buffer (zlib's window and its input).
const size_t PamiecStrumienia = 131072;

// What one worker costs beside its input: its decompressor, its stack as far as it is used.
const size_t PamiecWatku = 65536;

// What the members inflated whole may take: the budget less the streaming inflate.
const size_t BudzetCalychCzlonow = BudzetPamieciRozpakowania -
                                   IlePorcjiRozpakowania * RozmiarPorcjiRozpakowania -
                                   PamiecStrumienia;

struct TPodzialPamieci {
    size_t LimitCalego = 0;           // members up to this, unpacked and packed, go whole
    int IleWatkow = 0;                // workers inflating ahead
    size_t Pierscien = 0;             // the ring's bytes
    size_t Wejscie = 0;               // the packed input of each worker, and of the caller
    bool WywolujacyInflatuje = false; // the caller inflates too while it would wait
    // The bytes all of it takes, the threads' own included.
    size_t Razem() const {
        const size_t watki = static_cast<size_t>(IleWatkow) + (WywolujacyInflatuje ? 1 : 0);
        return Pierscien + watki * Wejscie + static_cast<size_t>(IleWatkow) * PamiecWatku;
    }
};

// Chooses the whole-member limit, the workers (at most p_IleWatkow) and the ring for the
// candidates p_Czlony (each within MaksCalegoCzlonu), within BudzetCalychCzlonow; the
// candidates over the limit chosen are taken out of p_Czlony and stream.
TPodzialPamieci PodzielPamiec(std::vector<TCzlonNaprzod>& p_Czlony, int p_IleWatkow);
