#pragma once
// Shared by the window tests: a form like the installer's main window, the messages waiting for
// it, places of children, pixels of what the screen shows, and a message box found from another
// thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "JXFunkcje/WinTekst_win.h"
#include "Okna/Bounds_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Form_win.h"
#include "Okna/GdiObject_win.h"
#include "Okna/MessageLoop_win.h"
#include "Pomoc.h"

inline FormCreateArgs MainWindowArgs() {
    FormCreateArgs a;
    a.Title = u"Jaxtel-Software";
    a.ClientWidth = 854;
    a.ClientHeight = 624;
    a.MinWidth = 755;
    a.MinHeight = 480;
    a.Font = FontDesc{u"Tahoma", 11, false, false};
    return a;
}

// Creation arguments of a control with its parent and place filled in.
template <class Args> Args ArgsOn(Window& parent, const Bounds& place) {
    Args a;
    a.Parent = &parent;
    a.Place = place;
    return a;
}

// Handles every message already waiting, as the message loop would.
inline void HandlePendingMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ProcessMessage(msg);
}

// A child's place in its parent's client area, from the system rather than from the object.
inline Bounds PlaceOf(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    ScreenToClient(GetParent(child), &tl);
    ScreenToClient(GetParent(child), &br);
    return Bounds{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

// Resizes a form's client area the way the user's drag does: through SetWindowPos.
inline void ResizeClient(const Form& form, int width, int height) {
    RECT w, c;
    GetWindowRect(form.Handle(), &w);
    GetClientRect(form.Handle(), &c);
    SetWindowPos(form.Handle(), nullptr, 0, 0, w.right - w.left + width - c.right,
                 w.bottom - w.top + height - c.bottom, SWP_NOMOVE | SWP_NOZORDER);
}

// The pixels of a window's client area as painted on the screen, its children included.
class ClientPixels {
public:
    explicit ClientPixels(HWND hwnd) {
        RedrawWindow(hwnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        HandlePendingMessages();
        RECT r;
        GetClientRect(hwnd, &r);
        WindowDC screen(hwnd);
        FBitmap.Reset(CreateCompatibleBitmap(screen.Get(), r.right, r.bottom));
        SelectedObject sel(FDC.Get(), FBitmap.Get());
        BitBlt(FDC.Get(), 0, 0, r.right, r.bottom, screen.Get(), 0, 0, SRCCOPY);
    }
    COLORREF At(int x, int y) const {
        SelectedObject sel(FDC.Get(), FBitmap.Get());
        return GetPixel(FDC.Get(), x, y);
    }
    // How many pixels of the area have exactly this colour.
    int Count(const Bounds& area, COLORREF color) const {
        SelectedObject sel(FDC.Get(), FBitmap.Get());
        int n = 0;
        for (int y = area.Top; y < area.Bottom(); ++y)
            for (int x = area.Left; x < area.Right(); ++x)
                n += GetPixel(FDC.Get(), x, y) == color;
        return n;
    }

private:
    MemoryDC FDC;
    OwnedBitmap FBitmap;
};

struct MessageBoxSearch {
    HWND Found = nullptr;
};

inline BOOL CALLBACK FindMessageBox(HWND h, LPARAM lp) {
    wchar_t klasa[16] = {};
    GetClassNameW(h, klasa, 16);
    if (lstrcmpW(klasa, L"#32770") == 0 && IsWindowVisible(h)) {
        reinterpret_cast<MessageBoxSearch*>(lp)->Found = h;
        return FALSE;
    }
    return TRUE;
}

// The message box that a thread shows, waited for at most about ten seconds.
inline HWND WaitForMessageBox(DWORD thread) {
    MessageBoxSearch s;
    for (int i = 0; i < 500 && !s.Found; ++i) {
        EnumThreadWindows(thread, FindMessageBox, reinterpret_cast<LPARAM>(&s));
        if (!s.Found)
            Sleep(20);
    }
    return s.Found;
}

inline String TextOf(HWND hwnd) {
    wchar_t buf[1024] = {};
    GetWindowTextW(hwnd, buf, 1024);
    return ZW(buf);
}

// A test with the installer's main window as a fresh form, not shown.
class FormTest : public testing::Test {
protected:
    void SetUp() override { Okno.Create(MainWindowArgs()); }
    Form Okno;
};

// A test that needs the window on the screen: one form shown for the whole run, brought back to
// its first size and look before each test, each test making its own controls on it. (Under
// Wine without a window manager, hiding or destroying a shown window waits two seconds for the
// manager that never answers.)
class ShownFormTest : public testing::Test {
protected:
    ShownFormTest() : Okno(SharedForm()) {}
    void SetUp() override {
        Okno.OnClose = nullptr;
        Okno.SetCursor(nullptr);
        Okno.SetColor(GetSysColor(COLOR_BTNFACE));
        ShowWindow(Okno.Handle(), SW_RESTORE);
        ResizeClient(Okno, 854, 624);
        HandlePendingMessages();
    }
    static Form& SharedForm() {
        static Form form;
        if (!form.Handle()) {
            form.Create(MainWindowArgs());
            form.Show();
        }
        return form;
    }
    Form& Okno;
};
