#include "ArchiwumPak/InflacjaCala.h"

#include <new>

#include <libdeflate.h>

bool CzyCalyCzlon(const TOpisPliku& p_Opis) {
    return p_Opis.RozmiarPliku >= 0 && p_Opis.RozmiarSpak >= 0 &&
           static_cast<size_t>(p_Opis.RozmiarPliku) <= MaksCalegoCzlonu &&
           static_cast<size_t>(p_Opis.RozmiarSpak) <= MaksCalegoCzlonu;
}

TInflacjaCala::TInflacjaCala() : FDekompresor(libdeflate_alloc_decompressor()) {
    if (!FDekompresor)
        throw std::bad_alloc();
}

TInflacjaCala::~TInflacjaCala() {
    libdeflate_free_decompressor(FDekompresor);
}

bool TInflacjaCala::Inflatuj(const void* p_We, size_t p_IleWe, void* p_Wy, size_t p_IleWy) {
    const auto* we = static_cast<const unsigned char*>(p_We);
    // Only the 32 KiB window that every compressor writes: zlib refuses a reference beyond a
    // smaller window that the header declares, depending on where its pieces fall.
    if (p_IleWe < 2 || we[0] != 0x78)
        return false;
    size_t wyszlo = 0;
    return libdeflate_zlib_decompress(FDekompresor, p_We, p_IleWe, p_Wy, p_IleWy, &wyszlo) ==
               LIBDEFLATE_SUCCESS &&
           wyszlo == p_IleWy;
}
