/*
 * Backs the light lock and condition with a system SRW lock and condition variable, each stored in
 * place of a pointer field. A zeroed field is an unlocked lock and an idle condition.
 */
#include "ArchiwumPak/ZamekLekki.h"

#include <windows.h>

// Guards that in-place storage: each system object must fit exactly in the void* field.
static_assert(sizeof(SRWLOCK) == sizeof(void*) && sizeof(CONDITION_VARIABLE) == sizeof(void*));

namespace {
PSRWLOCK Srw(void*& p_Stan) {
    return reinterpret_cast<PSRWLOCK>(&p_Stan);
}
} // namespace

void TZamekLekki::lock() {
    AcquireSRWLockExclusive(Srw(FStan));
}

void TZamekLekki::unlock() {
    ReleaseSRWLockExclusive(Srw(FStan));
}

void TWarunekLekki::Czekaj(std::unique_lock<TZamekLekki>& p_Zamek) {
    // Flag 0 waits in exclusive mode, matching lock(); the lock is held again when the call
    // returns.
    SleepConditionVariableSRW(reinterpret_cast<PCONDITION_VARIABLE>(&FStan),
                              Srw(p_Zamek.mutex()->FStan), INFINITE, 0);
}

void TWarunekLekki::ObudzWszystkich() {
    WakeAllConditionVariable(reinterpret_cast<PCONDITION_VARIABLE>(&FStan));
}
