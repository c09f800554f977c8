/*
 * Implements the neighbour-aware push button: a BN_CLICKED notification routed by the parent
 * through OnCommand reaches Click, and key presses pass KlawiszDoSasiada before the standard
 * button sees them.
 */
#include "JXKontrolki/TJXBitBtn_win.h"

#include "JXKontrolki/KlawiszNawigacji_win.h"

void TJXBitBtn::Create(const TJXBitBtnArgs& p_Args) {
    CreateControl(p_Args, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, p_Args.Caption);
}

void TJXBitBtn::ClickIfEnabled() {
    // Click itself never checks Enabled; only this wrapper does.
    if (Enabled())
        Click();
}

void TJXBitBtn::Click() {
    if (OnClick)
        OnClick(*this);
}

bool TJXBitBtn::OnCommand(WORD code) {
    // Other notifications are left unhandled, so the parent may treat them.
    if (code != BN_CLICKED)
        return false;
    Click();
    return true;
}

// The corners around the rounded face show the parent's colour.
HBRUSH TJXBitBtn::OnCtlColor(HDC dc) {
    return ParentColors(dc);
}

LRESULT TJXBitBtn::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETDLGCODE:
        // The standard button's dialog codes are adjusted by KodyNawigacji, here with false where
        // the check box passes true.
        return KodyNawigacji(Control::WndProc(msg, wp, lp), lp, false);
    case WM_KEYDOWN:
        // When KlawiszDoSasiada reports the key handled, the message ends here; otherwise the
        // standard button handles it.
        if (KlawiszDoSasiada(*this, OnKeyDown, wp, false))
            return 0;
        break;
    }
    return Control::WndProc(msg, wp, lp);
}
