/*
 * Keeps the full 64-bit range and position in FMax and FPosition, and sends the control only those
 * values shifted right by FShift.
 */
#include "Okna/ProgressBar_win.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

void ProgressBar::Create(const ProgressBarCreateArgs& args) {
    // The class is registered by the common controls only when asked for.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_PROGRESS_CLASS};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)registered;
    CreateControl(args, PROGRESS_CLASSW, PBS_SMOOTH, 0, String());
    SetMax(args.Max);
}

void ProgressBar::SetMax(int64_t max) {
    FMax = std::max<int64_t>(max, 0);
    FShift = 0;
    // This finds the smallest shift that fits the range in an int. For example, a max of
    // 5,000,000,000 shifted by 1 is still above INT_MAX, and shifted by 2 it is 1,250,000,000, so
    // FShift is 2.
    while ((FMax >> FShift) > INT_MAX)
        ++FShift;
    FPosition = 0;
    SendMessageW(FHandle, PBM_SETRANGE32, 0, static_cast<LPARAM>(FMax >> FShift));
    SendMessageW(FHandle, PBM_SETPOS, 0, 0);
}

void ProgressBar::SetPosition(int64_t position) {
    FPosition = std::clamp<int64_t>(position, 0, FMax);
    SendMessageW(FHandle, PBM_SETPOS, static_cast<WPARAM>(FPosition >> FShift), 0);
}
