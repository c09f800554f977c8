/*
 * Works out once whether the program draws with visual styles. It also repaints, background
 * erased, every descendant of a window whose class is Button, except group boxes.
 */
#include "JXKontrolki/Kontrolki/OdswiezPrzyciski_win.h"

#include <uxtheme.h>

#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/WersjaSystemu_win.h"

namespace {
BOOL CALLBACK OdswiezJeden(HWND hwnd, LPARAM) {
    wchar_t klasa[16];
    if (GetClassNameW(hwnd, klasa, 16) && lstrcmpiW(klasa, L"Button") == 0 &&
        (GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX)
        InvalidateRect(hwnd, nullptr, TRUE);
    // Returning TRUE keeps the enumeration going to the last descendant.
    return TRUE;
}
} // namespace

bool CzyMotywyWlaczone() {
    static const bool wlaczone = [] {
        const auto w = DajWersjeSystemu();
        // Themes need Windows NT 5.1 or later; older systems answer false without loading uxtheme.
        if (!w.winNt || (w.major < 5 || (w.major == 5 && w.minor < 1)))
            return false;
        // uxtheme is no known DLL: taken from the system folder, never imported.
        const auto czyMotyw =
            FunkcjaBibliotekiSystemu<decltype(&IsAppThemed)>(L"uxtheme.dll", "IsAppThemed");
        return czyMotyw && czyMotyw();
    }();
    return wlaczone;
}

void OdswiezPrzyciski(HWND p_Okno) {
    // EnumChildWindows walks the descendants depth-first.
    EnumChildWindows(p_Okno, OdswiezJeden, 0);
}
