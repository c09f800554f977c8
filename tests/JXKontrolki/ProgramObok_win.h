#pragma once
// Another program run while this thread keeps handling the messages of its windows, which that
// program may send to, each wait bounded.
#include <windows.h>

#include <string>
#include <vector>

#include "AutomatOkna_win.h"
#include "OknoTestowe_win.h"
#include "UruchomPomocnika_win.h"

struct TWynikProgramuObok {
    DWORD Kod = STILL_ACTIVE;
    std::string Wyjscie;
};

inline TWynikProgramuObok UruchomObok(const String& p_Program, const std::vector<String>& p_Argumenty,
                                      DWORD p_LimitMs = 60000) {
    TProcesOkna proces(FolderProgramowTestow() + p_Program, p_Argumenty, true);
    const ULONGLONG koniec = GetTickCount64() + p_LimitMs;
    HANDLE h = proces.Uchwyt();
    while (proces.Dziala() && GetTickCount64() < koniec) {
        MsgWaitForMultipleObjects(1, &h, FALSE, 50, QS_ALLINPUT);
        HandlePendingMessages();
        proces.Wyjscie();
    }
    HandlePendingMessages();
    TWynikProgramuObok wynik;
    wynik.Kod = proces.KodWyjscia();
    wynik.Wyjscie = proces.Wyjscie();
    return wynik;
}

// The handle as a decimal number, for a command line.
inline String NumerOkna(HWND p_Okno) {
    return UIntToStr(reinterpret_cast<UINT_PTR>(p_Okno));
}
