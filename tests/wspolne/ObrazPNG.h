#pragma once
// A picture of 24-bit RGB pixels and its PNG form, for screenshots: one IDAT chunk compressed
// with zlib, filter type 0 on every row, so any viewer opens it and a test can read it back.
#include <cstdint>
#include <string>
#include <vector>

struct TObrazRGB {
    int szerokosc = 0;
    int wysokosc = 0;
    std::vector<uint8_t> piksele; // rows top to bottom, R G B per pixel, no padding

    // 0xRRGGBB
    uint32_t Piksel(int x, int y) const {
        const uint8_t* p = &piksele[(static_cast<size_t>(y) * szerokosc + x) * 3];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
};

// The bytes of a PNG file holding the picture.
std::string KodujPNG(const TObrazRGB& obraz);
