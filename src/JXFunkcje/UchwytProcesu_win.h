#pragma once
// Owner of a process handle, with the waits and the exit code asked of it.
#include "JXFunkcje/UchwytJadra_win.h"

class TUchwytProcesu : public TUchwytJadra {
public:
    TUchwytProcesu() = default;
    explicit TUchwytProcesu(HANDLE p_Uchwyt) noexcept : TUchwytJadra(p_Uchwyt, u"procesu") {}

    // WaitForSingleObject: WAIT_OBJECT_0 when the process has ended within p_Ms.
    DWORD Czekaj(DWORD p_Ms) const { return WaitForSingleObject(Uchwyt(), p_Ms); }
    // False when the system cannot tell it.
    bool KodWyjscia(DWORD& p_Kod) const { return GetExitCodeProcess(Uchwyt(), &p_Kod) != 0; }
};
