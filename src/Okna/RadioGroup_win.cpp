#include "Okna/RadioGroup_win.h"

#include <algorithm>
#include <functional>

#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"

// One item's button; a child of the group box, which hears its notifications.
class RadioGroupButton : public Control {
public:
    RadioGroupButton(RadioGroup& group, int index, std::function<void()> picked)
        : FGroup(group), FIndex(index), FPicked(std::move(picked)) {}

    void Create(const String& caption) {
        ControlArgs a;
        a.Parent = &FGroup;
        // The first button opens the group, so that the arrow keys move only within it.
        CreateControl(a, L"BUTTON", BS_AUTORADIOBUTTON | (FIndex == 0 ? WS_GROUP | WS_TABSTOP : 0),
                      0, caption);
    }

    bool OnCommand(WORD code) override {
        if (code != BN_CLICKED)
            return false;
        FPicked();
        return true;
    }
    HBRUSH OnCtlColor(HDC dc) override { return ParentColors(dc); }

private:
    RadioGroup& FGroup;
    int FIndex;
    std::function<void()> FPicked;
};

RadioGroup::RadioGroup() = default;
RadioGroup::~RadioGroup() {
    FButtons.clear(); // the buttons before the group box they live in
}

void RadioGroup::Create(const RadioGroupCreateArgs& args) {
    // A control parent, so that Tab and the arrow keys reach the buttons inside.
    CreateControl(args, L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT, args.Caption);
    FColumns = std::max(1, args.Columns);
    for (size_t i = 0; i < args.Items.size(); ++i) {
        const int index = static_cast<int>(i);
        FButtons.push_back(
            std::make_unique<RadioGroupButton>(*this, index, [this, index] { Picked(index); }));
        FButtons.back()->Create(args.Items[i]);
    }
    ArrangeButtons();
    SetItemIndex(args.ItemIndex);
}

String RadioGroup::Item(int index) const {
    return index >= 0 && index < Count() ? FButtons[static_cast<size_t>(index)]->Text() : String();
}

HWND RadioGroup::ButtonHandle(int index) const {
    return index >= 0 && index < Count() ? FButtons[static_cast<size_t>(index)]->Handle() : nullptr;
}

void RadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= Count())
        index = -1;
    FItemIndex = index;
    for (int i = 0; i < Count(); ++i)
        SendMessageW(ButtonHandle(i), BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioGroup::Picked(int index) {
    // A click on the selected item changes nothing and raises nothing.
    if (index == FItemIndex) {
        SetItemIndex(index);
        return;
    }
    SetItemIndex(index);
    if (OnClick)
        OnClick();
}

void RadioGroup::ArrangeButtons() {
    if (FButtons.empty() || !FHandle)
        return;
    TEXTMETRICW tm = {};
    {
        WindowDC dc(FHandle);
        SelectedObject font(dc.Get(), FontHandle());
        GetTextMetricsW(dc.Get(), &tm);
    }
    const int n = Count();
    const int perColumn = (n + FColumns - 1) / FColumns;
    const SIZE size = ClientSize();
    // Below the caption, which sits on the frame's top line.
    const int room = std::max(0, static_cast<int>(size.cy - tm.tmHeight - ScaleToDpi(5)));
    const int height = std::max(1, room / perColumn);
    const int top = tm.tmHeight + 1 + (room % perColumn) / 2;
    const int width = std::max(1, static_cast<int>(size.cx - ScaleToDpi(10)) / FColumns);
    for (int i = 0; i < n; ++i) {
        Bounds b{(i / perColumn) * width + ScaleToDpi(8), (i % perColumn) * height + top, width,
                 height};
        FButtons[static_cast<size_t>(i)]->SetBounds(b);
    }
}

// The caption's background is the parent's.
HBRUSH RadioGroup::OnCtlColor(HDC dc) {
    return ParentColors(dc);
}

LRESULT RadioGroup::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ERASEBKGND: {
        // A group box leaves its inside unpainted, and the form does not paint beneath its
        // children.
        RECT r;
        GetClientRect(FHandle, &r);
        PaintBackground(reinterpret_cast<HDC>(wp), r);
        return 1;
    }
    case WM_SIZE: {
        const LRESULT r = Control::WndProc(msg, wp, lp);
        ArrangeButtons();
        return r;
    }
    }
    return Control::WndProc(msg, wp, lp);
}
