#pragma once
// Owner of an access token, and the one thing the library asks of it: elevation.
#include "JXFunkcje/UchwytJadra_win.h"

class TUchwytTokenu : public TUchwytJadra {
public:
    TUchwytTokenu() = default;
    explicit TUchwytTokenu(HANDLE p_Uchwyt) noexcept : TUchwytJadra(p_Uchwyt, u"tokenu") {}

    // The running process's token; not open when the system refuses it.
    static TUchwytTokenu Procesu(DWORD p_Dostep = TOKEN_QUERY);
    // The token is elevated (an administrator's full rights); false when it cannot be told.
    bool CzyPodniesiony() const;
};

// The running process holds an elevated token.
bool CzyProcesPodniesiony();
