#pragma once
// A group box of radio buttons laid out in columns (filled top to bottom, left to right), of
// which one item at most is selected.
#include <functional>
#include <memory>
#include <vector>

#include "Okna/Control_win.h"

struct RadioGroupCreateArgs : ControlArgs {
    String Caption;
    std::vector<String> Items;
    int Columns = 1;
    int ItemIndex = -1;
};

class RadioGroupButton;

class RadioGroup : public Control {
public:
    RadioGroup();
    ~RadioGroup() override;

    void Create(const RadioGroupCreateArgs& args);
    int Count() const { return static_cast<int>(FButtons.size()); }
    String Item(int index) const;
    // The button of an item, for keyboard focus and for tests.
    HWND ButtonHandle(int index) const;
    // -1: none selected.
    int ItemIndex() const { return FItemIndex; }
    // Selects without raising OnClick.
    void SetItemIndex(int index);

    // The user picked an item other than the selected one (mouse or keyboard).
    std::function<void()> OnClick;

    HBRUSH OnCtlColor(HDC dc) override;
    bool ShowsParentBackground() const override { return true; }

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void Picked(int index);
    void ArrangeButtons();

    std::vector<std::unique_ptr<RadioGroupButton>> FButtons;
    int FColumns = 1;
    int FItemIndex = -1;
};
