/*
 * KodujPNG checks that the pixel buffer matches the size, builds the IHDR fields, prefixes every
 * row with filter byte 0, deflates all rows into one buffer and frames the signature and the IHDR,
 * IDAT and IEND chunks through DopiszCzlon, which adds each chunk's length and CRC.
 */
#include "ObrazPNG.h"

#include <stdexcept>

#include <zlib.h>

namespace {

// Big-endian, the byte order PNG uses for every integer.
void DopiszUInt32(std::string& out, uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

// Length, type, data and the CRC over type and data.
void DopiszCzlon(std::string& out, const char* typ, const std::string& dane) {
    DopiszUInt32(out, static_cast<uint32_t>(dane.size()));
    // The CRC covers type and data but not the length, so it starts here, just past the length
    // field.
    const size_t poczatek = out.size();
    out.append(typ, 4);
    out += dane;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data() + poczatek),
                            static_cast<uInt>(out.size() - poczatek));
    DopiszUInt32(out, static_cast<uint32_t>(crc));
}

} // namespace

std::string KodujPNG(const TObrazRGB& obraz) {
    // For example a 2 by 3 picture must hold exactly 2 * 3 * 3 = 18 bytes.
    if (obraz.szerokosc <= 0 || obraz.wysokosc <= 0 ||
        obraz.piksele.size() != size_t(obraz.szerokosc) * obraz.wysokosc * 3)
        throw std::invalid_argument("KodujPNG: the picture's size does not match its pixels");

    std::string ihdr;
    DopiszUInt32(ihdr, static_cast<uint32_t>(obraz.szerokosc));
    DopiszUInt32(ihdr, static_cast<uint32_t>(obraz.wysokosc));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filter 0, no interlace

    // Each row is preceded by its filter type, 0 (none).
    const size_t wiersz = size_t(obraz.szerokosc) * 3;
    std::string surowe;
    // Each row takes wiersz + 1 bytes: a 2-pixel row is 6 bytes plus its filter byte, so 3 rows
    // make 21.
    surowe.reserve((wiersz + 1) * obraz.wysokosc);
    for (int y = 0; y < obraz.wysokosc; ++y) {
        surowe.push_back('\0');
        surowe.append(reinterpret_cast<const char*>(&obraz.piksele[y * wiersz]), wiersz);
    }
    // compressBound gives the worst-case size so compress2 always has room; it then sets dlugosc
    // to the bytes actually written.
    uLongf dlugosc = compressBound(static_cast<uLong>(surowe.size()));
    std::string idat(dlugosc, '\0');
    if (compress2(reinterpret_cast<Bytef*>(idat.data()), &dlugosc,
                  reinterpret_cast<const Bytef*>(surowe.data()), static_cast<uLong>(surowe.size()),
                  Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("KodujPNG: zlib could not compress the pixels");
    idat.resize(dlugosc);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    DopiszCzlon(png, "IHDR", ihdr);
    DopiszCzlon(png, "IDAT", idat);
    // With no data the IEND chunk is 12 bytes: length 0, its type and the CRC of the type alone.
    DopiszCzlon(png, "IEND", std::string());
    return png;
}
