/*
 * Wraps a standard automatic check box: its state lives only in the window and is read and set
 * through button messages, and a click reaches OnClick.
 */
#include "Okna/CheckBox_win.h"

void CheckBox::Create(const CheckBoxCreateArgs& args) {
    CreateControl(args, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, args.Caption);
    // The state is set after creation because only the window holds it.
    SetChecked(args.Checked);
}

bool CheckBox::Checked() const {
    // Any state other than checked reads as false.
    return SendMessageW(FHandle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
    SendMessageW(FHandle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CheckBox::OnCommand(WORD code) {
    if (code != BN_CLICKED)
        return false;
    if (OnClick)
        OnClick();
    return true;
}

HBRUSH CheckBox::OnCtlColor(HDC dc) {
    return ParentColors(dc);
}
