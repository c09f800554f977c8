#include "Okna/MessageLoop_win.h"

#include "Okna/Form_win.h"
#include "Okna/Window_win.h"

#include <vector>

void ProcessMessage(MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN))
        if (Window* w = Window::FromHandle(root); w && w->PreviewKeyDown(msg.wParam))
            return;
    // Before the dialog manager, which knows only the accelerators of buttons.
    if (root && msg.message == WM_SYSCHAR)
        if (Window* w = Window::FromHandle(root); w && w->PreviewMnemonic(msg.wParam))
            return;
    if (root && Window::FromHandle(root) && IsDialogMessageW(root, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

namespace {
BOOL CALLBACK CollectForm(HWND hwnd, LPARAM lp) {
    if (IsWindowVisible(hwnd))
        if (dynamic_cast<Form*>(Window::FromHandle(hwnd)))
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
    return TRUE;
}
} // namespace

void RunIdle() {
    // Handles first: idle work may close a form, and the rest must not be called on a dead one.
    std::vector<HWND> forms;
    EnumThreadWindows(GetCurrentThreadId(), CollectForm, reinterpret_cast<LPARAM>(&forms));
    for (HWND h : forms)
        if (auto* f = dynamic_cast<Form*>(Window::FromHandle(h)))
            f->Idle();
}

void AnswerSentMessages() {
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}
