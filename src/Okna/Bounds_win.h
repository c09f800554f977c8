#pragma once
// A control's place: left and top in its parent's client area, width and height in pixels.
#include <windows.h>

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    RECT ToRect() const { return RECT{Left, Top, Left + Width, Top + Height}; }
    static Bounds FromRect(const RECT& r) {
        return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
    bool operator==(const Bounds&) const = default;
};
