/*
 * Keeps a colour and a solid brush made from it; Paint fills the rectangle of GetBounds with that
 * brush.
 */
#include "Okna/Shape_win.h"

void Shape::Create(const ShapeCreateArgs& args) {
    FColor = args.BrushColor;
    FBrush = MakeSolidBrush(FColor);
    Place(args);
}

void Shape::SetBrushColor(COLORREF color) {
    FColor = color;
    FBrush = MakeSolidBrush(color);
    Repaint();
}

void Shape::Paint(HDC dc) const {
    const RECT r = GetBounds().ToRect();
    FillRect(dc, &r, FBrush.Get());
}
