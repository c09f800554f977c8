#pragma once
// A control without a window of its own (a shape, later a bevel or an image): its parent paints
// it as part of its background, beneath the windowed children, in the order of creation.
#include <windows.h>

#include "JXFunkcje/Tekst.h"
#include "Okna/Anchors_win.h"
#include "Okna/Bounds_win.h"
#include "Okna/Window_win.h"

struct GraphicArgs {
    Window* Parent = nullptr;
    Bounds Place; // as at 96 DPI; what the window reports later is in the screen's pixels
    unsigned Anchors = AnchorDefault;
    bool Visible = true;
};

class GraphicControl : public WindowChild {
public:
    virtual ~GraphicControl();
    GraphicControl(const GraphicControl&) = delete;
    GraphicControl& operator=(const GraphicControl&) = delete;

    Window* Parent() const { return FParent; }
    Bounds GetBounds() const { return FBounds; }
    // Also the place the anchors keep to from now on.
    void SetBounds(const Bounds& place);
    unsigned Anchors() const { return FAnchoring.Anchors; }
    void ApplyAnchors(SIZE parentClient);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);

    // The name of the control's kind, as a form's hit test asks for it.
    virtual String ClassName() const { return u"TGraphicControl"; }

    // Paints the control into dc, in its parent's client coordinates.
    virtual void Paint(HDC dc) const = 0;

protected:
    GraphicControl() = default;
    void Place(const GraphicArgs& args);
    // The control's look changed: its parent paints it again.
    void Repaint();

private:
    void ParentGone() override { FParent = nullptr; }
    void Move(const Bounds& place);

    Window* FParent = nullptr;
    Bounds FBounds;
    Anchoring FAnchoring;
    bool FVisible = true;
};
