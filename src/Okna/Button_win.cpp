#include "Okna/Button_win.h"

void Button::Create(const ButtonCreateArgs& args) {
    CreateControl(args, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, args.Caption);
}

bool Button::OnCommand(WORD code) {
    if (code != BN_CLICKED)
        return false;
    if (OnClick)
        OnClick();
    return true;
}

// The corners around the rounded face show the parent's colour.
HBRUSH Button::OnCtlColor(HDC dc) {
    return ParentColors(dc);
}
