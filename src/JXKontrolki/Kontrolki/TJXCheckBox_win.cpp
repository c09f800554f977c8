/*
 * Hands the check box's key messages to the neighbour navigation before CheckBox sees them. A key
 * the navigation consumes never reaches the check box.
 */
#include "JXKontrolki/Kontrolki/TJXCheckBox_win.h"

#include "JXKontrolki/Kontrolki/KlawiszNawigacji_win.h"

LRESULT TJXCheckBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETDLGCODE:
        return KodyNawigacji(CheckBox::WndProc(msg, wp, lp), lp, true);
    case WM_KEYDOWN:
        if (KlawiszDoSasiada(*this, OnKeyDown, wp, true))
            return 0;
        break;
    case WM_CHAR:
        if (wp == VK_RETURN)
            return 0; // no beep
        break;
    }
    return CheckBox::WndProc(msg, wp, lp);
}
