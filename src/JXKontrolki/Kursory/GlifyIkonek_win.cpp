/*
 * Turns the letter pictures below into bitmaps for UtworzGlif. Each letter maps to an ink through
 * Atrament, and for two-image icons also to its disabled shade through Wylaczony. Both images are
 * drawn side by side into one bitmap compatible with the screen. Unknown letters and '.' both
 * become the field colour.
 */
#include "JXKontrolki/Kursory/GlifyIkonek_win.h"

#include "JXFunkcje/Tekst.h"
#include "Okna/DeviceContext_win.h"

namespace {

// '.' is the field (left out when drawn: the bottom-left pixel); the rest are inks.
const char* const kKalendarz[16] = {
    "................", "..k..k..k..k....", ".rrrrrrrrrrrrr..", ".rrkrrkrrkrrkr..",
    ".wwwwwwwwwwwwwk.", ".wkwkwkwkwkwkwk.", ".wwwwwwwwwwwwwk.", ".wkwkwkwkwkwkwk.",
    ".wwwwwwwwwwwwwk.", ".wkwkwkwrrwkwkwk", ".wwwwwwwrrwwwwk.", ".wkwkwkwkwkwkwk.",
    ".wwwwwwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................", "................"};
const char* const kZegar[15] = {
    ".....kkkkk.....", "...kkwwwwwkk...", "..kwwwwkwwwwk..", ".kwwwwwkwwwwwk.", ".kwwwwwkwwwwwk.",
    "kwwwwwwkwwwwwwk", "kwwwwwwkwwwwwwk", "kkwwwwwkkkkkwkk", "kwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwk",
    ".kwwwwwwwwwwwk.", ".kwwwwwwwwwwwk.", "..kwwwwkwwwwk..", "...kkwwwwwkk...", ".....kkkkk....."};
const char* const kKatalog[16] = {
    "................", "................", ".kkkkk..........", "kyyyyyk.........",
    "kyyyyyykkkkkkkk.", "kyyyyyyyyyyyyyk.", "kyyyyyyyyyyyyyk.", "kyykkkkkkkkkkkkk",
    "kyykyyyyyyyyyyyk", "kykyyyyyyyyyyyk.", "kykyyyyyyyyyyyk.", "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..", "kkkkkkkkkkkkkk..", "................", "................"};
const char* const kKsiazka[16] = {
    "................", "..kkkkkkkkkkk...", ".knnnnnnnnnnnk..", ".knnnnnnnnnnwk..",
    ".knnwwwwwwnnwk..", ".knnnnnnnnnnwk..", ".knnwwwwwnnnwk..", ".knnnnnnnnnnwk..",
    ".knnnnnnnnnnwk..", ".knnnnnnnnnnwk..", ".knnnnnnnnnnwk..", ".knnnnnnnnnnwk..",
    ".kkkkkkkkkkkwk..", ".kwwwwwwwwwwwk..", "..kkkkkkkkkkk...", "................"};
const char* const kLupka[16] = {
    "................", "....kkkk........", "..kkwwwwkk......", "..kwwbwwwk......",
    ".kwwbwwwwwk.....", ".kwbwwwwwwk.....", ".kwwwwwwwwk.....", ".kwwwwwwwwk.....",
    "..kwwwwwwk......", "..kkwwwwkkk.....", "....kkkk.kkk....", "..........kkk...",
    "...........kkk..", "............kkk.", ".............kk.", "................"};

// The field colour: a picture's '.' pixels, and any letter Atrament does not know, are painted in
// it.
constexpr COLORREF kPole = RGB(255, 0, 255);

COLORREF Atrament(char z) {
    switch (z) {
    case 'k':
        return RGB(0, 0, 0);
    case 'w':
        return RGB(255, 255, 255);
    case 'r':
        return RGB(200, 0, 0);
    case 'y':
        return RGB(240, 200, 40);
    case 'n':
        return RGB(0, 0, 128);
    case 'b':
        return RGB(0, 120, 215);
    default:
        return kPole;
    }
}

// The disabled image: the outline in grey, the rest left out.
COLORREF Wylaczony(char z) {
    // Example: 'k' gives mid grey, '.' gives the field, and 'w', 'r' or any other letter gives
    // light grey, so only the outline stands out.
    return z == 'k' ? RGB(128, 128, 128) : z == '.' ? kPole : RGB(192, 192, 192);
}

} // namespace

OwnedBitmap GlifZRysunku(const char* const* p_Obraz, int p_Szer, int p_Wys, int p_IleObrazow) {
    WindowDC ekran(nullptr);
    // One strip p_Szer*p_IleObrazow wide: 16x16 with two images gives a 32x16 bitmap, the disabled
    // copy starting at x = 16.
    OwnedBitmap b(CreateCompatibleBitmap(ekran.Get(), p_Szer * p_IleObrazow, p_Wys));
    MemoryDC dc;
    SelectedObject s(dc.Get(), b.Get());
    // Each of the p_Wys rows must hold at least p_Szer letters.
    for (int y = 0; y < p_Wys; ++y)
        for (int x = 0; x < p_Szer; ++x) {
            SetPixelV(dc.Get(), x, y, Atrament(p_Obraz[y][x]));
            // Only a count of exactly 2 draws the second image; any other count draws the first
            // alone, though the width still follows the count.
            if (p_IleObrazow == 2)
                SetPixelV(dc.Get(), p_Szer + x, y, Wylaczony(p_Obraz[y][x]));
        }
    return b;
}

OwnedBitmap UtworzGlif(TIkonka p_Ikonka, int& p_IleObrazow) {
    // Set before the switch, so ikBrak and any value the switch does not name report one image
    // along with an empty bitmap.
    p_IleObrazow = 1;
    switch (p_Ikonka) {
    case ikKalendarz:
        p_IleObrazow = 2;
        return GlifZRysunku(kKalendarz, 16, 16, 2);
    case ikZegar:
        // The clock is 15 by 15 and single, so it has no disabled image.
        return GlifZRysunku(kZegar, 15, 15, 1);
    case ikKatalog:
        p_IleObrazow = 2;
        return GlifZRysunku(kKatalog, 16, 16, 2);
    case ikKsiazka:
        p_IleObrazow = 2;
        return GlifZRysunku(kKsiazka, 16, 16, 2);
    case ikLupka:
        return GlifZRysunku(kLupka, 16, 16, 1);
    case ikBrak:
        break;
    }
    return OwnedBitmap();
}
