/*
 * Checks the list box wrapper: item storage and lookup, selection from code, and which user
 * actions raise OnClick. The fixture's OnClick appends the selected index at each click to Clicks,
 * so a test can compare the whole sequence of notifications.
 */
#include <gtest/gtest.h>

#include "Okna/ListBox_win.h"
#include "OknoTestowe_win.h"

namespace {

class ListBoxTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        auto a = ArgsOn<ListBoxCreateArgs>(Okno, {16, 96, 160, 128});
        a.Items = {u"Administrator", u"Jan Kowalski", u"Żaneta Łuczak"};
        Lista.Create(a);
        Lista.OnClick = [this] { Clicks.push_back(Lista.ItemIndex()); };
    }
    ListBox Lista;
    std::vector<int> Clicks; // the selection at each click
};

} // namespace

TEST_F(ListBoxTest, HoldsItsItemsInOrder) {
    EXPECT_EQ(Lista.Count(), 3);
    EXPECT_EQ(Lista.Item(2), u"Żaneta Łuczak");
    EXPECT_EQ(Lista.AddItem(u"Ola"), 3);
    EXPECT_EQ(Lista.Item(3), u"Ola");
    // An index past the end gives an empty string, and with nothing selected ItemIndex is -1, also
    // after Clear.
    EXPECT_EQ(Lista.Item(7), u"");
    EXPECT_EQ(Lista.ItemIndex(), -1);
    Lista.Clear();
    EXPECT_EQ(Lista.Count(), 0);
    EXPECT_EQ(Lista.ItemIndex(), -1);
}

TEST_F(ListBoxTest, SelectingInCodeRaisesNoClick) {
    Lista.SetItemIndex(2);
    EXPECT_EQ(Lista.ItemIndex(), 2);
    Lista.SetItemIndex(-1);
    EXPECT_EQ(Lista.ItemIndex(), -1);
    // Pending messages are handled before the check, so a posted notification from SetItemIndex
    // would have been counted.
    HandlePendingMessages();
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(ListBoxTest, KeyboardMovesRaiseTheClick) {
    Lista.SetItemIndex(0);
    Lista.Focus();
    // Down from item 0 selects 1 and End selects the last, 2; each key move raises its own click.
    SendMessageW(Lista.Handle(), WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(Lista.Handle(), WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(Clicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(Lista.ItemIndex(), 2);
}

TEST_F(ListBoxTest, MouseClicksRaiseTheClick) {
    RECT r;
    // The press and release go inside item 1's rectangle, 5 pixels in from its left and 2 down
    // from its top.
    SendMessageW(Lista.Handle(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM(r.left + 5, r.top + 2);
    SendMessageW(Lista.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(Lista.Handle(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(Clicks, (std::vector<int>{1}));
}

TEST_F(ListBoxTest, CanBeDisabled) {
    ListBox wylaczona;
    auto a = ArgsOn<ListBoxCreateArgs>(Okno, {196, 96, 160, 128});
    // Enabled in the create arguments disables the window at creation, and SetEnabled toggles it
    // afterwards.
    a.Enabled = false;
    wylaczona.Create(a);
    EXPECT_FALSE(IsWindowEnabled(wylaczona.Handle()));
    Lista.SetEnabled(false);
    EXPECT_FALSE(Lista.Enabled());
    Lista.SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(Lista.Handle()));
}
