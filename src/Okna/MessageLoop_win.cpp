#include "Okna/MessageLoop_win.h"

#include "Okna/Window_win.h"

void ProcessMessage(MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN))
        if (Window* w = Window::FromHandle(root); w && w->PreviewKeyDown(msg.wParam))
            return;
    if (root && Window::FromHandle(root) && IsDialogMessageW(root, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}
