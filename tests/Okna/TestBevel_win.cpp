// The bevel: an etched frame in the system's shadow and highlight colours around a group of
// controls, the form's background inside it, stretching with its anchors.
#include "Okna/Bevel_win.h"
#include "OknoTestowe_win.h"

namespace {
class BevelTest : public ShownFormTest {};
} // namespace

TEST_F(BevelTest, AnEtchedFrameThatStretchesWithTheWidth) {
    Bevel ramka;
    GraphicArgs a;
    a.Parent = &Okno;
    a.Place = {8, 37, 784, 148};
    a.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    ramka.Create(a);
    const COLORREF cien = GetSysColor(COLOR_BTNSHADOW), jasny = GetSysColor(COLOR_BTNHIGHLIGHT);
    {
        ClientPixels px(Okno.Handle());
        const Bounds b = ramka.GetBounds();
        EXPECT_EQ(px.At(b.Left + 20, b.Top), cien);
        EXPECT_EQ(px.At(b.Left + 20, b.Top + 1), jasny);
        EXPECT_EQ(px.At(b.Left, b.Top + 20), cien);
        EXPECT_EQ(px.At(b.Right() - 1, b.Top + 20), jasny);
        EXPECT_EQ(px.At(b.Left + 20, b.Bottom() - 1), jasny);
        EXPECT_EQ(px.At(b.Left + 50, b.Top + 50), Okno.BackgroundColor());
    }
    const int prawa = ramka.GetBounds().Right();
    ResizeClient(Okno, 954, 624);
    EXPECT_EQ(ramka.GetBounds().Right(), prawa + 100);
    ClientPixels px(Okno.Handle());
    EXPECT_EQ(px.At(prawa + 99, ramka.GetBounds().Top + 20), jasny);
}
