// A COM server program that takes 6 seconds to register itself, so it outlives the installer's
// 3-second wait: PomocnikSerwerComWolny /regserver
#include "ZapisRejestracji_win.h"

int wmain() {
    return RejestrujSerwerTestowy(L"SerwerComWolny", 6000);
}
