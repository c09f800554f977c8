// Holds a file open without sharing, as a running program holds its own files, then says so on
// its standard output and runs for the given seconds (or until it is ended):
//   PomocnikTrzymajPlik FILE [SECONDS]
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2)
        return 2;
    HANDLE h = CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return 3;
    std::printf("trzymam %lu\n", GetCurrentProcessId());
    std::fflush(stdout);
    Sleep((argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 600) * 1000);
    CloseHandle(h);
    return 0;
}
