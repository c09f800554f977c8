// Text comparison by the operating system's rules of a locale.
#include <windows.h>

#include "JXFunkcje/Tekst.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

// CompareStringW answers 1, 2 or 3 (less, equal, greater), so subtracting CSTR_EQUAL gives -1, 0
// or 1; its answer 0 means failure and is raised as EOSError with the system's code.
int PorownajTekstyWin32(StringView a, StringView b, bool ignorujWielkosc, int localeID) {
    // An empty view may carry no pointer, so the call gets this one with length 0.
    static const wchar_t pusty[1] = {0};
    const wchar_t* pa = a.empty() ? pusty : reinterpret_cast<const wchar_t*>(a.data());
    const wchar_t* pb = b.empty() ? pusty : reinterpret_cast<const wchar_t*>(b.data());
    int w = CompareStringW(static_cast<LCID>(localeID), ignorujWielkosc ? NORM_IGNORECASE : 0, pa,
                           static_cast<int>(a.size()), pb, static_cast<int>(b.size()));
    if (w == 0) {
        DWORD kod = GetLastError();
        throw EOSError(kod, OpisBleduSystemu(kod));
    }
    return w - CSTR_EQUAL;
}
