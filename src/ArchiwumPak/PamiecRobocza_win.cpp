#include "ArchiwumPak/PamiecRobocza.h"

#include <windows.h>

void ZaladujStrony(void* p_Poczatek, size_t p_Ile) {
    // Locking brings every page in; they need not stay locked.
    if (p_Ile > 0 && VirtualLock(p_Poczatek, p_Ile))
        VirtualUnlock(p_Poczatek, p_Ile);
}
