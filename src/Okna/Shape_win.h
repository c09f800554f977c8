#pragma once
// A filled rectangle without an outline, painted by its parent beneath the windowed controls.
#include "Okna/GdiObject_win.h"
#include "Okna/GraphicControl_win.h"

struct ShapeCreateArgs : GraphicArgs {
    COLORREF BrushColor = RGB(255, 255, 255);
};

class Shape : public GraphicControl {
public:
    void Create(const ShapeCreateArgs& args);
    void SetBrushColor(COLORREF color);
    COLORREF BrushColor() const { return FColor; }

    void Paint(HDC dc) const override;

private:
    COLORREF FColor = RGB(255, 255, 255);
    OwnedBrush FBrush;
};
