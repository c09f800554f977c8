#include "Okna/Dpi_win.h"

int ScreenDpi() {
    // Through the screen's device context rather than GetDpiForWindow, which Windows 7 lacks.
    HDC dc = GetDC(nullptr);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
    if (dc)
        ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

int ScaleToDpi(int px96) {
    static const int dpi = ScreenDpi();
    return MulDiv(px96, dpi, USER_DEFAULT_SCREEN_DPI);
}

Bounds ScaleToDpi(const Bounds& place96) {
    // The edges are scaled, not the sizes, so that neighbours that touch keep touching.
    const int left = ScaleToDpi(place96.Left), top = ScaleToDpi(place96.Top);
    return Bounds{left, top, ScaleToDpi(place96.Right()) - left,
                  ScaleToDpi(place96.Bottom()) - top};
}
