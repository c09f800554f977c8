/*
 * Builds a temporary popup menu from the visible Items each time Popup runs, shows it, destroys
 * it, and then runs the chosen item's OnClick. Command ids are the item's index plus one, because
 * TrackPopupMenu with TPM_RETURNCMD answers 0 when nothing was chosen.
 */
#include "Okna/PopupMenu_win.h"

#include "JXFunkcje/WinTekst_win.h"

int PopupMenu::VisibleCount() const {
    int n = 0;
    for (const MenuItem& i : Items)
        n += i.Visible;
    return n;
}

MenuItem* PopupMenu::OnlyVisibleItem() {
    MenuItem* found = nullptr;
    for (MenuItem& i : Items)
        if (i.Visible) {
            if (found)
                return nullptr;
            found = &i;
        }
    return found;
}

void PopupMenu::Popup(int x, int y) {
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return;
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Visible)
            AppendMenuW(menu, MF_STRING, i + 1, W(Items[i].Caption));
    HWND owner =
        PopupComponent && PopupComponent->Handle() ? PopupComponent->Handle() : GetActiveWindow();
    const UINT align = Alignment == paRight    ? TPM_RIGHTALIGN
                       : Alignment == paCenter ? TPM_CENTERALIGN
                                               : TPM_LEFTALIGN;
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, align | TPM_TOPALIGN | TPM_RETURNCMD | TPM_LEFTBUTTON, x, y, 0, owner, nullptr));
    DestroyMenu(menu);
    // The item's click may change the items: it runs on a copy of its handler.
    if (chosen > 0 && chosen <= Items.size())
        if (std::function<void()> click = Items[chosen - 1].OnClick)
            click();
}
