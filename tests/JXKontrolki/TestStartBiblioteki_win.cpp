// The library's start: its seven cursors from the program's resources, the clipboard format.
#include <gtest/gtest.h>

#include "JXKontrolki/Kontrolki/StartBiblioteki_win.h"
#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"

TEST(StartBiblioteki, TheSevenCursorsAreLoadedWithTheirHotSpots) {
    // The library is started before the lookups. Each row gives a cursor's number and the hot spot
    // in pixels it must carry.
    StartBibliotekiKontrolek();
    struct {
        int numer;
        DWORD x, y;
    } przypadki[] = {{crRaczka, 16, 16}, {crChwyt, 16, 16}, {crLupka, 12, 12}, {crPalec, 10, 0},
                     {crZakres, 15, 15}, {crZakaz, 15, 15}, {crUsun, 0, 0}};
    for (const auto& p : przypadki) {
        HCURSOR k = KursorBiblioteki(p.numer);
        ASSERT_NE(k, nullptr) << p.numer;
        ICONINFO ii = {};
        ASSERT_TRUE(GetIconInfo(k, &ii)) << p.numer;
        // FALSE in fIcon marks a cursor rather than an icon.
        EXPECT_FALSE(ii.fIcon);
        EXPECT_EQ(ii.xHotspot, p.x) << p.numer;
        EXPECT_EQ(ii.yHotspot, p.y) << p.numer;
        // GetIconInfo hands back bitmaps that the caller must delete, once for each cursor.
        if (ii.hbmMask)
            DeleteObject(ii.hbmMask);
        if (ii.hbmColor)
            DeleteObject(ii.hbmColor);
    }
    // Numbers outside the seven give no cursor.
    EXPECT_EQ(KursorBiblioteki(0), nullptr);
    EXPECT_EQ(KursorBiblioteki(8), nullptr);
    EXPECT_NE(CF_HTMLFormat(), 0u);
    // Registering a name again returns the same id, so this shows the library's format is the one
    // named "HTML Format".
    EXPECT_EQ(CF_HTMLFormat(), RegisterClipboardFormatW(L"HTML Format"));
}
