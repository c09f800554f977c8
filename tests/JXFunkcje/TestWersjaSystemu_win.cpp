/*
 * Checks DajWersjeSystemu against RtlGetVersion from ntdll, the kernel's own report of the
 * version, and expects a newer NT system with the numbers joined into VersionAll. It also checks
 * that CzyUslugiTerminalowe agrees with the terminal-services bit of the GetVersionExW suite mask
 * on repeated calls.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "JXFunkcje/WersjaSystemu_win.h"
#include "Pomoc.h"

TEST(DajWersjeSystemu, TrueVersionFromTheKernelAndTheKindOfTheSystem) {
    using TRtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    auto rtl = reinterpret_cast<TRtlGetVersion>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    ASSERT_NE(rtl, nullptr);
    OSVERSIONINFOW prawdziwa = {};
    prawdziwa.dwOSVersionInfoSize = sizeof(prawdziwa);
    // Zero is the success status.
    ASSERT_EQ(rtl(&prawdziwa), 0);

    const TOSVer w = DajWersjeSystemu();
    EXPECT_EQ(w.major, prawdziwa.dwMajorVersion);
    EXPECT_EQ(w.minor, prawdziwa.dwMinorVersion);
    EXPECT_EQ(w.build, prawdziwa.dwBuildNumber);
    // For example, 10, 0 and 19045 give "10.0.19045".
    EXPECT_EQ(w.VersionAll, UIntToStr(prawdziwa.dwMajorVersion) + u"." + UIntToStr(prawdziwa.dwMinorVersion) + u"." +
                                UIntToStr(prawdziwa.dwBuildNumber));
    EXPECT_TRUE(w.winNt);
    EXPECT_FALSE(w.win9x);
    // This expects the host to be later than XP, so the test fails on older systems.
    EXPECT_EQ(w.OsName, u"NTNEW");
    EXPECT_EQ(w.Enum, rsNTNowy);
    EXPECT_EQ(w.FullOsName, u"");
    EXPECT_TRUE(CzyNT5(w));
    // A second call must give the same string.
    EXPECT_EQ(DajWersjeSystemu().VersionAll, w.VersionAll);
}

TEST(CzyUslugiTerminalowe, AgreesWithTheSuiteMaskAndStays) {
    OSVERSIONINFOEXW vi = {};
    vi.dwOSVersionInfoSize = sizeof(vi);
    // The size field tells GetVersionExW that it was handed the extended structure through the
    // base pointer.
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&vi)));
    const bool oczekiwane = (vi.wSuiteMask & VER_SUITE_TERMINAL) != 0;
    EXPECT_EQ(CzyUslugiTerminalowe(), oczekiwane);
    // Called twice so that a changed answer on the repeated call would show.
    EXPECT_EQ(CzyUslugiTerminalowe(), oczekiwane);
}
