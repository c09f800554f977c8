/*
 * Checks how anchored controls move and stretch when the form's client area changes size. Each
 * case puts the same 160x49 button at 679,244 on the 854x624 client and gives where it must be
 * after growing to 1000x700. An axis anchored on both sides stretches, one anchored side keeps its
 * distance, and an axis with neither shifts by half the growth. Distances are measured from the
 * place a control was last given, and minimising the form must not disturb them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Okna/Button_win.h"
#include "Okna/Shape_win.h"
#include "OknoTestowe_win.h"

namespace {

// One anchor combination with its expected bounds. Anchors is a mask of the Anchor flags, and Name
// serves both as the caption and as the failure message.
struct AnchorCase {
    const char* Name;
    unsigned Anchors;
    Bounds After; // the control at 679,244 160x49 after the client grows by 146 x 76
};

// 854 x 624 -> 1000 x 700.
const AnchorCase kCases[] = {
    {"left top", AnchorLeft | AnchorTop, {679, 244, 160, 49}},
    {"right alone", AnchorRight, {825, 282, 160, 49}},
    {"top right", AnchorTop | AnchorRight, {825, 244, 160, 49}},
    {"left top right", AnchorLeft | AnchorTop | AnchorRight, {679, 244, 306, 49}},
    {"all four", AnchorAll, {679, 244, 306, 125}},
    {"left top bottom", AnchorLeft | AnchorTop | AnchorBottom, {679, 244, 160, 125}},
    {"right bottom", AnchorRight | AnchorBottom, {825, 320, 160, 49}},
    {"none", 0, {752, 282, 160, 49}},
};

} // namespace

TEST_F(FormTest, ControlsKeepTheirDistancesToTheAnchoredEdges) {
    std::vector<std::unique_ptr<Button>> buttons;
    for (const AnchorCase& c : kCases) {
        auto a = ArgsOn<ButtonCreateArgs>(Okno, {679, 244, 160, 49});
        a.Anchors = c.Anchors;
        a.Caption = AsciiNaTekst(c.Name);
        buttons.push_back(std::make_unique<Button>());
        buttons.back()->Create(a);
    }
    ResizeClient(Okno, 1000, 700);
    ASSERT_EQ(Okno.ClientSize().cx, 1000);
    ASSERT_EQ(Okno.ClientSize().cy, 700);
    // The growth is 146 x 76. With no anchors it is split, so 679 + 73 = 752 and 244 + 38 = 282.
    // Left plus right stretches the width to 160 + 146 = 306, and top plus bottom stretches the
    // height to 49 + 76 = 125.
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Both the native window placement and the library's own GetBounds are compared, so the
        // two must agree.
        EXPECT_EQ(PlaceOf(buttons[i]->Handle()), kCases[i].After) << kCases[i].Name;
        EXPECT_EQ(buttons[i]->GetBounds(), kCases[i].After) << kCases[i].Name;
    }

    // Back to the first size: back to the first places, whatever the steps between.
    ResizeClient(Okno, 800, 500);
    // Passing through 800 x 500 first checks that the places come back exactly, with no drift left
    // by the intermediate step.
    ResizeClient(Okno, 854, 624);
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(PlaceOf(buttons[i]->Handle()), (Bounds{679, 244, 160, 49})) << kCases[i].Name;
}

// The header, anchored left, top and right, widens from 854 to 1000. The footer touches the bottom
// edge and keeps doing so: 600 + 76 = 676.
TEST_F(FormTest, ShapesFollowTheirAnchorsToo) {
    Shape naglowek, stopka;
    auto a = ArgsOn<ShapeCreateArgs>(Okno, {0, 0, 854, 38});
    a.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    a.BrushColor = 0x800000;
    naglowek.Create(a);
    a.Place = {0, 600, 854, 24};
    a.Anchors = AnchorLeft | AnchorRight | AnchorBottom;
    stopka.Create(a);

    ResizeClient(Okno, 1000, 700);
    EXPECT_EQ(naglowek.GetBounds(), (Bounds{0, 0, 1000, 38}));
    EXPECT_EQ(stopka.GetBounds(), (Bounds{0, 676, 1000, 24}));
}

TEST_F(FormTest, ANewPlaceIsWhereTheAnchorsMeasureFrom) {
    Button b;
    auto a = ArgsOn<ButtonCreateArgs>(Okno, {664, 40, 182, 33});
    a.Anchors = AnchorTop | AnchorRight;
    b.Create(a);
    ResizeClient(Okno, 1000, 700);
    b.SetBounds({700, 50, 100, 30}); // 200 from the right edge now
    ResizeClient(Okno, 900, 650);
    // Shrinking to 900 x 650 keeps the new 200-pixel gap to the right edge, so the left edge is
    // 900 - 200 - 100 = 600 and the top stays 50.
    EXPECT_EQ(PlaceOf(b.Handle()), (Bounds{600, 50, 100, 30}));
}

TEST_F(ShownFormTest, AMinimisedFormLeavesItsControlsInPlace) {
    Button b;
    auto a = ArgsOn<ButtonCreateArgs>(Okno, {16, 320, 823, 290});
    a.Anchors = AnchorAll;
    b.Create(a);
    // The form is minimised and restored, and an all-anchored control must end exactly where it
    // began, not at a place worked out from the minimised size.
    ShowWindow(Okno.Handle(), SW_MINIMIZE);
    ShowWindow(Okno.Handle(), SW_RESTORE);
    EXPECT_EQ(PlaceOf(b.Handle()), (Bounds{16, 320, 823, 290}));
}
