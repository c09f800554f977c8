// The maker's logo, 41 x 33 pixels, drawn transparent: "#" is ink, a blank shows the header.
#include "JXKontrolki/Formularze/LogoFirmy_win.h"

namespace {

// One string per pixel row, top to bottom. Each must hold kSzerokoscLogo characters, because
// UtworzLogo reads x from 0 to 40 in every row.
const char* const kLogo[kWysokoscLogo] = {
    " ####################################### ", "#########################################",
    "##                                     ##", "##                                     ##",
    "##                                     ##", "##                                     ##",
    "##      ############  ###         ###  ##", "##      ############  ###         ###  ##",
    "##      ############   ###       ###   ##", "##            ####     ###       ###   ##",
    "##            ####      ###     ###    ##", "##            ####       ###   ###     ##",
    "##            ####       ###   ###     ##", "##            ####        ### ###      ##",
    "##            ####        ### ###      ##", "##            ####         #####       ##",
    "##            ####          ###        ##", "##            ####          ###        ##",
    "##            ####         #####       ##", "##            ####         #####       ##",
    "##            ####        ### ###      ##", "##     ####   ####       ###   ###     ##",
    "##     ####   ####       ###   ###     ##", "##     ####   ####      ###     ###    ##",
    "##     ###########      ###     ###    ##", "##     ###########     ###       ###   ##",
    "##     ###########    ###         ###  ##", "##                                     ##",
    "##                                     ##", "##                                     ##",
    "##                                     ##", "#########################################",
    " ####################################### ",
};

} // namespace

// The bitmap is made compatible with the screen so it takes the display's colour format. It is
// selected into a memory DC only while the pixels are set. The previous object is selected back
// before DeleteDC so the bitmap is free to be selected elsewhere. Each '#' becomes p_Tusz and
// every other character p_Tlo; row 0, column 0 is a blank, so it gets the field colour.
OwnedBitmap UtworzLogo(COLORREF p_Tusz, COLORREF p_Tlo) {
    HDC ekran = GetDC(nullptr);
    OwnedBitmap b(CreateCompatibleBitmap(ekran, kSzerokoscLogo, kWysokoscLogo));
    HDC dc = CreateCompatibleDC(ekran);
    HGDIOBJ stary = SelectObject(dc, b.Get());
    for (int y = 0; y < kWysokoscLogo; ++y)
        for (int x = 0; x < kSzerokoscLogo; ++x)
            SetPixelV(dc, x, y, kLogo[y][x] == '#' ? p_Tusz : p_Tlo);
    SelectObject(dc, stary);
    DeleteDC(dc);
    ReleaseDC(nullptr, ekran);
    return b;
}

// Both pictures are built on the first call, whichever one is asked for, and live in
// function-local statics until the program ends. Both use the default field colour kTloLogo.
HBITMAP ObrazLogoFirmy(bool p_Biale) {
    static OwnedBitmap biale = UtworzLogo(RGB(255, 255, 255));
    static OwnedBitmap czarne = UtworzLogo(RGB(0, 0, 0));
    return p_Biale ? biale.Get() : czarne.Get();
}
