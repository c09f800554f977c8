#pragma once
// The system's progress bar over a range of any size: counts beyond what the control holds (a
// 32-bit number) are scaled down by a power of two, so the bar fills the same.
#include <cstdint>

#include "Okna/Control_win.h"

struct ProgressBarCreateArgs : ControlArgs {
    int64_t Max = 100;
};

class ProgressBar : public Control {
public:
    void Create(const ProgressBarCreateArgs& args);
    // The range is 0..max (max at least 0); the position goes back to 0.
    void SetMax(int64_t max);
    int64_t Max() const { return FMax; }
    // Kept within the range.
    void SetPosition(int64_t position);
    int64_t Position() const { return FPosition; }

private:
    int FShift = 0;
    int64_t FMax = 0;
    int64_t FPosition = 0;
};
