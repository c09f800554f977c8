/*
 * Checks ShowMessageBox by answering the box from a second thread, because the call blocks until a
 * button is chosen. The helper thread finds the box shown by the test's thread, records its
 * caption, text and owner and whether the owner was disabled, then posts the chosen button's
 * command.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Okna/MessageBox_win.h"
#include "OknoTestowe_win.h"

namespace {

// What the answering thread saw of the message box.
struct SeenBox {
    bool Found = false;
    String Caption;
    String Text;
    HWND Owner = nullptr;
    bool OwnerEnabled = true;
};

// Answers the message box that `thread` shows with button `answer`.
std::thread Answer(DWORD thread, int answer, HWND owner, SeenBox& seen) {
    // Everything but seen is captured by value; seen is written here and read only after join.
    return std::thread([=, &seen] {
        HWND box = WaitForMessageBox(thread);
        // If no box appears, the thread returns with Found still false, and the test's ASSERT
        // stops that case.
        if (!box)
            return;
        seen.Found = true;
        seen.Caption = TextOf(box);
        seen.Text = TextOf(GetDlgItem(box, 0xFFFF));
        seen.Owner = GetWindow(box, GW_OWNER);
        seen.OwnerEnabled = owner && IsWindowEnabled(owner);
        // The answer is posted as a button's WM_COMMAND notification, so ShowMessageBox returns
        // that id.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
    });
}

} // namespace

TEST_F(ShownFormTest, MessageBoxIsOwnedByTheFormAndAnswersTheButton) {
    struct Case {
        UINT Type;
        int Answer;
    };
    const Case cases[] = {{MB_OK, IDOK}, {MB_YESNO | MB_ICONQUESTION, IDNO}};
    const String text = u"Aktualizacja nieudana - zobacz jej przebieg.";
    for (const Case& c : cases) {
        SeenBox seen;
        // The thread starts before the box is shown and is joined after the call returns.
        std::thread t = Answer(GetCurrentThreadId(), c.Answer, Okno.Handle(), seen);
        const int got = ShowMessageBox(&Okno, text, u"Jaxtel-Software", c.Type);
        t.join();
        ASSERT_TRUE(seen.Found);
        EXPECT_EQ(got, c.Answer);
        EXPECT_EQ(seen.Caption, u"Jaxtel-Software");
        EXPECT_EQ(seen.Text, text);
        EXPECT_EQ(seen.Owner, Okno.Handle());
        EXPECT_FALSE(seen.OwnerEnabled);
        EXPECT_TRUE(Okno.Enabled());
    }
}
