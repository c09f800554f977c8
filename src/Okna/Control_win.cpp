/*
 * Implements the base of each child control: creating and subclassing its window, passing its
 * messages to the object, keeping its place at its anchors, and taking font and background from
 * its parent. CreateControl must come first and only once, after the parent has a window; it
 * registers the control with the parent and records the place the anchors measure from.
 * RecreateWindow swaps the window under the same object. The destructor tells the observers,
 * destroys the window and then leaves the parent.
 */
#include "Okna/Control_win.h"

#include <commctrl.h>

#include <algorithm>

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"
#include "Okna/Form_win.h"
#include "Okna/OsError_win.h"

Control::~Control() {
    // Each observer may remove itself while told.
    while (!FObservers.empty()) {
        // The observer is taken off the list before it is told, so it may call RemoveObserver
        // without breaking the loop, and one added meanwhile is still told.
        ControlObserver* o = FObservers.back();
        FObservers.pop_back();
        o->ControlDestroyed(*this);
    }
    if (FHandle)
        DestroyWindow(FHandle);
    if (FParent)
        FParent->RemoveChild(this);
}

void Control::AddObserver(ControlObserver* observer) {
    // Adding an observer a second time changes nothing, so it is told once.
    if (std::find(FObservers.begin(), FObservers.end(), observer) == FObservers.end())
        FObservers.push_back(observer);
}

void Control::RemoveObserver(ControlObserver* observer) {
    FObservers.erase(std::remove(FObservers.begin(), FObservers.end(), observer), FObservers.end());
}

void Control::CreateControl(const ControlArgs& args, const wchar_t* className, DWORD style,
                            DWORD exStyle, const String& text) {
    // A control that already has a window throws, and so does one without a parent or whose parent
    // has no window yet.
    if (FHandle)
        throw JXException(u"Control created twice");
    if (!args.Parent || !args.Parent->Handle())
        throw JXException(u"Control without a parent window");
    FParent = args.Parent;
    FClassName = className;
    SetName(args.Name);
    // The id from the parent is passed as the window's control id, which WM_COMMAND carries back
    // to the parent.
    FId = FParent->NextChildId();
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (args.Visible)
        style |= WS_VISIBLE;
    if (!args.Enabled)
        style |= WS_DISABLED;
    // The place is scaled before creation; the window and the anchors both use the scaled place.
    const Bounds b = ScaleToDpi(args.Place);
    HWND hwnd = CreateWindowExW(
        exStyle, className, W(text), style, b.Left, b.Top, b.Width, b.Height, FParent->Handle(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(FId)), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        ThrowLastOSError(u"CreateWindowEx");
    Attach(hwnd);
    // The object is passed as reference data, so SubclassProc finds it for each message from here
    // on.
    SetWindowSubclass(hwnd, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
    FParent->AddChild(this);
    FAnchoring.Anchors = args.Anchors;
    // The anchors measure from the scaled place and the parent's present client size.
    FAnchoring.Rebase(b, FParent->ClientSize());
    // Without a font of its own the control is given the parent's handle, which it does not own.
    if (args.Font)
        SetFont(*args.Font);
    else
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FParent->FontHandle()), FALSE);
}

void Control::RecreateWindow(DWORD style) {
    // Without a window or a parent there is nothing to recreate.
    if (!FHandle || !FParent)
        return;
    HWND old = FHandle;
    const String text = Text();
    const Bounds place = GetBounds();
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(old, GWL_EXSTYLE));
    // Text, place, extended style, focus and the sibling above are read while the old window still
    // exists.
    const bool focused = GetFocus() == old;
    HWND before = GetWindow(old, GW_HWNDPREV);
    // The subclass is removed and the object detached before DestroyWindow, so the old window's
    // last messages do not reach the object.
    RemoveWindowSubclass(old, SubclassProc, 0);
    Detach();
    DestroyWindow(old);
    HWND hwnd = CreateWindowExW(exStyle, FClassName, W(text), style, place.Left, place.Top,
                                place.Width, place.Height, FParent->Handle(),
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(FId)),
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        ThrowLastOSError(u"CreateWindowEx");
    Attach(hwnd);
    SetWindowSubclass(hwnd, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
    // The new window goes right after the old one's previous sibling, or to the top when there was
    // none, keeping its place in the z-order.
    SetWindowPos(hwnd, before ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The new window takes the control's present font, whether its own or the parent's.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
    if (focused)
        SetFocus(hwnd);
}

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                       DWORD_PTR self) {
    // The subclass is removed on the window's last message; that message is still dispatched.
    if (msg == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, SubclassProc, id);
    return reinterpret_cast<Control*>(self)->Dispatch(msg, wp, lp);
}

LRESULT Control::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    // Only the control's own client area, and only when it has a cursor; otherwise the standard
    // handling picks the cursor.
    if (msg == WM_SETCURSOR && FCursor && LOWORD(lp) == HTCLIENT &&
        reinterpret_cast<HWND>(wp) == FHandle) {
        // A form's cursor over the whole window (an hourglass) comes first.
        auto* form = dynamic_cast<Form*>(Window::FromHandle(GetAncestor(FHandle, GA_ROOT)));
        // When the form has a cursor of its own, the message goes on to the standard handling.
        if (!form || !form->Cursor()) {
            ::SetCursor(FCursor);
            return TRUE;
        }
    }
    return Window::WndProc(msg, wp, lp);
}

LRESULT Control::DefaultProc(UINT msg, WPARAM wp, LPARAM lp) {
    return DefSubclassProc(FHandle, msg, wp, lp);
}

Bounds Control::GetBounds() const {
    // Without a window, or with a parent lacking one, the place last recorded for the anchors is
    // returned.
    if (!FHandle || !FParent || !FParent->Handle())
        return FAnchoring.Designed;
    RECT r;
    GetWindowRect(FHandle, &r);
    // The window rectangle's two corners are mapped from the screen into the parent's client area.
    MapWindowPoints(HWND_DESKTOP, FParent->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return Bounds::FromRect(r);
}

void Control::SetBounds(const Bounds& place) {
    // The place is recorded before the move, so later parent resizes keep these distances; without
    // a parent it is measured against a zero size.
    FAnchoring.Rebase(place, FParent ? FParent->ClientSize() : SIZE{0, 0});
    Move(place);
}

void Control::SetAnchors(unsigned anchors) {
    // The distances are measured afresh from where the control is now.
    FAnchoring.Anchors = anchors;
    SetBounds(GetBounds());
}

void Control::ApplyAnchors(SIZE parentClient) {
    // A control anchored only right, placed at left 200 in a parent 400 wide, moves to left 300
    // when the parent grows to 500.
    Move(FAnchoring.Apply(parentClient));
}

void Control::Move(const Bounds& place) {
    // Without a window only the recorded place changes.
    if (FHandle)
        SetWindowPos(FHandle, nullptr, place.Left, place.Top, place.Width, place.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::SetFont(const FontDesc& font) {
    OwnedFont f = CreateFontFrom(font);
    if (FHandle)
        SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(f.Get()), TRUE);
    FFont = std::move(f); // the old font only now, when the control no longer uses it
    PassFontToChildren();
}

FontDesc Control::Font() const {
    return DescribeFont(FontHandle());
}

HFONT Control::FontHandle() const {
    // Its own font first, then the parent's, then the system GUI font for a control with no
    // parent.
    if (FFont)
        return FFont.Get();
    return FParent ? FParent->FontHandle() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

COLORREF Control::BackgroundColor() const {
    // Without a parent the system button face colour is used.
    return FParent ? FParent->BackgroundColor() : GetSysColor(COLOR_BTNFACE);
}

HBRUSH Control::BackgroundBrush() const {
    return FParent ? FParent->BackgroundBrush() : GetSysColorBrush(COLOR_BTNFACE);
}

void Control::PaintBackground(HDC dc, const RECT& area) const {
    // Without a parent or a window the background brush fills the area directly.
    if (!FParent || !FHandle) {
        FillRect(dc, &area, BackgroundBrush());
        return;
    }
    // What the parent paints beneath the control, shifted to the control's client origin.
    POINT origin = {0, 0};
    // The control's client origin in parent coordinates; at (10,20) the parent paints the area
    // shifted by (10,20) with the viewport moved back by (-10,-20), so its pixels land where they
    // lie under the control.
    MapWindowPoints(FHandle, FParent->Handle(), &origin, 1);
    // The viewport origin and clip region return to the caller's state when the scope ends.
    SavedDCState saved(dc);
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
    RECT inParent = area;
    OffsetRect(&inParent, origin.x, origin.y);
    // Clipping keeps the parent from painting outside the requested area.
    IntersectClipRect(dc, inParent.left, inParent.top, inParent.right, inParent.bottom);
    FParent->PaintBackground(dc, inParent);
}

bool Control::OnCommand(WORD) {
    return false;
}

HBRUSH Control::OnCtlColor(HDC) {
    return nullptr;
}

HBRUSH Control::ParentColors(HDC dc) const {
    // The text background takes the parent's colour and the rest of the control the parent's
    // brush.
    SetBkColor(dc, BackgroundColor());
    return BackgroundBrush();
}

HBRUSH Control::SeeThrough(HDC dc) const {
    RECT client;
    GetClientRect(FHandle, &client);
    // The parent's background is painted into the control's DC first, and the transparent mode and
    // null brush leave it showing under the text.
    PaintBackground(dc, client);
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
