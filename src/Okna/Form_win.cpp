/*
 * Implements the top-level form. Create registers one window class, once, and ClassProc attaches
 * the Form passed as the creation parameter at WM_NCCREATE and hands every later message to its
 * Dispatch. WndProc handles painting, the smallest size, the cursor, restoring focus and closing.
 * ShowModal disables the thread's other visible, enabled windows and runs its own loop until a
 * result is set, the handle is gone or WM_QUIT arrives, then enables them again and hides the
 * form. RunMessageLoop runs the main loop and publishes its form through MainForm while it runs;
 * both loops call RunIdle whenever the queue is empty.
 */
#include "Okna/Form_win.h"

#include <utility>
#include <vector>

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "Okna/Control_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"
#include "Okna/MessageLoop_win.h"
#include "Okna/OsError_win.h"

namespace {

const wchar_t* const kFormClass = L"OknaForm";

// The windows a modal showing disables, to enable them again at its end.
struct DisabledWindows {
    // The form being shown modally, which has to stay enabled.
    HWND Except = nullptr;
    std::vector<HWND> Windows;
};

// Called by EnumThreadWindows for each top-level window of the thread. Only windows disabled here
// are recorded, so windows already hidden or disabled stay so afterwards. Returning TRUE continues
// the enumeration.
BOOL CALLBACK DisableOne(HWND hwnd, LPARAM lp) {
    auto* d = reinterpret_cast<DisabledWindows*>(lp);
    if (hwnd != d->Except && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        EnableWindow(hwnd, FALSE);
        d->Windows.push_back(hwnd);
    }
    return TRUE;
}

// Children first told, then their own children.
void TellLoaded(const Window& parent) {
    // A local copy, so a control's Loaded may change the parent's children without disturbing this
    // loop.
    const std::vector<Control*> children = parent.Children();
    for (Control* c : children) {
        c->Loaded();
        TellLoaded(*c);
    }
}

bool OfferMnemonic(const Window& parent, Char ch) {
    const std::vector<Control*> children = parent.Children();
    // Depth first: a control is asked before its own children, and the children of a hidden or
    // disabled control are never asked; the first one that takes the character ends the search.
    for (Control* c : children)
        if (c->Handle() && IsWindowVisible(c->Handle()) && IsWindowEnabled(c->Handle()) &&
            (c->OnMnemonic(ch) || OfferMnemonic(*c, ch)))
            return true;
    return false;
}

} // namespace

bool Form::PreviewMnemonic(WPARAM ch) {
    return OfferMnemonic(*this, static_cast<Char>(ch));
}

Form::~Form() {
    if (FHandle)
        DestroyWindow(FHandle);
}

LRESULT CALLBACK Form::ClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = FromHandle(hwnd);
    // WM_NCCREATE carries in lpCreateParams the this that Create passed to CreateWindowExW, and
    // the form is attached to the new handle here, before it handles any other message of its own.
    if (!w && msg == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        form->Attach(hwnd);
        w = form;
    }
    if (!w) // WM_GETMINMAXINFO comes before WM_NCCREATE
        return DefWindowProcW(hwnd, msg, wp, lp);
    return static_cast<Form*>(w)->Dispatch(msg, wp, lp);
}

void Form::Create(const FormCreateArgs& args) {
    if (FHandle)
        throw JXException(u"Form created twice");
    // Runs on the first Create only; a failed registration stays 0 and makes every later Create
    // throw as well.
    static const ATOM klasa = [] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        wc.lpfnWndProc = ClassProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        wc.lpszClassName = kFormClass;
        return RegisterClassExW(&wc);
    }();
    if (!klasa)
        ThrowLastOSError(u"RegisterClassEx");

    FFont = CreateFontFrom(args.Font);
    FColor = args.Color;
    // The minimum is scaled like the client size but stays an outer window size, as
    // WM_GETMINMAXINFO uses it.
    FMinSize = SIZE{ScaleToDpi(args.MinWidth), ScaleToDpi(args.MinHeight)};
    const int clientWidth = ScaleToDpi(args.ClientWidth),
              clientHeight = ScaleToDpi(args.ClientHeight);

    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (args.Sizeable)
        style |= WS_THICKFRAME;
    if (args.MaximizeBox)
        style |= WS_MAXIMIZEBOX;
    if (args.MinimizeBox)
        style |= WS_MINIMIZEBOX;
    const DWORD exStyle = WS_EX_CONTROLPARENT;
    SetName(args.Name);
    // AdjustWindowRectEx grows the client rectangle by the frame and caption of this style; at 144
    // DPI, for example, a 640 by 480 client becomes 960 by 720 before the frame is added.
    RECT r = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
    if (args.CentreOnScreen) {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    // The owner is the root window of args.Owner, so a control may be given as the owner.
    HWND owner = args.Owner ? GetAncestor(args.Owner->Handle(), GA_ROOT) : nullptr;
    // this goes as the creation parameter that ClassProc picks up, so the form is attached before
    // CreateWindowExW returns.
    if (!CreateWindowExW(exStyle, kFormClass, W(args.Title), style, x, y, width, height, owner,
                         nullptr, GetModuleHandleW(nullptr), this))
        ThrowLastOSError(u"CreateWindowEx");

    // The frame the system really draws may differ from what AdjustWindowRectEx reckons.
    const SIZE got = ClientSize();
    if (got.cx != clientWidth || got.cy != clientHeight) {
        RECT w;
        GetWindowRect(FHandle, &w);
        // The window grows by the shortfall: a client 4 pixels short in height makes the window 4
        // taller. A centred window also moves back by half of it so that it stays centred.
        const int dw = clientWidth - got.cx, dh = clientHeight - got.cy;
        SetWindowPos(FHandle, nullptr, w.left - (args.CentreOnScreen ? dw / 2 : 0),
                     w.top - (args.CentreOnScreen ? dh / 2 : 0), w.right - w.left + dw,
                     w.bottom - w.top + dh, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Form::Show() {
    if (FHandle && DoShow()) {
        ShowWindow(FHandle, SW_SHOW);
        UpdateWindow(FHandle);
    }
}

void Form::Hide() {
    if (FHandle)
        ShowWindow(FHandle, SW_HIDE);
}

int Form::ShowModal() {
    if (!FHandle)
        throw JXException(u"ShowModal of a form without a window");
    if (FModal)
        throw JXException(u"ShowModal of a form already shown modally");
    // Activated again once the modal showing ends.
    HWND previous = GetActiveWindow();
    DisabledWindows disabled;
    disabled.Except = FHandle;
    // Only the thread's top-level windows are enumerated, and the form itself is skipped.
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabled));

    FModal = true;
    FModalResult = 0;
    FCloseRaised = false;
    Show();
    SetForegroundWindow(FHandle);
    MSG msg;
    // Checking FHandle as well ends the loop if the window goes away during the showing.
    while (FModalResult == 0 && FHandle) {
        // RunIdle runs only when nothing is waiting, just before GetMessageW would block.
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
            RunIdle();
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW answers 0 for WM_QUIT and -1 for an error; both end the showing, but only
        // WM_QUIT is posted again.
        if (got <= 0) {
            // The thread is quitting: leave the message for the outer loop.
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ProcessMessage(msg);
    }
    FModal = false;
    // The loop ended without a result, because the handle is gone or the thread is quitting, and
    // this counts as cancel.
    if (FModalResult == 0)
        FModalResult = IDCANCEL;
    // A close through WM_CLOSE has already raised OnClose; otherwise, as when SetModalResult ended
    // the showing, it is raised here, so each showing raises it once.
    if (!FCloseRaised)
        RaiseClose();

    // Enabled again before hiding, so that the system can activate one of them.
    for (HWND h : disabled.Windows)
        if (IsWindow(h))
            EnableWindow(h, TRUE);
    Hide();
    // Activation goes back to the window that was active before the showing, if that window still
    // exists.
    if (previous && IsWindow(previous))
        SetActiveWindow(previous);
    return FModalResult;
}

void Form::SetModalResult(int result) {
    FModalResult = result;
    // Wakes the modal loop, which may be waiting in GetMessage while a sent message set this.
    if (FModal && FHandle)
        PostMessageW(FHandle, WM_NULL, 0, 0);
}

void Form::Close() {
    if (FHandle)
        SendMessageW(FHandle, WM_CLOSE, 0, 0);
}

void Form::RaiseClose() {
    FCloseRaised = true;
    DoClose();
    if (OnClose)
        OnClose();
}

void Form::EndLoading() {
    FLoading = false;
    // Controls are told before the form's own Loaded, so the form sees all of them done.
    TellLoaded(*this);
    Loaded();
}

void Form::SetFont(const FontDesc& font) {
    // The new font is made first, so if making it throws, the old font is still in place.
    OwnedFont f = CreateFontFrom(font);
    std::swap(FFont, f);
    PassFontToChildren();
    Invalidate();
} // the old font is deleted here, after the children stopped using it

FontDesc Form::Font() const {
    return DescribeFont(FFont.Get());
}

void Form::SetColor(COLORREF color) {
    FColor = color;
    // RDW_ALLCHILDREN repaints the children too, since they may show the parent's colour.
    if (FHandle)
        RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

COLORREF Form::BackgroundColor() const {
    // With no colour set, the system colour is looked up on each call, so it follows a change of
    // system colours.
    return FColor ? *FColor : GetSysColor(COLOR_BTNFACE);
}

void Form::SetCursor(HCURSOR cursor) {
    FCursor = cursor;
    RefreshCursor();
}

void Form::RefreshCursor() const {
    // The new cursor shows at once, without waiting for the mouse to move: the form may be busy
    // and not read its messages for a while.
    POINT pt;
    if (!FHandle || !GetCursorPos(&pt))
        return;
    HWND under = WindowFromPoint(pt);
    // The cursor is refreshed only when the pointer is over the form or one of its descendants.
    if (!under || (under != FHandle && !IsChild(FHandle, under)))
        return;
    // The hit test is asked first because WM_SETCURSOR carries it in lParam's low word; the form's
    // handler checks it for HTCLIENT.
    const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                 MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
}

LRESULT Form::DefaultProc(UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(FHandle, msg, wp, lp);
}

LRESULT Form::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETMINMAXINFO: {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lp);
        // Only a positive minimum replaces the system's track size; 0 leaves it as it is.
        if (FMinSize.cx > 0)
            mmi->ptMinTrackSize.x = FMinSize.cx;
        if (FMinSize.cy > 0)
            mmi->ptMinTrackSize.y = FMinSize.cy;
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // all of it in WM_PAINT, with the windowless controls
    case WM_PAINT: {
        PaintDC dc(FHandle);
        PaintBackground(dc.Get(), dc.Area());
        return 0;
    }
    case WM_PRINTCLIENT: {
        RECT r;
        GetClientRect(FHandle, &r);
        // wParam carries the device context to print into, and the whole client area is painted.
        PaintBackground(reinterpret_cast<HDC>(wp), r);
        return 0;
    }
    case WM_SETCURSOR:
        // Only where the hit test reports the client area; the frame and the title bar keep the
        // system's cursors.
        if (FCursor && LOWORD(lp) == HTCLIENT) {
            ::SetCursor(FCursor);
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        // Focus returns to the control that had it, as in a dialog.
        if (LOWORD(wp) == WA_INACTIVE) {
            HWND f = GetFocus();
            // Only a child of this form is remembered, so focus in another window is ignored.
            if (f && IsChild(FHandle, f))
                FLastFocus = f;
        } else if (!HIWORD(wp)) {
            // A remembered control that has been destroyed, or is no longer a child, is replaced
            // by the first tab stop.
            HWND f = FLastFocus && IsWindow(FLastFocus) && IsChild(FHandle, FLastFocus)
                         ? FLastFocus
                         : GetNextDlgTabItem(FHandle, nullptr, FALSE);
            if (f) {
                ::SetFocus(f);
                // Returning here keeps the focus just set, since the default handling of
                // WM_ACTIVATE focuses the window itself.
                return 0;
            }
        }
        break;
    case WM_CLOSE:
        // A refused close changes nothing; OnClose is raised only after CloseQuery agrees.
        if (!CloseQuery())
            return 0;
        RaiseClose();
        // A modal form is not destroyed. It ends its showing with IDCANCEL unless a result is
        // already set, and ShowModal then hides it.
        if (FModal) {
            if (FModalResult == 0)
                SetModalResult(IDCANCEL);
        } else {
            // Any other form is destroyed; for the main form this ends RunMessageLoop, whose loop
            // watches the handle.
            DestroyWindow(FHandle);
        }
        return 0;
    case WM_NCDESTROY:
        // Wakes a message loop waiting for this window to go.
        PostMessageW(nullptr, WM_NULL, 0, 0);
        break;
    }
    return Window::WndProc(msg, wp, lp);
}

namespace {
Form* gMainForm = nullptr;
} // namespace

Form* MainForm() {
    return gMainForm;
}

int RunMessageLoop(Form& mainForm) {
    // The previous main form comes back at the end, so nested calls unwind in order.
    Form* const previous = std::exchange(gMainForm, &mainForm);
    mainForm.Show();
    MSG msg;
    int result = 0;
    // Runs while the form's window exists; WM_QUIT or an error from GetMessageW also ends it.
    while (mainForm.Handle()) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
            RunIdle();
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // WM_QUIT carries the exit code in wParam, and that code is returned.
        if (got == 0) {
            result = static_cast<int>(msg.wParam);
            break;
        }
        if (got < 0)
            break;
        ProcessMessage(msg);
    }
    gMainForm = previous;
    return result;
}
