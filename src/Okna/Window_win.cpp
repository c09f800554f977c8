/*
 * Gives each window object its handle and routes the messages of its window. The object is stored
 * as a window property, so FromHandle can find it, and Dispatch detaches it once WM_NCDESTROY has
 * been handled. The parent's WndProc finds the child object by the handle carried in WM_COMMAND,
 * WM_CTLCOLOR*, WM_NOTIFY and WM_DRAWITEM and lets it answer first, lays out children again on
 * WM_SIZE, and passes everything else to DefaultProc. Children and windowless graphics register
 * through AddChild and AddGraphic; the graphics are drawn by PaintBackground and redrawn through
 * InvalidateBackground.
 */
#include "Okna/Window_win.h"

#include <algorithm>

#include "JXFunkcje/WinTekst_win.h"
#include "Okna/Control_win.h"
#include "Okna/GraphicControl_win.h"

namespace {

const wchar_t* const kObjectProperty = L"Okna.Window";

bool Intersect(const RECT& a, const RECT& b) {
    RECT r;
    return IntersectRect(&r, &a, &b) != 0;
}

} // namespace

Window::~Window() {
    // Children left behind (destroyed after their parent) must not call back into it.
    for (WindowChild* c : FChildren)
        c->ParentGone();
    // The windowless graphics get the same notice, since each of them is also a WindowChild.
    for (WindowChild* g : FGraphics)
        g->ParentGone();
}

Window* Window::FromHandle(HWND hwnd) {
    // A null handle gives nullptr, and so does a handle without the property: a window not made by
    // this layer, or one already past WM_NCDESTROY.
    return hwnd ? static_cast<Window*>(GetPropW(hwnd, kObjectProperty)) : nullptr;
}

void Window::Attach(HWND hwnd) {
    FHandle = hwnd;
    // The property ties the handle to this object until Detach removes it, and FromHandle relies
    // on it.
    SetPropW(hwnd, kObjectProperty, this);
}

void Window::Detach() {
    if (FHandle)
        RemovePropW(FHandle, kObjectProperty);
    FHandle = nullptr;
}

LRESULT Window::Dispatch(UINT msg, WPARAM wp, LPARAM lp) {
    // The object's own handler still runs for WM_NCDESTROY with its handle set. Only afterwards
    // are the property removed and FHandle cleared, so later look-ups find no object.
    if (msg == WM_NCDESTROY) {
        const LRESULT r = WndProc(msg, wp, lp);
        Detach();
        return r;
    }
    return WndProc(msg, wp, lp);
}

LRESULT Window::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        // lParam is the sending control's handle and the high word of wParam is the notification
        // code. Menus and accelerators send a null handle, so their messages go on to DefaultProc.
        if (Control* c = ChildFromHandle(reinterpret_cast<HWND>(lp)))
            if (c->OnCommand(HIWORD(wp)))
                return 0;
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // A null brush from the child leaves the message to DefaultProc and its default colouring.
        if (Control* c = ChildFromHandle(reinterpret_cast<HWND>(lp)))
            if (HBRUSH b = c->OnCtlColor(reinterpret_cast<HDC>(wp)))
                return reinterpret_cast<LRESULT>(b);
        break;
    case WM_NOTIFY: {
        const auto* nm = reinterpret_cast<const NMHDR*>(lp);
        LRESULT answer = 0;
        // A child that returns true has filled answer, and answer becomes the message's result.
        if (Control* c = ChildFromHandle(nm->hwndFrom))
            if (c->OnNotify(*nm, answer))
                return answer;
        break;
    }
    case WM_DRAWITEM: {
        const auto* di = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        // For a menu item hwndItem is not a child window, so no control matches and DefaultProc
        // handles it.
        if (Control* c = ChildFromHandle(di->hwndItem))
            if (c->OnDrawItem(*di))
                return TRUE;
        break;
    }
    case WM_SIZE:
        // A minimized window reports a zero client size, so layout against it is skipped. The next
        // WM_SIZE after the restore lays the children out.
        if (wp != SIZE_MINIMIZED)
            LayOutChildren();
        break;
    }
    return DefaultProc(msg, wp, lp);
}

// Searches only the windowed children, in the order they were added. Graphics have no handle, and
// a null handle matches nothing.
Control* Window::ChildFromHandle(HWND hwnd) const {
    if (!hwnd)
        return nullptr;
    for (Control* c : FChildren)
        if (c->Handle() == hwnd)
            return c;
    return nullptr;
}

// Every windowed child and graphic is placed against the new client size. Graphics are painted by
// this window, so the whole client area is then invalidated and they are drawn in their new
// places.
void Window::LayOutChildren() {
    const SIZE size = ClientSize();
    for (Control* c : FChildren)
        c->ApplyAnchors(size);
    for (GraphicControl* g : FGraphics)
        g->ApplyAnchors(size);
    if (!FGraphics.empty()) {
        RECT all = {0, 0, size.cx, size.cy};
        InvalidateBackground(all);
    }
}

void Window::SetText(const String& text) {
    if (FHandle)
        SetWindowTextW(FHandle, W(text));
}

// The buffer holds the reported length plus the terminator. Its size is then cut to the characters
// actually copied, which may be fewer than reported, and to zero when the call copies nothing.
String Window::Text() const {
    if (!FHandle)
        return String();
    const int n = GetWindowTextLengthW(FHandle);
    String s(static_cast<size_t>(n) + 1, u'\0');
    const int got = GetWindowTextW(FHandle, W(s), n + 1);
    s.resize(static_cast<size_t>(std::max(got, 0)));
    return s;
}

// Without a handle the size is 0 by 0.
SIZE Window::ClientSize() const {
    RECT r = {};
    if (FHandle)
        GetClientRect(FHandle, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void Window::SetVisible(bool visible) {
    if (FHandle)
        ShowWindow(FHandle, visible ? SW_SHOW : SW_HIDE);
}

// Only this window's own WS_VISIBLE style is read, so a child of a hidden parent still counts as
// visible.
bool Window::Visible() const {
    return FHandle && (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Window::SetEnabled(bool enabled) {
    if (FHandle)
        EnableWindow(FHandle, enabled ? TRUE : FALSE);
}

bool Window::Enabled() const {
    return FHandle && IsWindowEnabled(FHandle);
}

void Window::Focus() {
    if (FHandle)
        SetFocus(FHandle);
}

void Window::Invalidate() {
    if (FHandle)
        InvalidateRect(FHandle, nullptr, TRUE);
}

// The brush is made on first use and made again whenever BackgroundColor gives another colour. Its
// fields are mutable so that this const getter can keep it.
HBRUSH Window::BackgroundBrush() const {
    const COLORREF color = BackgroundColor();
    if (!FBrush || FBrushColor != color) {
        FBrush = MakeSolidBrush(color);
        FBrushColor = color;
    }
    return FBrush.Get();
}

// Graphics are painted in the order they were added, so a later one lies over an earlier one.
// Hidden graphics and those wholly outside area are skipped.
void Window::PaintBackground(HDC dc, const RECT& area) const {
    FillRect(dc, &area, BackgroundBrush());
    for (const GraphicControl* g : FGraphics) {
        const RECT r = g->GetBounds().ToRect();
        if (g->Visible() && Intersect(r, area))
            g->Paint(dc);
    }
}

// Invalidating this window does not reach its child windows. So each windowed child that shows
// this background and overlaps area is redrawn, together with its own children.
void Window::InvalidateBackground(const RECT& area) {
    if (!FHandle)
        return;
    InvalidateRect(FHandle, &area, TRUE);
    for (Control* c : FChildren)
        if (c->Handle() && c->ShowsParentBackground() && Intersect(c->GetBounds().ToRect(), area))
            RedrawWindow(c->Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Window::AddChild(Control* child) {
    FChildren.push_back(child);
}

// Removes every occurrence of the pointer; a pointer that is not listed is a no-op.
void Window::RemoveChild(Control* child) {
    FChildren.erase(std::remove(FChildren.begin(), FChildren.end(), child), FChildren.end());
}

void Window::AddGraphic(GraphicControl* graphic) {
    FGraphics.push_back(graphic);
}

void Window::RemoveGraphic(GraphicControl* graphic) {
    FGraphics.erase(std::remove(FGraphics.begin(), FGraphics.end(), graphic), FGraphics.end());
}

// Goes down the tree: each child that takes this window's font is sent WM_SETFONT with redraw,
// then passes the font on to its own children. A child with its own font, or without a window, is
// skipped together with its children.
void Window::PassFontToChildren() {
    for (Control* c : FChildren) {
        if (c->HasOwnFont() || !c->Handle())
            continue;
        SendMessageW(c->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
        c->PassFontToChildren();
    }
}
