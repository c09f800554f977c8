#pragma once
// Test archives built byte by byte with zlib directly, independent of our writer, so damaged
// and odd archives are as easy to make as sound ones.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

const int32_t StempelTestowy =
    (44 << 25) | (3 << 21) | (15 << 16) | (10 << 11) | (30 << 5) | 7; // 2024-03-15 10:30:14

inline std::string ZlibSpakuj(const std::string& dane, int poziom = 9) {
    uLongf dl = compressBound(static_cast<uLong>(dane.size()));
    std::string out(dl, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &dl,
              reinterpret_cast<const Bytef*>(dane.data()), static_cast<uLong>(dane.size()), poziom);
    out.resize(dl);
    return out;
}

inline void DopiszLE(std::string& out, uint32_t v, int bajtow = 4) {
    for (int i = 0; i < bajtow; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct TCzlonTestowy {
    TCzlonTestowy() = default;
    TCzlonTestowy(std::string nazwa, std::string dane)
        : Nazwa(std::move(nazwa)), Dane(std::move(dane)) {}

    std::string Nazwa; // bytes as stored
    std::string Dane;
    int32_t Data = StempelTestowy;
    std::optional<int32_t> Rozmiar;      // RozmiarPliku other than the data's size
    std::optional<std::string> Strumien; // stored bytes other than the data deflated
    std::optional<int32_t> RozmiarSpak;  // RozmiarSpak other than the stream's size
    std::optional<int> DlNazwy;          // name length other than the name's (old format: the byte)

    std::string DajStrumien() const { return Strumien ? *Strumien : ZlibSpakuj(Dane); }
};

struct TPakTestowy {
    bool Stary = false;
    uint32_t Id1 = 0; // 0: the format's own marker
    uint32_t Id2 = 0x18630935;
    std::optional<int32_t> Liczba; // count other than the members'
    std::vector<TCzlonTestowy> Czlony;

    std::string Bajty() const {
        std::string out;
        DopiszLE(out, Id1 ? Id1 : (Stary ? 0x23FD6790u : 0x32FD6710u));
        DopiszLE(out, Id2);
        DopiszLE(out,
                 static_cast<uint32_t>(Liczba ? *Liczba : static_cast<int32_t>(Czlony.size())));
        std::vector<std::string> strumienie;
        for (const TCzlonTestowy& c : Czlony)
            strumienie.push_back(c.DajStrumien());
        for (size_t k = 0; k < Czlony.size(); ++k) {
            const TCzlonTestowy& c = Czlony[k];
            if (Stary) {
                out.push_back(
                    static_cast<char>(c.DlNazwy ? *c.DlNazwy : static_cast<int>(c.Nazwa.size())));
                std::string nazwa = c.Nazwa;
                nazwa.resize(43, '\0');
                out += nazwa;
            } else {
                DopiszLE(out,
                         static_cast<uint32_t>(c.DlNazwy ? *c.DlNazwy
                                                         : static_cast<int>(c.Nazwa.size())),
                         2);
                out += c.Nazwa;
            }
            DopiszLE(out, static_cast<uint32_t>(c.Data));
            DopiszLE(out, static_cast<uint32_t>(c.Rozmiar ? *c.Rozmiar
                                                          : static_cast<int32_t>(c.Dane.size())));
            DopiszLE(out, static_cast<uint32_t>(c.RozmiarSpak
                                                    ? *c.RozmiarSpak
                                                    : static_cast<int32_t>(strumienie[k].size())));
        }
        for (const std::string& s : strumienie)
            out += s;
        return out;
    }
};

// Data that deflate cannot shrink much, for members bigger than one piece.
inline std::string DaneLosowe(size_t ile, uint32_t ziarno) {
    std::string out(ile, '\0');
    uint32_t x = ziarno | 1;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

// Data whose zlib stream (stored, level 0) is 65540 bytes: its deflate data fill a reader's first
// 64 KiB exactly and the Adler-32 trailer comes only with the next read, where a decompressor
// that stops at the member's size never looks. With zlSuma the trailer is wrong.
inline std::string StrumienZSumaZaPierwszymOdczytem(std::string& dane, bool zlaSuma) {
    dane = DaneLosowe(65536 - 2 - 5, 11); // zlib header, one stored block's header
    std::string strumien = ZlibSpakuj(dane, 0);
    if (zlaSuma)
        strumien.back() ^= 1;
    return strumien;
}
