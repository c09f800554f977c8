#pragma once
// Whole-member inflate: a member small enough to be held whole is inflated in one call from its
// packed bytes into a buffer of its size, several times faster than zlib's streaming inflate.
// Only a sound member is taken this way; any other is left to the streaming inflate, whose
// judgement (and messages) of a damaged member stay the archive's rule.
#include <cstddef>

#include "ArchiwumPak/pak_list.h"

struct libdeflate_decompressor;

// The most a member may be, unpacked and packed, to go whole; larger ones stream through the
// work buffer, so memory stays bounded whatever the archive. The memory budget may set a lower
// limit (PodzialPamieci.h).
const size_t MaksCalegoCzlonu = 8388608;

// The most one write of the unpacker takes: the archive format's work buffer.
const size_t NajwiekszyZapisCzlonu = 6291456;

bool CzyCalyCzlon(const TOpisPliku& p_Opis);

// One per thread.
class TInflacjaCala {
public:
    TInflacjaCala();
    ~TInflacjaCala();
    TInflacjaCala(const TInflacjaCala&) = delete;
    TInflacjaCala& operator=(const TInflacjaCala&) = delete;

    // True only when p_We begins with a whole zlib stream that inflates to exactly p_IleWy bytes
    // into p_Wy, ends and has a matching Adler-32 trailer.
    bool Inflatuj(const void* p_We, size_t p_IleWe, void* p_Wy, size_t p_IleWy);

private:
    libdeflate_decompressor* FDekompresor;
};
