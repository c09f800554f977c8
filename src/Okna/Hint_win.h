#pragma once
// A control's hint, shown as a tooltip while the mouse rests over it.
#include <windows.h>

#include "JXFunkcje/Tekst.h"

class Hint {
public:
    Hint() = default;
    ~Hint();
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    // An empty text removes the tooltip.
    void Set(HWND control, const String& text);
    const String& Text() const { return FText; }
    HWND TooltipWindow() const { return FTooltip; }

private:
    HWND FTooltip = nullptr;
    String FText;
};
