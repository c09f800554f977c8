// Ends with the exit code it is given: PomocnikKodWyjscia N
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    return argc > 1 ? static_cast<int>(std::wcstoul(argv[1], nullptr, 10)) : 0;
}
