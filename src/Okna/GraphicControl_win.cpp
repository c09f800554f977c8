/*
 * Places a windowless control in its parent. Place registers it with the parent at bounds scaled
 * to the screen. Each move, show, hide or removal invalidates the parent's background where the
 * control lies, so the parent repaints it there.
 */
#include "Okna/GraphicControl_win.h"

#include "Okna/Dpi_win.h"

GraphicControl::~GraphicControl() {
    if (FParent) {
        Repaint();
        FParent->RemoveGraphic(this);
    }
}

void GraphicControl::Place(const GraphicArgs& args) {
    if (FParent)
        FParent->RemoveGraphic(this);
    FParent = args.Parent;
    FBounds = ScaleToDpi(args.Place);
    FVisible = args.Visible;
    FAnchoring.Anchors = args.Anchors;
    FAnchoring.Rebase(FBounds, FParent ? FParent->ClientSize() : SIZE{0, 0});
    if (FParent)
        FParent->AddGraphic(this);
    Repaint();
}

void GraphicControl::SetBounds(const Bounds& place) {
    FAnchoring.Rebase(place, FParent ? FParent->ClientSize() : SIZE{0, 0});
    Move(place);
}

void GraphicControl::ApplyAnchors(SIZE parentClient) {
    Move(FAnchoring.Apply(parentClient));
}

void GraphicControl::Move(const Bounds& place) {
    if (place == FBounds)
        return;
    // Both the old and the new area are invalidated, so no trace is left at the old place.
    Repaint();
    FBounds = place;
    Repaint();
}

void GraphicControl::SetVisible(bool visible) {
    if (visible == FVisible)
        return;
    FVisible = visible;
    Repaint();
}

void GraphicControl::Repaint() {
    if (FParent)
        FParent->InvalidateBackground(FBounds.ToRect());
}
