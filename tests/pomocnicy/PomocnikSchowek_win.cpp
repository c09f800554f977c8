// Holds the clipboard open for the given number of milliseconds, as another program may:
//   PomocnikSchowek [MS]
// or leaves on it, as a careless program may, a text and a dropped-file list without their
// closing zeros, each block exactly as long as its characters:
//   PomocnikSchowek --bez-zera TEXT
#include <windows.h>

#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

HGLOBAL Blok(const void* dane, size_t dlugosc, size_t poczatek = 0) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, poczatek + dlugosc);
    auto* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p + poczatek, dane, dlugosc);
    GlobalUnlock(h);
    return h;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // With a window of its own: a clipboard opened without one does not keep out others that
    // open it without one either, under Wine.
    HWND okno =
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    for (int i = 0; i < 500 && !OpenClipboard(okno); ++i)
        Sleep(10);
    if (argc > 2 && std::wcscmp(argv[1], L"--bez-zera") == 0) {
        const size_t n = std::wcslen(argv[2]) * sizeof(wchar_t);
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, Blok(argv[2], n));
        HGLOBAL pliki = Blok(argv[2], n, sizeof(DROPFILES));
        auto* d = static_cast<DROPFILES*>(GlobalLock(pliki));
        d->pFiles = sizeof(DROPFILES);
        d->fWide = TRUE;
        GlobalUnlock(pliki);
        SetClipboardData(CF_HDROP, pliki);
    } else {
        Sleep(argc > 1 ? static_cast<DWORD>(_wtoi(argv[1])) : 1000);
    }
    CloseClipboard();
    DestroyWindow(okno);
    return 0;
}
