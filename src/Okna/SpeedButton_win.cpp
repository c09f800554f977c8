/*
 * An owner-drawn BUTTON whose mouse handling is done here rather than by the button class. A press
 * captures the mouse, moves track whether the pointer is still over the button, and a release over
 * it calls Click. Click updates the group through SetDown, which raises siblings of the same
 * group, then fires OnClick.
 */
#include "Okna/SpeedButton_win.h"

#include <windowsx.h>

#include "JXFunkcje/WinTekst_win.h"
#include "Okna/DeviceContext_win.h"

void SpeedButton::Create(const SpeedButtonArgs& args) {
    FGroupIndex = args.GroupIndex;
    FAllowAllUp = args.AllowAllUp;
    FTag = args.Tag;
    CreateControl(args, L"BUTTON", BS_OWNERDRAW, 0, args.Caption);
}

void SpeedButton::SetDown(bool down) {
    // Group 0 never stays down, so SetDown(true) on a plain button does nothing.
    if (FGroupIndex == 0)
        down = false;
    if (down == FDown)
        return;
    FDown = down;
    // Raising the others cannot come back here, since only a change to down walks the siblings.
    if (FDown && Parent())
        for (Control* c : Parent()->Children())
            if (auto* b = dynamic_cast<SpeedButton*>(c);
                b && b != this && b->FGroupIndex == FGroupIndex)
                b->SetDown(false);
    Invalidate();
}

void SpeedButton::Click() {
    if (FGroupIndex != 0) {
        if (!FDown)
            SetDown(true);
        else if (FAllowAllUp)
            SetDown(false);
    }
    if (OnClick)
        OnClick(*this);
}

bool SpeedButton::UnderMouse(LPARAM lp) const {
    RECT r;
    GetClientRect(FHandle, &r);
    const POINT p = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    return PtInRect(&r, p) != FALSE;
}

HBRUSH SpeedButton::OnCtlColor(HDC dc) {
    return ParentColors(dc);
}

bool SpeedButton::OnDrawItem(const DRAWITEMSTRUCT& di) {
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    // The button is drawn sunken while it is held under the mouse or left down.
    const bool wcisniety = FDown || FPressing;
    const bool wylaczony = (di.itemState & ODS_DISABLED) != 0;
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (wcisniety ? DFCS_PUSHED : 0));
    if (FDown) {
        // A button left down shows a lighter face, as the system's toggle buttons do.
        RECT w = r;
        InflateRect(&w, -2, -2);
        FillRect(dc, &w, GetSysColorBrush(COLOR_3DHILIGHT));
    }
    const String tekst = Caption();
    SelectedObject czcionka(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(wylaczony ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    if (wcisniety)
        OffsetRect(&r, 1, 1);
    DrawTextW(dc, W(tekst), static_cast<int>(tekst.size()), &r,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    return true;
}

LRESULT SpeedButton::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Not the button's own handling: that would take the focus.
        SetCapture(FHandle);
        FTracking = FPressing = true;
        Invalidate();
        return 0;
    case WM_MOUSEMOVE:
        // Only crossing the edge repaints: FPressing flips when the pointer goes out or comes
        // back.
        if (FTracking && UnderMouse(lp) != FPressing) {
            FPressing = !FPressing;
            Invalidate();
        }
        return 0;
    case WM_LBUTTONUP: {
        // A click needs a press that began here and a release inside; a release outside changes
        // nothing.
        const bool klik = FTracking && UnderMouse(lp);
        FTracking = FPressing = false;
        if (GetCapture() == FHandle)
            ReleaseCapture();
        Invalidate();
        if (klik && Enabled())
            Click();
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Losing the capture mid-press drops the press without a click.
        if (FTracking) {
            FTracking = FPressing = false;
            Invalidate();
        }
        break;
    case BM_CLICK:
        if (Enabled())
            Click();
        return 0;
    case WM_GETDLGCODE:
        // The dialog manager then treats it as a static control.
        return DLGC_STATIC;
    }
    return Control::WndProc(msg, wp, lp);
}
