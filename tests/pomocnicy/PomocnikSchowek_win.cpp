// Holds the clipboard open for the given number of milliseconds, as another program may.
#include <windows.h>

#include <cstdlib>

int wmain(int argc, wchar_t** argv) {
    const DWORD ms = argc > 1 ? static_cast<DWORD>(_wtoi(argv[1])) : 1000;
    // With a window of its own: a clipboard opened without one does not keep out others that
    // open it without one either, under Wine.
    HWND okno =
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    for (int i = 0; i < 500 && !OpenClipboard(okno); ++i)
        Sleep(10);
    Sleep(ms);
    CloseClipboard();
    DestroyWindow(okno);
    return 0;
}
