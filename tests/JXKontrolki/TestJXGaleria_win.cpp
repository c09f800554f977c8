// The gallery program on the screen: a screenshot of its window, kept in the build tree, shows the
// required fields light red and the buttons' glyphs; its fields are worked from the keyboard.
#include <gtest/gtest.h>

#include "AutomatOkna_win.h"
#include "UruchomPomocnika_win.h"

namespace {

int Ile(const TObrazRGB& obraz, uint32_t kolor) {
    int n = 0;
    for (int y = 0; y < obraz.wysokosc; ++y)
        for (int x = 0; x < obraz.szerokosc; ++x)
            n += obraz.Piksel(x, y) == kolor;
    return n;
}

} // namespace

TEST(JXGaleria, ItsScreenshotShowsTheRequiredFieldsLightRedAndTheGlyphs) {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    HWND okno = CzekajNaOkno(galeria, u"JXGaleria");
    const TObrazRGB zrzut = ZrzutOkna(okno);
    ZapiszZrzutOkna(okno, FolderProgramowTestow() + u"JXGaleria.png");
    // The empty required name field (200 pixels wide, less its border).
    EXPECT_GT(Ile(zrzut, 0xFF8080), 190 * 15);
    // The green tick and the red cross of the glyphs.
    EXPECT_GT(Ile(zrzut, 0x00A000), 30);
    EXPECT_GT(Ile(zrzut, 0xC80000), 30);

    // The hour field takes typing over its mask; typing a name takes away the red.
    // The glass band on top: the light upper band, the glass colour, the squares; and the
    // gradient band under it from navy to its end colour.
    RECT ramka, klient;
    GetWindowRect(okno, &ramka);
    GetClientRect(okno, &klient);
    POINT lg = {0, 0};
    ClientToScreen(okno, &lg);
    const int x0 = lg.x - ramka.left, y0 = lg.y - ramka.top, szer = klient.right;
    EXPECT_EQ(zrzut.Piksel(x0 + szer - 2, y0), 0x4D5DADu) << "glass: 0x601000 + 77";
    EXPECT_EQ(zrzut.Piksel(x0 + szer - 2, y0 + 14), 0x001060u) << "glass below its band";
    EXPECT_GT(Ile(zrzut, 0x00FF40), 100) << "the first square";
    EXPECT_EQ(zrzut.Piksel(x0, y0 + 40 + 20), 0x000080u) << "gradient's start";
    EXPECT_EQ(zrzut.Piksel(x0 + szer - 1, y0 + 40 + 20), 0x1084D0u) << "gradient's end";

    HWND od = KontrolkaWgPolozenia(okno, 110, 80 + 16, u"Edit");
    ASSERT_NE(od, nullptr);
    Wpisz(od, u"1234");
    EXPECT_TRUE(CzekajAz([&] { return TekstOkna(od) == u"12:34:__"; }))
        << TekstNaUTF8(TekstOkna(od));
    HWND nazwa = KontrolkaWgPolozenia(okno, 110, 80 + 76, u"Edit");
    ASSERT_NE(nazwa, nullptr);
    Wpisz(nazwa, u"Nowa");
    EXPECT_TRUE(CzekajAz([&] { return Ile(ZrzutOkna(okno), 0xFF8080) == 0; }));
    ZamknijOkno(okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}
