/*
 * Checks HourglassCursor, a guard that puts the wait cursor on a form and its child controls while
 * it lives and restores the earlier cursor when destroyed, whether by leaving scope or through an
 * exception. Guards nest, each restoring what was set before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Okna/HourglassCursor_win.h"
#include "Okna/ListBox_win.h"
#include "OknoTestowe_win.h"

namespace {

// The cursor the window sets when the mouse moves over it.
HCURSOR CursorOver(HWND hwnd) {
    // Clearing the cursor first, then sending WM_SETCURSOR as for a mouse move over the client
    // area, means GetCursor afterwards shows only what the window itself chose.
    SetCursor(nullptr);
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}

} // namespace

TEST_F(FormTest, HourglassCoversTheFormAndItsControlsAndGoesAwayOnAnException) {
    ListBox lista;
    auto a = ArgsOn<ListBoxCreateArgs>(Okno, {16, 96, 160, 128});
    lista.Create(a);
    const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_EQ(CursorOver(Okno.Handle()), arrow);

    try {
        HourglassCursor guard(Okno);
        EXPECT_EQ(Okno.Cursor(), wait);
        EXPECT_EQ(CursorOver(Okno.Handle()), wait);
        EXPECT_EQ(CursorOver(lista.Handle()), wait);
        // The throw unwinds the guard inside the try, so the checks after the catch see the cursor
        // it restored.
        throw std::runtime_error("distribution failed");
    } catch (const std::runtime_error&) {
    }
    // Null means the form sets no cursor of its own, so the default arrow shows again.
    EXPECT_EQ(Okno.Cursor(), nullptr);
    EXPECT_EQ(CursorOver(Okno.Handle()), arrow);
}

TEST_F(FormTest, NestedHourglassesRestoreInTurn) {
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    Okno.SetCursor(cross);
    {
        HourglassCursor outer(Okno);
        { HourglassCursor inner(Okno); }
        EXPECT_EQ(Okno.Cursor(), LoadCursorW(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(Okno.Cursor(), cross);
}
