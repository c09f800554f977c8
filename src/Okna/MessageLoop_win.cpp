#include "Okna/MessageLoop_win.h"

#include "Okna/Form_win.h"

void ProcessMessage(MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && Window::FromHandle(root) && IsDialogMessageW(root, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

int RunMessageLoop(Form& mainForm) {
    mainForm.Show();
    MSG msg;
    while (mainForm.Handle()) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(msg.wParam);
        if (got < 0)
            break;
        ProcessMessage(msg);
    }
    return 0;
}
