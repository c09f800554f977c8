/*
 * Wraps the system EDIT control. Create builds it through CreateControl with a style taken from
 * the arguments and then applies the length limit. The setters and getters pass through edit
 * messages, and OnCtlColor paints the text in the stored colour. Typed characters pass through
 * WndProc, where OnKeyPress may change or zero the key and TakeChar may take it before the base
 * procedure sees it.
 */
#include "Okna/Edit_win.h"

void Edit::Create(const EditCreateArgs& args) {
    FFontColor = args.FontColor ? *args.FontColor : GetSysColor(COLOR_WINDOWTEXT);
    DWORD style = ES_AUTOHSCROLL | ES_NOHIDESEL | WS_TABSTOP;
    if (args.ReadOnly)
        style |= ES_READONLY;
    CreateControl(args, L"EDIT", style, WS_EX_CLIENTEDGE, args.Text);
    SetMaxLength(args.MaxLength);
}

void Edit::SetReadOnly(bool readOnly) {
    SendMessageW(FHandle, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

bool Edit::ReadOnly() const {
    return FHandle && (GetWindowLongPtrW(FHandle, GWL_STYLE) & ES_READONLY) != 0;
}

void Edit::SetMaxLength(int maxLength) {
    // A negative limit is stored as 0, which EM_SETLIMITTEXT takes as the largest limit it allows.
    FMaxLength = maxLength > 0 ? maxLength : 0;
    SendMessageW(FHandle, EM_SETLIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void Edit::SetFontColor(COLORREF color) {
    FFontColor = color;
    Invalidate();
}

int Edit::SelStart() const {
    DWORD start = 0;
    SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

void Edit::SetSelStart(int position) {
    // Start and end are the same, so the selection collapses to a caret at position.
    SendMessageW(FHandle, EM_SETSEL, static_cast<WPARAM>(position), position);
}

bool Edit::OnCommand(WORD code) {
    if (code != EN_CHANGE)
        return false;
    if (OnChange)
        OnChange();
    return true;
}

HBRUSH Edit::OnCtlColor(HDC dc) {
    if (!Enabled())
        return nullptr;
    SetTextColor(dc, FFontColor);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

LRESULT Edit::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CHAR) {
        Char key = static_cast<Char>(wp);
        if (OnKeyPress)
            OnKeyPress(key);
        // A key zeroed by OnKeyPress or taken by TakeChar never reaches the edit window; otherwise
        // the key, possibly replaced, goes on in wp.
        if (key == 0 || TakeChar(key))
            return 0;
        wp = key;
    }
    return Control::WndProc(msg, wp, lp);
}
