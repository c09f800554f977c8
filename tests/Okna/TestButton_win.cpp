/*
 * Checks the button wrapper: OnClick on a click, caption and font as given, caption change and
 * hiding, and that Enter passed through the form's message processing does not click an unrelated
 * first button.
 */
#include <gtest/gtest.h>

#include "Okna/Button_win.h"
#include "Okna/ListBox_win.h"
#include "OknoTestowe_win.h"

TEST_F(FormTest, ButtonRaisesItsClickAndCanBeHidden) {
    Button zmiana;
    auto a = ArgsOn<ButtonCreateArgs>(Okno, {664, 40, 182, 33});
    a.Anchors = AnchorTop | AnchorRight;
    a.Caption = u"Zmień foldery aktualizacji";
    a.Font = FontDesc{u"Tahoma", 14, false, false};
    zmiana.Create(a);
    int clicks = 0;
    zmiana.OnClick = [&] { ++clicks; };

    // BM_CLICK makes the button notify its parent as for a real click, and this must reach OnClick
    // exactly once.
    SendMessageW(zmiana.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TextOf(zmiana.Handle()), u"Zmień foldery aktualizacji");
    EXPECT_EQ(zmiana.Font().SizePx, 14);

    zmiana.SetCaption(u"Change update folders");
    EXPECT_EQ(zmiana.Caption(), u"Change update folders");
    zmiana.SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(zmiana.Handle()));
    EXPECT_FALSE(zmiana.Visible());
}

TEST_F(FormTest, EnterDoesNotClickTheFirstControl) {
    // For Enter the dialog manager sends IDOK, as if from the control of that id; the form's
    // first control must not be taken for it.
    Button pierwszy;
    auto a = ArgsOn<ButtonCreateArgs>(Okno, {10, 10, 100, 30});
    pierwszy.Create(a);
    int clicks = 0;
    pierwszy.OnClick = [&] { ++clicks; };
    ListBox lista;
    auto l = ArgsOn<ListBoxCreateArgs>(Okno, {10, 50, 100, 100});
    l.Items = {u"a", u"b"};
    lista.Create(l);
    lista.Focus();

    // The key-down is built by hand and given to ProcessMessage, as the message loop would do, so
    // the dialog-style key handling runs. Pending messages are then drained, so any command it
    // produced would already have clicked.
    MSG enter = {lista.Handle(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    ProcessMessage(enter);
    HandlePendingMessages();
    EXPECT_EQ(clicks, 0);
}
