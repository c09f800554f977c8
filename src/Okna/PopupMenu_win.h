#pragma once
// A popup menu: its items (caption, visibility, click), shown at a point of the screen, aligned
// to it by its left edge, right edge or centre. The chosen item's click runs once the menu closes.
#include <functional>
#include <vector>

#include "JXFunkcje/Tekst.h"
#include "Okna/Control_win.h"

enum TPopupAlignment { paLeft, paRight, paCenter };

struct MenuItem {
    String Caption;
    bool Visible = true;
    std::function<void()> OnClick;
};

class PopupMenu {
public:
    std::vector<MenuItem> Items;
    TPopupAlignment Alignment = paLeft;
    int Tag = 0;
    // The control the menu was last shown for; its window owns the menu while it is shown.
    Control* PopupComponent = nullptr;

    int VisibleCount() const;
    // The only visible item, or nullptr.
    MenuItem* OnlyVisibleItem();
    // Shows the menu at the screen point and waits until it closes.
    void Popup(int x, int y);
};
