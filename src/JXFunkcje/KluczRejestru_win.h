#pragma once
// Owner of an open registry key: closed at the end of the scope. The predefined roots
// (HKEY_CURRENT_USER, HKEY_USERS, ...) are never owned.
#include <windows.h>

#include "JXFunkcje/Tekst.h"

class TKluczRejestru {
public:
    TKluczRejestru() = default;
    explicit TKluczRejestru(HKEY p_Klucz) noexcept : FKlucz(p_Klucz) {}
    // Closes the key; a refusal is reported (RaportZwolnienia_win.h), never raised.
    ~TKluczRejestru();
    TKluczRejestru(TKluczRejestru&& p_Inny) noexcept;
    TKluczRejestru& operator=(TKluczRejestru&& p_Inny) noexcept;
    TKluczRejestru(const TKluczRejestru&) = delete;
    TKluczRejestru& operator=(const TKluczRejestru&) = delete;

    HKEY Klucz() const { return FKlucz; }
    bool CzyOtwarty() const { return FKlucz != nullptr; }
    // Raises EOSError with the system's description when the system refuses.
    void Close();
    HKEY Detach() noexcept;

    // RegOpenKeyExW: an empty key when the key cannot be opened with that access (the code is
    // in p_Kod when asked for).
    static TKluczRejestru Otworz(HKEY p_Korzen, const String& p_Klucz, REGSAM p_Dostep,
                                 LONG* p_Kod = nullptr);

private:
    void ZamknijCicho() noexcept;
    HKEY FKlucz = nullptr;
};
