/*
 * Streaming zlib inflate of one member. The input is pulled from the source in 64 KiB pieces, and
 * Czytaj fills whatever output the caller asks for. Czytaj stops at the stream's end or where the
 * archive ends. SprawdzCzlon uses it to inflate a member, discarding the output, and to classify
 * the result against the size in the member's entry.
 */
#include "ArchiwumPak/InflacjaCzlonu.h"

#include <algorithm>

namespace {

const size_t RozmiarWejscia = 65536;

[[noreturn]] void BladZlib(int kod) {
    throw EDekompresja(AsciiNaTekst(zError(kod)));
}

} // namespace

TInflacjaCzlonu::TInflacjaCzlonu(IZrodloBajtow& p_Zrodlo)
    : FZrodlo(p_Zrodlo), FWejscie(RozmiarWejscia) {
    int w = inflateInit(&FStrumien);
    if (w != Z_OK)
        BladZlib(w);
}

TInflacjaCzlonu::~TInflacjaCzlonu() {
    inflateEnd(&FStrumien);
}

size_t TInflacjaCzlonu::Czytaj(void* p_Bufor, size_t p_Ile) {
    // avail_out is a zlib uInt, so a request must fit in it.
    JX_ASSERT(p_Ile <= 0x40000000, u"TInflacjaCzlonu: za duża porcja");
    FStrumien.next_out = static_cast<Bytef*>(p_Bufor);
    FStrumien.avail_out = static_cast<uInt>(p_Ile);
    while (FStrumien.avail_out > 0 && !FKoniec) {
        if (FStrumien.avail_in == 0) {
            size_t n = FZrodlo.Czytaj(FWejscie.data(), FWejscie.size());
            if (n == 0)
                break; // the archive ends inside the stream
            FStrumien.next_in = FWejscie.data();
            FStrumien.avail_in = static_cast<uInt>(n);
        }
        int w = inflate(&FStrumien, Z_NO_FLUSH);
        if (w == Z_STREAM_END)
            FKoniec = true;
        else if (w != Z_OK && !(w == Z_BUF_ERROR && FStrumien.avail_in == 0))
            BladZlib(w); // a preset dictionary (Z_NEED_DICT) is an error too: none is stored
    }
    return p_Ile - FStrumien.avail_out;
}

void TInflacjaCzlonu::SprawdzKoniec() {
    unsigned char nadmiar;
    // After the size has been read, any further output byte means the stream is longer. No byte
    // and no end means the stream was cut short or its trailer failed.
    if (Czytaj(&nadmiar, 1) != 0 || !FKoniec)
        BladZlib(Z_DATA_ERROR);
}

TWynikSprawdzenia SprawdzCzlon(IZrodloBajtow& p_Zrodlo, int64_t p_Poczatek,
                               const TOpisPliku& p_Opis) {
    TWynikSprawdzenia wynik;
    std::vector<unsigned char> bufor(RozmiarWejscia);
    p_Zrodlo.UstawPozycje(p_Poczatek);
    try {
        TInflacjaCzlonu inflacja(p_Zrodlo);
        // One byte beyond the size lets a longer stream be caught. With size 10 and a stream that
        // inflates to 12 bytes, 11 are read and the member is scDluzszy.
        int64_t limit = static_cast<int64_t>(p_Opis.RozmiarPliku) + 1;
        for (;;) {
            size_t porcja =
                static_cast<size_t>(std::min<int64_t>(bufor.size(), limit - wynik.Rozpakowano));
            if (porcja == 0)
                break;
            size_t n = inflacja.Czytaj(bufor.data(), porcja);
            if (n == 0)
                break;
            wynik.Rozpakowano += static_cast<int64_t>(n);
        }
        if (wynik.Rozpakowano < p_Opis.RozmiarPliku)
            wynik.Stan = TStanCzlonu::scKrotszy;
        else if (wynik.Rozpakowano > p_Opis.RozmiarPliku)
            wynik.Stan = TStanCzlonu::scDluzszy;
        else if (!inflacja.CzyKoniecStrumienia())
            wynik.Stan = TStanCzlonu::scUrwany;
    } catch (const EDekompresja& e) {
        wynik.Stan = TStanCzlonu::scBlad;
        wynik.Komunikat = e.Message();
    }
    return wynik;
}
