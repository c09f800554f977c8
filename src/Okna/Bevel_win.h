#pragma once
// A lowered frame around a group of controls, painted by its parent beneath the windowed
// controls.
#include "Okna/GraphicControl_win.h"

class Bevel : public GraphicControl {
public:
    void Create(const GraphicArgs& args) { Place(args); }
    void Paint(HDC dc) const override;
};
