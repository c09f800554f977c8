/*
 * Reads the running system's version once and caches it, and checks once whether Terminal Services
 * is in the suite. UstalWersje fills the record from the extended version query. Then, when ntdll
 * exports RtlGetVersion, it overwrites the numbers with the kernel's. DajWersjeSystemu keeps only
 * a successful answer, and CzyUslugiTerminalowe uses that answer for its NT 2000-or-later gate.
 */
#include "JXFunkcje/WersjaSystemu_win.h"

#include <windows.h>

#include <mutex>

#include "JXFunkcje/WinTekst_win.h"

namespace {

using TRtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);

// False when the system answered neither version query.
bool UstalWersje(TOSVer& w) {
    OSVERSIONINFOEXW vi = {};
    vi.dwOSVersionInfoSize = sizeof(vi);
    if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&vi))) {
        // Retried with the plain structure's size, for a system that refuses the extended one.
        vi = {};
        vi.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&vi)))
            return false;
    }
    w = UstalWersjeSystemu(vi.dwMajorVersion, vi.dwMinorVersion, vi.dwBuildNumber, vi.dwPlatformId,
                           ZW(vi.szCSDVersion));

    // The extended query answers what the program's manifest allows; the kernel tells the truth.
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    FARPROC adres = ntdll ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
    if (adres) {
        auto rtlGetVersion = reinterpret_cast<TRtlGetVersion>(reinterpret_cast<void (*)()>(adres));
        OSVERSIONINFOW prawdziwa = {};
        prawdziwa.dwOSVersionInfoSize = sizeof(prawdziwa);
        if (rtlGetVersion(&prawdziwa) == 0) {
            // Only the numbers and VersionAll change here; the kind and OsName stay as the first
            // query set them. VersionAll stays empty when this call fails.
            w.major = prawdziwa.dwMajorVersion;
            w.minor = prawdziwa.dwMinorVersion;
            w.build = prawdziwa.dwBuildNumber;
            w.VersionAll =
                UIntToStr(w.major) + u"." + UIntToStr(w.minor) + u"." + UIntToStr(w.build);
        }
    }
    return true;
}

} // namespace

TOSVer DajWersjeSystemu() {
    // Only an answer is kept: a query that failed is asked again by the next call.
    static std::mutex zamek;
    static bool ustalona = false;
    static TOSVer wersja;
    std::lock_guard<std::mutex> blokada(zamek);
    if (!ustalona) {
        TOSVer w;
        if (!UstalWersje(w))
            return UstalWersjeSystemu(0, 0, 0, 0, String()); // a system of no known kind
        wersja = w;
        ustalona = true;
    }
    return wersja;
}

bool CzyUslugiTerminalowe() {
    // Checked before the lock, so below NT 2000 the suite is never asked about and nothing is
    // cached.
    if (!CzyNT5(DajWersjeSystemu()))
        return false;
    static std::mutex zamek;
    static bool ustalono = false;
    static bool odpowiedz = false;
    std::lock_guard<std::mutex> blokada(zamek);
    if (!ustalono) {
        OSVERSIONINFOEXA vi = {};
        vi.dwOSVersionInfoSize = sizeof(vi);
        vi.wSuiteMask = VER_SUITE_TERMINAL;
        DWORDLONG warunek = VerSetConditionMask(0, VER_SUITENAME, VER_AND);
        odpowiedz = VerifyVersionInfoA(&vi, VER_SUITENAME, warunek) != 0;
        ustalono = true;
    }
    return odpowiedz;
}
