#pragma once
// A list of texts with one selected item at most.
#include <functional>
#include <vector>

#include "Okna/Control_win.h"

struct ListBoxCreateArgs : ControlArgs {
    std::vector<String> Items;
};

class ListBox : public Control {
public:
    void Create(const ListBoxCreateArgs& args);
    // Answers the new item's index.
    int AddItem(const String& text);
    void Clear();
    int Count() const;
    String Item(int index) const;
    // -1: none selected.
    int ItemIndex() const;
    // Selects without raising OnClick.
    void SetItemIndex(int index);

    // The user changed the selection, with the mouse or the keyboard.
    std::function<void()> OnClick;

    bool OnCommand(WORD code) override;
};
