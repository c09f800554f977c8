/*
 * Shows a message box owned by the owner's top-level window, or unowned when there is no handle.
 */
#include "Okna/MessageBox_win.h"

#include "JXFunkcje/WinTekst_win.h"

int ShowMessageBox(const Window* owner, const String& text, const String& caption, UINT type) {
    HWND hwnd = owner && owner->Handle() ? GetAncestor(owner->Handle(), GA_ROOT) : nullptr;
    return MessageBoxW(hwnd, W(text), W(caption), type);
}
