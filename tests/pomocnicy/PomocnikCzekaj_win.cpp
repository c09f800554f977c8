// Writes its process id into a file, then runs for the given seconds:
//   PomocnikCzekaj SECONDS FILE
#include <windows.h>

#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3)
        return 2;
    const std::string pid = std::to_string(GetCurrentProcessId());
    HANDLE h = CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return 3;
    DWORD zapisano = 0;
    WriteFile(h, pid.data(), static_cast<DWORD>(pid.size()), &zapisano, nullptr);
    CloseHandle(h);
    Sleep(static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10)) * 1000);
    return 0;
}
