#include "Okna/Memo_win.h"

#include "JXFunkcje/WinTekst_win.h"

void Memo::Create(const MemoCreateArgs& args) {
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | WS_HSCROLL |
                  WS_VSCROLL | WS_TABSTOP;
    if (args.ReadOnly)
        style |= ES_READONLY;
    CreateControl(args, L"EDIT", style, WS_EX_CLIENTEDGE, String());
    // Without this an edit stops taking text at 30,000 characters; a run's log is longer.
    SendMessageW(FHandle, EM_SETLIMITTEXT, 0, 0);
}

namespace {

// Wine's edit draws its caret and scroll bars at every change, tens of milliseconds of the
// window's thread under load; held back, the changes cost one repaint that comes later. An edit
// that is hidden is left alone: allowing its drawing again would show it.
class DrawingHeldBack {
public:
    explicit DrawingHeldBack(HWND edit)
        : FEdit((GetWindowLongPtrW(edit, GWL_STYLE) & WS_VISIBLE) != 0 ? edit : nullptr) {
        if (FEdit)
            SendMessageW(FEdit, WM_SETREDRAW, FALSE, 0);
    }
    ~DrawingHeldBack() {
        if (!FEdit)
            return;
        SendMessageW(FEdit, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(FEdit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
    DrawingHeldBack(const DrawingHeldBack&) = delete;
    DrawingHeldBack& operator=(const DrawingHeldBack&) = delete;

private:
    HWND FEdit;
};

} // namespace

void Memo::AddLine(const String& line) {
    AddLines({line});
}

void Memo::AddLines(const std::vector<String>& lines) {
    if (lines.empty())
        return;
    const int length = GetWindowTextLengthW(FHandle);
    String insert;
    if (length > 0) {
        // A last line without its line end gets one first.
        const LRESULT lastStart = SendMessageW(FHandle, EM_LINEINDEX,
                                               SendMessageW(FHandle, EM_GETLINECOUNT, 0, 0) - 1, 0);
        if (SendMessageW(FHandle, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) > 0)
            insert = u"\r\n";
    }
    for (const String& line : lines) {
        insert += line;
        insert += u"\r\n";
    }
    DrawingHeldBack held(FHandle);
    SendMessageW(FHandle, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageW(FHandle, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(W(insert)));
}

void Memo::Clear() {
    DrawingHeldBack held(FHandle);
    SetText(String());
}

int Memo::LineCount() const {
    if (!FHandle)
        return 0;
    int n = static_cast<int>(SendMessageW(FHandle, EM_GETLINECOUNT, 0, 0));
    const LRESULT lastStart = SendMessageW(FHandle, EM_LINEINDEX, static_cast<WPARAM>(n - 1), 0);
    if (SendMessageW(FHandle, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) == 0)
        --n;
    return n;
}

String Memo::Line(int index) const {
    if (index < 0 || index >= LineCount())
        return String();
    const LRESULT start = SendMessageW(FHandle, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
    const LRESULT n = SendMessageW(FHandle, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    // EM_GETLINE takes the buffer's size in its first word, and at least one word of room.
    String s(static_cast<size_t>(n) + 1, u'\0');
    s[0] = static_cast<Char>(n + 1);
    const LRESULT got = SendMessageW(FHandle, EM_GETLINE, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(W(s)));
    s.resize(static_cast<size_t>(got));
    return s;
}

void Memo::SetReadOnly(bool readOnly) {
    SendMessageW(FHandle, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

bool Memo::ReadOnly() const {
    return FHandle && (GetWindowLongPtrW(FHandle, GWL_STYLE) & ES_READONLY) != 0;
}

HBRUSH Memo::OnCtlColor(HDC dc) {
    if (!Enabled())
        return nullptr;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}
