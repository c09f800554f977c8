// A COM server program that registers itself at once: PomocnikSerwerCom /regserver
#include "ZapisRejestracji_win.h"

int wmain() {
    return RejestrujSerwerTestowy(L"SerwerCom", 0);
}
