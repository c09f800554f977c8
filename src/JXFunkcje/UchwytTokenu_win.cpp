/*
 * Opens the running process's token and asks whether it is elevated; a refusal along the way
 * answers a closed token or false.
 */
#include "JXFunkcje/UchwytTokenu_win.h"

TUchwytTokenu TUchwytTokenu::Procesu(DWORD p_Dostep) {
    HANDLE h = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), p_Dostep, &h))
        return TUchwytTokenu();
    return TUchwytTokenu(h);
}

bool TUchwytTokenu::CzyPodniesiony() const {
    TOKEN_ELEVATION podniesienie = {};
    DWORD dl = 0;
    return CzyOtwarty() &&
           GetTokenInformation(Uchwyt(), TokenElevation, &podniesienie, sizeof(podniesienie),
                               &dl) &&
           podniesienie.TokenIsElevated != 0;
}

// The token is closed when the temporary goes out of scope.
bool CzyProcesPodniesiony() {
    return TUchwytTokenu::Procesu().CzyPodniesiony();
}
