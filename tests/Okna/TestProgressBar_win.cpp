/*
 * Checks that the progress bar wrapper keeps a 64-bit maximum and position while the native
 * control, limited to int range, gets a scaled range, and that positions past the maximum are
 * clamped to it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Okna/ProgressBar_win.h"
#include "OknoTestowe_win.h"
// After windows.h, which it needs.
#include <commctrl.h>

TEST_F(FormTest, ProgressBarHoldsRangesBeyondTheControlsThirtyTwoBits) {
    ProgressBar pasek;
    auto a = ArgsOn<ProgressBarCreateArgs>(Okno, {679, 298, 160, 16});
    a.Max = 1000;
    pasek.Create(a);
    // PBM_GETRANGE with FALSE returns the upper limit.
    EXPECT_EQ(SendMessageW(pasek.Handle(), PBM_GETRANGE, FALSE, 0), 1000);
    pasek.SetPosition(400);
    EXPECT_EQ(SendMessageW(pasek.Handle(), PBM_GETPOS, 0, 0), 400);
    pasek.SetPosition(5000); // kept within the range
    EXPECT_EQ(pasek.Position(), 1000);
    EXPECT_EQ(SendMessageW(pasek.Handle(), PBM_GETPOS, 0, 0), 1000);

    // 6 GB: the control counts in larger steps, the bar fills the same.
    const int64_t calosc = 6LL << 30;
    pasek.SetMax(calosc);
    // SetMax resets the position to 0.
    EXPECT_EQ(pasek.Position(), 0);
    // 6 << 30 is 6442450944, more than INT_MAX, so the control gets a smaller positive range, and
    // a quarter of the position must show as a quarter of that range.
    const LRESULT zakres = SendMessageW(pasek.Handle(), PBM_GETRANGE, FALSE, 0);
    EXPECT_GT(zakres, 0);
    EXPECT_LE(zakres, INT_MAX);
    pasek.SetPosition(calosc / 4);
    EXPECT_EQ(pasek.Position(), calosc / 4);
    EXPECT_EQ(SendMessageW(pasek.Handle(), PBM_GETPOS, 0, 0), zakres / 4);
    pasek.SetPosition(calosc);
    EXPECT_EQ(SendMessageW(pasek.Handle(), PBM_GETPOS, 0, 0), zakres);
}
