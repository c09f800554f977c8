#pragma once
// The rules of a remembered window place: the window's offsets from the centre of its reference
// rectangle (its working window, or the screen's work area), and fitting into a monitor's work
// area.
struct TProstokatOkna {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const TProstokatOkna&) const = default;
};

// A window of this size centred on the reference rectangle, then moved by the offsets.
TProstokatOkna PolozenieWzgledem(const TProstokatOkna& p_Ref, int p_Width, int p_Height,
                                 int p_OffsetX = 0, int p_OffsetY = 0);
// The offsets that PolozenieWzgledem turns back into the window's place.
void PrzesuniecieWzgledem(const TProstokatOkna& p_Ref, const TProstokatOkna& p_Okno, int& p_OffsetX,
                          int& p_OffsetY);
// Per axis: too large becomes the area's size at its start; a start before the area moves to the
// area's start; an end beyond it moves the window back inside.
TProstokatOkna DopasujDoObszaru(const TProstokatOkna& p_Okno, const TProstokatOkna& p_Obszar);
bool LezyWObszarze(const TProstokatOkna& p_Okno, const TProstokatOkna& p_Obszar);
