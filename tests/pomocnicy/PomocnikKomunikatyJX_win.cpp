// Another program that knows the library's registered messages by name and sends them with
// numbers of its own, as any program may:
//   PomocnikKomunikatyJX HWND [WPARAM LPARAM]
// Sends (and then posts) each of "JXM_STARTMAXMOVE", "JXM_MAXMOVE", "JXM_ENDMAXMOVE",
// "JXM_INHERITSFROM", "JXM_INHERITSFROMRESPONSE" and "CzyOknoPodpowiedzi" to the window (a
// number in decimal), by default with wParam 0x1234 and lParam 0xDEAD0000, and prints one line
// per message: "<name> <answer>", or "<name> BRAK" when the window did not answer within 5 s.
// Exit 0, or 1 when the window is gone at the end.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2)
        return 2;
    HWND okno = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(argv[1], nullptr, 10)));
    const WPARAM wp = argc > 2 ? static_cast<WPARAM>(std::wcstoull(argv[2], nullptr, 0)) : 0x1234;
    const LPARAM lp =
        argc > 3 ? static_cast<LPARAM>(std::wcstoull(argv[3], nullptr, 0)) : 0xDEAD0000;
    _setmode(_fileno(stdout), _O_BINARY);
    const char* const nazwy[] = {"JXM_STARTMAXMOVE",         "JXM_MAXMOVE",
                                 "JXM_ENDMAXMOVE",           "JXM_INHERITSFROM",
                                 "JXM_INHERITSFROMRESPONSE", "CzyOknoPodpowiedzi"};
    for (const char* nazwa : nazwy) {
        const UINT msg = RegisterWindowMessageA(nazwa);
        DWORD_PTR odpowiedz = 0;
        if (SendMessageTimeoutW(okno, msg, wp, lp, SMTO_ABORTIFHUNG, 5000, &odpowiedz))
            std::printf("%s %llu\n", nazwa, static_cast<unsigned long long>(odpowiedz));
        else
            std::printf("%s BRAK\n", nazwa);
        PostMessageW(okno, msg, wp, lp);
    }
    std::fflush(stdout);
    return IsWindow(okno) ? 0 : 1;
}
