/*
 * Gives a control a tooltip. Set destroys any earlier tooltip window and, for a non-empty text and
 * a control, creates a new one owned by the control, with that control as its only tool.
 */
#include "Okna/Hint_win.h"

#include <commctrl.h>

#include "JXFunkcje/WinTekst_win.h"

Hint::~Hint() {
    if (FTooltip)
        DestroyWindow(FTooltip);
}

void Hint::Set(HWND control, const String& text) {
    FText = text;
    if (FTooltip) {
        DestroyWindow(FTooltip);
        FTooltip = nullptr;
    }
    if (text.empty() || !control)
        return;
    static const bool ready = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)ready;
    FTooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, control,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!FTooltip)
        return;
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    // The tool is identified by the control's own handle, and TTF_SUBCLASS lets the tooltip watch
    // the control's mouse messages without the control passing them on.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = GetParent(control);
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = const_cast<wchar_t*>(W(FText));
    SendMessageW(FTooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}
