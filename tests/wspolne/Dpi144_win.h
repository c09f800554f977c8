#pragma once
// Window tests on a screen of 144 DPI. A Wine process reads the screen's DPI (LogPixels of the
// prefix) as it starts, so the test program sets the value, runs its own test again in a new
// process, and puts the value back at once: the other tests keep the screen of 96 DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "Okna/DeviceContext_win.h"
#include "Okna/GdiObject_win.h"
#include "UruchomPomocnika_win.h"

inline bool NaEkranie144Dpi() {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi == 144;
}

// The prefix's LogPixels set for the life of the object, then as it was.
class UstawionyLogPixels {
public:
    explicit UstawionyLogPixels(DWORD dpi) {
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                            KEY_READ | KEY_WRITE, nullptr, &FKlucz, nullptr) != ERROR_SUCCESS) {
            FKlucz = nullptr;
            return;
        }
        DWORD byl = 0, dl = sizeof byl, typ = 0;
        if (RegQueryValueExW(FKlucz, L"LogPixels", nullptr, &typ, reinterpret_cast<BYTE*>(&byl),
                             &dl) == ERROR_SUCCESS &&
            typ == REG_DWORD)
            FPoprzedni = byl;
        RegSetValueExW(FKlucz, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                       sizeof dpi);
    }
    ~UstawionyLogPixels() {
        if (!FKlucz)
            return;
        if (FPoprzedni)
            RegSetValueExW(FKlucz, L"LogPixels", 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&*FPoprzedni), sizeof(DWORD));
        else
            RegDeleteValueW(FKlucz, L"LogPixels");
        RegCloseKey(FKlucz);
    }
    UstawionyLogPixels(const UstawionyLogPixels&) = delete;
    UstawionyLogPixels& operator=(const UstawionyLogPixels&) = delete;

private:
    HKEY FKlucz = nullptr;
    std::optional<DWORD> FPoprzedni;
};

// Runs the current test again in a process that sees a screen of 144 DPI; its failures become
// this test's.
inline void PowtorzTestPrzy144Dpi() {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filtr = std::string(t->test_suite_name()) + "." + t->name();
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    TWynikProcesu w;
    {
        UstawionyLogPixels dpi(144);
        w = UruchomIPrzechwyc(ZW(program), u"--gtest_filter=" + UTF8NaTekst(filtr));
    }
    EXPECT_EQ(w.kod, 0u) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("[  PASSED  ] 1 test"), std::string::npos) << w.wyjscie;
}

// The size of a text in a font, in the screen's pixels.
inline SIZE RozmiarTekstu(HFONT font, const String& tekst) {
    MemoryDC dc;
    SelectedObject wybrana(dc.Get(), font);
    SIZE s = {};
    GetTextExtentPoint32W(dc.Get(), W(tekst), static_cast<int>(tekst.size()), &s);
    return s;
}
