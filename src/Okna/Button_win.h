#pragma once
// A push button.
#include <functional>

#include "Okna/Control_win.h"
#include "Okna/Hint_win.h"

struct ButtonCreateArgs : ControlArgs {
    String Caption;
};

class Button : public Control {
public:
    void Create(const ButtonCreateArgs& args);
    void SetCaption(const String& caption) { SetText(caption); }
    String Caption() const { return Text(); }
    // Shown as a tooltip while the mouse rests over the button.
    void SetHint(const String& hint) { FHint.Set(FHandle, hint); }
    const String& Hint() const { return FHint.Text(); }
    HWND HintWindow() const { return FHint.TooltipWindow(); }

    std::function<void()> OnClick;

    bool OnCommand(WORD code) override;
    HBRUSH OnCtlColor(HDC dc) override;

private:
    ::Hint FHint;
};
