#include "Okna/Anchors_win.h"

namespace {

// One direction: start and length for a parent length that grew (or shrank) by delta.
void Follow(bool nearEdge, bool farEdge, int delta, int& start, int& length) {
    if (nearEdge && farEdge)
        length += delta;
    else if (farEdge)
        start += delta;
    else if (!nearEdge)
        start += delta / 2;
    if (length < 0)
        length = 0;
}

} // namespace

Bounds Anchoring::Apply(SIZE parent) const {
    Bounds b = Designed;
    Follow(Anchors & AnchorLeft, Anchors & AnchorRight, parent.cx - DesignedParent.cx, b.Left,
           b.Width);
    Follow(Anchors & AnchorTop, Anchors & AnchorBottom, parent.cy - DesignedParent.cy, b.Top,
           b.Height);
    return b;
}
