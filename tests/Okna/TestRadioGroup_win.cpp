/*
 * Builds a two-item, two-column radio group on the test form with item 0 selected, and records
 * every OnClick together with the index selected at that moment. The tests drive the native
 * buttons with messages and keystrokes. They check that ItemIndex, each button's check state and
 * the recorded clicks agree. Further tests check where the buttons are placed for two and for five
 * items, and that the form's colour shows through where the group paints nothing.
 */
#include <gtest/gtest.h>

#include "Okna/RadioGroup_win.h"
#include "OknoTestowe_win.h"

namespace {

class RadioGroupTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The frame is 249 wide and 33 high; the layout test checks the buttons' edges against
        // these two numbers.
        auto a = ArgsOn<RadioGroupCreateArgs>(Okno, {18, 40, 249, 33});
        a.Items = {u"Polski", u"English"};
        a.Columns = 2;
        a.ItemIndex = 0;
        Jezyk.Create(a);
        // Storing ItemIndex rather than a counter shows both how many clicks came and which
        // selection each one saw.
        Jezyk.OnClick = [this] { Clicks.push_back(Jezyk.ItemIndex()); };
    }
    // Reads the native button's own check state, so the tests can confirm it matches ItemIndex
    // instead of trusting the group's bookkeeping.
    bool Checked(int i) const {
        return SendMessageW(Jezyk.ButtonHandle(i), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    RadioGroup Jezyk;
    std::vector<int> Clicks;
};

} // namespace

TEST_F(RadioGroupTest, ClickingAnItemSelectsItAndRaisesTheClickOnce) {
    EXPECT_EQ(Jezyk.ItemIndex(), 0);
    // BM_CLICK gives the button the same press a mouse click would, and SendMessageW returns only
    // after it has been handled.
    SendMessageW(Jezyk.ButtonHandle(1), BM_CLICK, 0, 0);
    EXPECT_EQ(Jezyk.ItemIndex(), 1);
    EXPECT_TRUE(Checked(1));
    EXPECT_FALSE(Checked(0));
    EXPECT_EQ(Clicks, (std::vector<int>{1}));

    SendMessageW(Jezyk.ButtonHandle(1), BM_CLICK, 0, 0); // already selected: nothing happens
    EXPECT_EQ(Clicks, (std::vector<int>{1}));

    SendMessageW(Jezyk.ButtonHandle(0), BM_CLICK, 0, 0);
    EXPECT_EQ(Jezyk.ItemIndex(), 0);
    EXPECT_TRUE(Checked(0));
    EXPECT_FALSE(Checked(1));
    EXPECT_EQ(Clicks, (std::vector<int>{1, 0}));
}

TEST_F(RadioGroupTest, SelectingInCodeChecksTheButtonWithoutAClick) {
    Jezyk.SetItemIndex(1);
    EXPECT_EQ(Jezyk.ItemIndex(), 1);
    EXPECT_TRUE(Checked(1));
    EXPECT_FALSE(Checked(0));
    Jezyk.SetItemIndex(-1);
    EXPECT_FALSE(Checked(0));
    EXPECT_FALSE(Checked(1));
    // Any notification posted by the SetItemIndex calls would be handled here, so an empty Clicks
    // means none was raised.
    HandlePendingMessages();
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(RadioGroupTest, ArrowKeysPickTheNextItem) {
    SetFocus(Jezyk.ButtonHandle(0));
    // The keystroke is built by hand and passed through ProcessMessage, as one taken from the
    // queue would be; the focus set just before puts it on item 0.
    MSG m = {Jezyk.ButtonHandle(0), WM_KEYDOWN, VK_RIGHT, 0, 0, {0, 0}};
    ProcessMessage(m);
    HandlePendingMessages();
    EXPECT_EQ(Jezyk.ItemIndex(), 1);
    EXPECT_EQ(Clicks, (std::vector<int>{1}));
}

TEST_F(RadioGroupTest, ItemsFillColumnsTopToBottom) {
    EXPECT_EQ(Jezyk.Count(), 2);
    EXPECT_EQ(Jezyk.Item(1), u"English");
    // Two items in two columns: side by side, inside the frame.
    const Bounds p = PlaceOf(Jezyk.ButtonHandle(0)), e = PlaceOf(Jezyk.ButtonHandle(1));
    EXPECT_EQ(p.Top, e.Top);
    // The second button starts at or after the first one's right edge, so the captions cannot
    // overlap.
    EXPECT_GE(e.Left, p.Right());
    EXPECT_GT(p.Left, 0);
    EXPECT_LE(e.Right(), 249);
    EXPECT_LE(p.Bottom(), 33);

    // With five items in two columns, the expectations below put three rows in the first column (5
    // / 2 rounded up) and two in the second.
    RadioGroup cztery;
    auto a = ArgsOn<RadioGroupCreateArgs>(Okno, {300, 100, 240, 120});
    a.Items = {u"a", u"b", u"c", u"d", u"e"};
    a.Columns = 2;
    cztery.Create(a);
    // No ItemIndex was given, so nothing is selected and the index is -1.
    EXPECT_EQ(cztery.ItemIndex(), -1);
    // a b c in the first column, d e in the second, rows level.
    Bounds b[5];
    for (int i = 0; i < 5; ++i)
        b[i] = PlaceOf(cztery.ButtonHandle(i));
    EXPECT_EQ(b[0].Left, b[2].Left);
    EXPECT_LT(b[0].Top, b[1].Top);
    EXPECT_LT(b[1].Top, b[2].Top);
    EXPECT_EQ(b[3].Top, b[0].Top);
    EXPECT_EQ(b[4].Top, b[1].Top);
    EXPECT_GE(b[3].Left, b[0].Right());
}

TEST_F(ShownFormTest, RadioGroupStandsOnTheFormsColour) {
    const COLORREF kolor = 0x00E0F0FF;
    Okno.SetColor(kolor);
    RadioGroup jezyk;
    auto a = ArgsOn<RadioGroupCreateArgs>(Okno, {18, 40, 249, 60});
    a.Items = {u"Polski", u"English"};
    a.Columns = 2;
    jezyk.Create(a);
    // Pixels are read in the form's client coordinates, so the group's offset (18, 40) is added to
    // positions within the group.
    ClientPixels px(Okno.Handle());
    // Inside the frame, left of the first button: the group box paints nothing there itself.
    EXPECT_EQ(px.At(18 + 4, 40 + 30), kolor);
    // The far end of each button, past its caption.
    for (int i = 0; i < 2; ++i) {
        const Bounds b = PlaceOf(jezyk.ButtonHandle(i));
        // b is placed within the group, so 18 + b.Right() - 2 is two pixels inside the button's
        // right edge, on its vertical middle.
        EXPECT_EQ(px.At(18 + b.Right() - 2, 40 + b.Top + b.Height / 2), kolor) << i;
    }
}
