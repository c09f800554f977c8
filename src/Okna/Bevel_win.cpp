#include "Okna/Bevel_win.h"

// Draws an etched edge along the bevel's bounds in the DC its parent passes.
void Bevel::Paint(HDC dc) const {
    RECT r = GetBounds().ToRect();
    DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
}
