/*
 * Checks label painting on a shown form. A transparent label over a navy bar lets the bar show
 * around its letters, while an opaque one covers it. Colour changes repaint, a cleared caption
 * leaves no old pixels, and a stretched bar stays under a stretched label. The fixture builds the
 * header bar, the transparent white caption on it, and an opaque green label below.
 */
#include <gtest/gtest.h>

#include "Okna/Label_win.h"
#include "Okna/Shape_win.h"
#include "OknoTestowe_win.h"

namespace {

// COLORREF values are 0x00BBGGRR, so 0x800000 is navy and 0x0000FF is red.
const COLORREF kNavy = 0x800000;
const COLORREF kWhite = 0xFFFFFF;
const COLORREF kGreen = 0x008000;
const COLORREF kRed = 0x0000FF;

// The main window's header: a navy bar with white text on it, and a green label below.
class LabelTest : public ShownFormTest {
protected:
    void SetUp() override {
        ShownFormTest::SetUp();
        auto s = ArgsOn<ShapeCreateArgs>(Okno, {0, 0, 854, 38});
        s.Anchors = AnchorLeft | AnchorTop | AnchorRight;
        s.BrushColor = kNavy;
        Naglowek.Create(s);

        auto l = ArgsOn<LabelCreateArgs>(Okno, {8, 0, 838, 34});
        l.Anchors = AnchorLeft | AnchorTop | AnchorRight;
        l.Caption = u" Aktualizacja programu (modułu): JX 1.0";
        l.Font = FontDesc{u"Tahoma", 27, true, true};
        l.Color = kWhite;
        // Only the header caption is transparent; the same arguments are set back to opaque for
        // the next label.
        l.Transparent = true;
        Opis.Create(l);

        l.Place = {16, 244, 400, 17};
        l.Anchors = AnchorDefault;
        l.Caption = u"Aktualizator pracuje w trybie administratora";
        l.Font = FontDesc{u"Tahoma", 13, true, false};
        l.Color = kGreen;
        l.Transparent = false;
        Tryb.Create(l);
    }
    Shape Naglowek;
    Label Opis, Tryb;
};

} // namespace

TEST_F(LabelTest, TransparentLabelShowsTheShapeAroundItsLetters) {
    ClientPixels px(Okno.Handle());
    const Bounds opis = Opis.GetBounds();
    // A pixel near the label's lower right corner, away from the letters, shows whether the bar or
    // the form's background is behind the label.
    EXPECT_EQ(px.At(opis.Right() - 2, opis.Bottom() - 2), kNavy);
    EXPECT_EQ(px.At(opis.Left + 1, 1), kNavy);
    EXPECT_GT(px.Count(opis, kWhite), 100);
    // Between the label and the form's edge, the bar itself.
    EXPECT_EQ(px.At(2, 20), kNavy);
    // (850, 36) lies right of and below the label but still inside the 38-pixel bar, and (400, 40)
    // lies below the bar.
    EXPECT_EQ(px.At(850, 36), kNavy);
    EXPECT_EQ(px.At(400, 40), Okno.BackgroundColor());
}

TEST_F(LabelTest, AnOpaqueLabelWouldHideTheShape) {
    // The same label without transparency: the case the test above tells apart.
    Opis.SetTransparent(false);
    ClientPixels px(Okno.Handle());
    const Bounds opis = Opis.GetBounds();
    // The same corner pixel now shows the form's background, because the opaque label fills its
    // own rectangle.
    EXPECT_EQ(px.At(opis.Right() - 2, opis.Bottom() - 2), Okno.BackgroundColor());
    EXPECT_GT(px.Count(opis, kWhite), 100);
}

TEST_F(LabelTest, LabelDrawsInItsColourOnTheFormsBackground) {
    ClientPixels px(Okno.Handle());
    const Bounds tryb = Tryb.GetBounds();
    EXPECT_GT(px.Count(tryb, kGreen), 50);
    EXPECT_EQ(px.At(tryb.Right() - 1, tryb.Top), Okno.BackgroundColor());
    EXPECT_TRUE(Tryb.Bold());

    Tryb.SetColor(kRed);
    ClientPixels poZmianie(Okno.Handle());
    EXPECT_GT(poZmianie.Count(tryb, kRed), 50);
    // After SetColor no green pixel may remain, so the whole label was repainted.
    EXPECT_EQ(poZmianie.Count(tryb, kGreen), 0);
}

TEST_F(LabelTest, NewCaptionOfATransparentLabelLeavesNoTraceOfTheOld) {
    Opis.SetCaption(u"");
    // The label's own update is forced and pending messages handled before sampling.
    UpdateWindow(Opis.Handle());
    HandlePendingMessages();
    // Read without a fresh repaint of everything: what the label's own repaint left.
    WindowDC dc(Okno.Handle());
    const Bounds opis = Opis.GetBounds();
    int white = 0;
    // Every second column and row of the label's rectangle is sampled, counting any white left
    // from the old caption.
    for (int x = opis.Left; x < opis.Right(); x += 2)
        for (int y = opis.Top; y < opis.Bottom(); y += 2)
            white += GetPixel(dc.Get(), x, y) == kWhite;
    EXPECT_EQ(white, 0);
}

TEST_F(LabelTest, StretchedBarStaysUnderTheStretchedLabel) {
    ResizeClient(Okno, 1000, 700);
    ClientPixels px(Okno.Handle());
    // Both are anchored left, top and right, so the label grows by 146 to 984 and ends at 992.
    // (990, 30) is inside it and (998, 36) lies right of and below it, both on the widened bar.
    EXPECT_EQ(Opis.GetBounds().Width, 838 + 146);
    EXPECT_EQ(px.At(990, 30), kNavy);
    EXPECT_EQ(px.At(998, 36), kNavy);
}
