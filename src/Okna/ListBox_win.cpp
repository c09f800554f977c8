/*
 * Wraps the system list box. Create makes the window and then adds the initial items in order, and
 * each other method sends one list-box message to FHandle. Selection changes made by the user come
 * back through OnCommand as LBN_SELCHANGE and raise OnClick.
 */
#include "Okna/ListBox_win.h"

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

void ListBox::Create(const ListBoxCreateArgs& args) {
    // LBS_NOTIFY makes the box send the LBN_SELCHANGE that OnCommand listens for.
    CreateControl(args, L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                  WS_EX_CLIENTEDGE, String());
    for (const String& s : args.Items)
        AddItem(s);
}

int ListBox::AddItem(const String& text) {
    // Without LBS_SORT the item goes at the end, so the index answered equals the count before the
    // call.
    const LRESULT i = SendMessageW(FHandle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(text)));
    if (i == LB_ERR || i == LB_ERRSPACE)
        throw JXException(u"The list box has no room for another item"); // no last error is set
    return static_cast<int>(i);
}

void ListBox::Clear() {
    SendMessageW(FHandle, LB_RESETCONTENT, 0, 0);
}

int ListBox::Count() const {
    return FHandle ? static_cast<int>(SendMessageW(FHandle, LB_GETCOUNT, 0, 0)) : 0;
}

String ListBox::Item(int index) const {
    const LRESULT n = SendMessageW(FHandle, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n == LB_ERR)
        return String();
    // There is one more character for the null that LB_GETTEXT writes: a 5-character item gets 6,
    // and resize then trims back to the 5 copied.
    String s(static_cast<size_t>(n) + 1, u'\0');
    const LRESULT got = SendMessageW(FHandle, LB_GETTEXT, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(W(s)));
    s.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
    return s;
}

int ListBox::ItemIndex() const {
    const LRESULT i = SendMessageW(FHandle, LB_GETCURSEL, 0, 0);
    return i == LB_ERR ? -1 : static_cast<int>(i);
}

void ListBox::SetItemIndex(int index) {
    SendMessageW(FHandle, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool ListBox::OnCommand(WORD code) {
    if (code != LBN_SELCHANGE)
        return false;
    if (OnClick)
        OnClick();
    return true;
}
