// The installer's window on a screen of 144 DPI keeps its proportions and its texts fit.
#include <gtest/gtest.h>

#include <thread>

#include "../Okna/OknoTestowe_win.h"
#include "Dpi144_win.h"
#include "InstallPoprawki/Okno/OknoGlowne_win.h"
#include "InstallPoprawki/Silnik/FaktyRejestruWPamieci.h"

TEST(DpiOkna, TheInstallerWindowAt144DpiIsOneAndAHalfTimesAsLargeAndItsTextsFit) {
    // On any other screen the test hands itself to PowtorzTestPrzy144Dpi and returns, so the
    // checks below run only at 144 DPI.
    if (!NaEkranie144Dpi()) {
        PowtorzTestPrzy144Dpi();
        return;
    }
    // This test program carries no payload: the start-up says so in a message box.
    std::thread odpowiedz([watek = GetCurrentThreadId()] {
        if (HWND okno = WaitForMessageBox(watek))
            PostMessageW(okno, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    TOknoAktualizatoraJX okno(std::make_unique<TFaktyRejestruWPamieci>());
    odpowiedz.join();
    // Pending messages are handled so that the sizes read below are final.
    HandlePendingMessages();

    // Every value is the 96-DPI layout times 1.5: the users' list, at 16, 96 on the window's
    // normal screen, is expected here at 24, 144.
    EXPECT_EQ(okno.ClientSize().cx, 1281);
    EXPECT_EQ(okno.ClientSize().cy, 936);
    EXPECT_EQ(PlaceOf(okno.butAktualizuj.Handle()), (Bounds{1019, 366, 240, 74}));
    EXPECT_EQ(PlaceOf(okno.lbUserWindows.Handle()), (Bounds{24, 144, 240, 192}));
    EXPECT_EQ(PlaceOf(okno.MemKronika.Handle()), (Bounds{24, 480, 1235, 435}));
    EXPECT_EQ(DescribeFont(okno.butAktualizuj.FontHandle()).SizePx, 27);
    EXPECT_EQ(DescribeFont(okno.labNaglowekOpis.FontHandle()).SizePx, 41);

    const Control* zTekstem[] = {&okno.labNaglowekOpis, &okno.labUserWin,
                                 &okno.labProgramyJX,   &okno.labAktualizowaneProgr,
                                 &okno.labKronika,      &okno.butAktualizuj};
    // Each caption, measured in its control's own font, must fit within that control's client area
    // in width and in height.
    for (const Control* k : zTekstem) {
        const String tekst = k->Text();
        const SIZE rozmiar = RozmiarTekstu(k->FontHandle(), tekst);
        EXPECT_LE(rozmiar.cx, k->ClientSize().cx) << TekstNaUTF8(tekst);
        EXPECT_LE(rozmiar.cy, k->ClientSize().cy) << TekstNaUTF8(tekst);
    }
}
