#pragma once
// A check box that the user ticks and unticks.
#include <functional>

#include "Okna/Control_win.h"

struct CheckBoxCreateArgs : ControlArgs {
    String Caption;
    bool Checked = false;
};

class CheckBox : public Control {
public:
    void Create(const CheckBoxCreateArgs& args);
    bool Checked() const;
    void SetChecked(bool checked);

    std::function<void()> OnClick;

    bool OnCommand(WORD code) override;
    HBRUSH OnCtlColor(HDC dc) override;
};
