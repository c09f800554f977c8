#pragma once
// Anchors: which edges of its parent's client area a control keeps its distance to as the parent
// is resized. Left alone (or with top alone) the control stays put; right alone it follows the
// right edge; left and right it stretches with the width; likewise top and bottom. With neither
// edge of a direction the control keeps its centre where it was relative to the parent's centre.
#include <windows.h>

#include "Okna/Bounds_win.h"

enum Anchor : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
};
constexpr unsigned AnchorDefault = AnchorLeft | AnchorTop;
constexpr unsigned AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// The rule of one control: its anchors, and its place with the parent's client size at the
// moment the place was given; the distances to the edges are taken from these.
struct Anchoring {
    unsigned Anchors = AnchorDefault;
    Bounds Designed;
    SIZE DesignedParent = {0, 0};

    // A new place, measured from now on against the parent's present size.
    void Rebase(const Bounds& place, SIZE parent) {
        Designed = place;
        DesignedParent = parent;
    }
    Bounds Apply(SIZE parent) const;
};
