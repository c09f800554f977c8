#pragma once
// A push button.
#include <functional>

#include "Okna/Control_win.h"

struct ButtonCreateArgs : ControlArgs {
    String Caption;
};

class Button : public Control {
public:
    void Create(const ButtonCreateArgs& args);
    void SetCaption(const String& caption) { SetText(caption); }
    String Caption() const { return Text(); }

    std::function<void()> OnClick;

    bool OnCommand(WORD code) override;
    HBRUSH OnCtlColor(HDC dc) override;
};
