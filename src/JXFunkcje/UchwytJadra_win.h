#pragma once
// Owner of one kernel object handle that CloseHandle closes: a file, a process, a thread, a
// token, a file mapping. Move-only, so a handle has exactly one owner however it is passed on.
// Null and INVALID_HANDLE_VALUE both mean "no handle" (the system answers either, by function).
#include <windows.h>

#include "JXFunkcje/Tekst.h"

class TUchwytJadra {
public:
    TUchwytJadra() = default;
    // p_Rodzaj names the kind of object in a report of a failed release.
    explicit TUchwytJadra(HANDLE p_Uchwyt, const Char* p_Rodzaj = u"obiektu") noexcept
        : FUchwyt(p_Uchwyt), FRodzaj(p_Rodzaj) {}
    // Closes the handle; a refusal is reported (RaportZwolnienia_win.h), never raised.
    ~TUchwytJadra();
    TUchwytJadra(TUchwytJadra&& p_Inny) noexcept;
    TUchwytJadra& operator=(TUchwytJadra&& p_Inny) noexcept;
    TUchwytJadra(const TUchwytJadra&) = delete;
    TUchwytJadra& operator=(const TUchwytJadra&) = delete;

    HANDLE Uchwyt() const { return FUchwyt; }
    bool CzyOtwarty() const { return FUchwyt != nullptr && FUchwyt != INVALID_HANDLE_VALUE; }
    // Closes the handle now; raises EOSError with the system's description when the system
    // refuses. The handle is given up either way.
    void Close();
    // Gives the handle away without closing it.
    HANDLE Detach() noexcept;

private:
    void ZamknijCicho() noexcept;
    HANDLE FUchwyt = nullptr;
    const Char* FRodzaj = u"obiektu";
};

// The text of a failed release: "Błąd zamknięcia uchwytu <kind>: <the system's description>".
String TekstBleduZwolnienia(const Char* p_Rodzaj, DWORD p_Kod);
