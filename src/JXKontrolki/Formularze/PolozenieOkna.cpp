/*
 * Rectangle arithmetic for window placement, with no window calls. PolozenieWzgledem and
 * PrzesuniecieWzgledem are inverses for the same reference and size, so an offset saved from a
 * window's rectangle restores that rectangle exactly. DopasujDoObszaru applies DopasujOs to each
 * axis on its own, and LezyWObszarze tests full containment.
 */
#include "JXKontrolki/Formularze/PolozenieOkna.h"

namespace {

// The checks run in this order, so an oversized window is shrunk and pinned to the start rather
// than moved. With area start 0 and size 1000: size 1200 becomes 1000 at 0, start -50 size 300
// moves to 0, and start 800 size 300 moves to 700.
void DopasujOs(int& poczatek, int& rozmiar, int obszarPoczatek, int obszarRozmiar) {
    if (rozmiar > obszarRozmiar) {
        rozmiar = obszarRozmiar;
        poczatek = obszarPoczatek;
    } else if (poczatek < obszarPoczatek) {
        poczatek = obszarPoczatek;
    } else if (poczatek + rozmiar > obszarPoczatek + obszarRozmiar) {
        poczatek = obszarPoczatek + obszarRozmiar - rozmiar;
    }
}

} // namespace

TProstokatOkna PolozenieWzgledem(const TProstokatOkna& p_Ref, int p_Width, int p_Height,
                                 int p_OffsetX, int p_OffsetY) {
    // Integer division truncates toward zero: with reference width 100, a window of 51 gives (100
    // - 51) / 2 = 24 and one of 151 gives -51 / 2 = -25.
    return TProstokatOkna{p_Ref.Left + (p_Ref.Width - p_Width) / 2 + p_OffsetX,
                          p_Ref.Top + (p_Ref.Height - p_Height) / 2 + p_OffsetY, p_Width, p_Height};
}

// Example: with the reference at 100, width 800, and the window at 250, width 400, the offset is
// 250 - 100 - 200 = -50, and PolozenieWzgledem gives 100 + 200 - 50 = 250 again.
void PrzesuniecieWzgledem(const TProstokatOkna& p_Ref, const TProstokatOkna& p_Okno, int& p_OffsetX,
                          int& p_OffsetY) {
    // The exact inverse of the centring above, so that a window wider than its reference by an
    // odd number of pixels does not creep one pixel with every reopening.
    p_OffsetX = p_Okno.Left - p_Ref.Left - (p_Ref.Width - p_Okno.Width) / 2;
    p_OffsetY = p_Okno.Top - p_Ref.Top - (p_Ref.Height - p_Okno.Height) / 2;
}

TProstokatOkna DopasujDoObszaru(const TProstokatOkna& p_Okno, const TProstokatOkna& p_Obszar) {
    TProstokatOkna r = p_Okno;
    DopasujOs(r.Left, r.Width, p_Obszar.Left, p_Obszar.Width);
    DopasujOs(r.Top, r.Height, p_Obszar.Top, p_Obszar.Height);
    return r;
}

bool LezyWObszarze(const TProstokatOkna& p_Okno, const TProstokatOkna& p_Obszar) {
    // Right and Bottom are one past the last pixel, so a window touching the area's right or
    // bottom edge still lies inside.
    return p_Okno.Left >= p_Obszar.Left && p_Okno.Top >= p_Obszar.Top &&
           p_Okno.Right() <= p_Obszar.Right() && p_Okno.Bottom() <= p_Obszar.Bottom();
}
