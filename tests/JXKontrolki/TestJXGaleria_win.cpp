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

// The developer's crosshair over the gallery, worked from this process: the caption names the
// control under it by its path, a satellite through the edit that owns it.
TEST(JXGaleria, TheCrosshairNamesItsControlsAndTheSatellitesThroughTheirEdits) {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    HWND okno = CzekajNaOkno(galeria, u"JXGaleria");
    HWND data = KontrolkaWgPolozenia(okno, 540, 80 + 16, u"Edit");
    ASSERT_NE(data, nullptr);
    const RECT r = PolozenieKontrolki(data, okno);
    HWND akcja = KontrolkaWgPolozenia(okno, r.right + 4, r.top - 1, u"Button");
    ASSERT_NE(akcja, nullptr);
    const RECT a = PolozenieKontrolki(akcja, okno);
    HWND nazwa = KontrolkaWgPolozenia(okno, 110, 80 + 76, u"Edit");
    ASSERT_NE(nazwa, nullptr);
    const RECT n = PolozenieKontrolki(nazwa, okno);
    PostMessageW(okno, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT, MAKELPARAM(300, 10));
    // The capture brings a move of the system's own, wherever the pointer stands: first that.
    CzekajAz([&] { return TekstOkna(okno) != u"JXGaleria"; }, 2000);
    const struct {
        RECT miejsce;
        const char16_t* sciezka;
    } przypadki[] = {{r, u"frmGaleria.edData"},
                     {a, u"frmGaleria.edData.PrzyciskAkcji"},
                     {n, u"frmGaleria.edNazwa"}};
    for (const auto& p : przypadki) {
        PostMessageW(okno, WM_MOUSEMOVE, MK_LBUTTON,
                     MAKELPARAM(p.miejsce.left + 3, p.miejsce.top + 3));
        EXPECT_TRUE(CzekajAz([&] { return TekstOkna(okno) == p.sciezka; }, 5000))
            << TekstNaUTF8(TekstOkna(okno)) << " / " << TekstNaUTF8(p.sciezka);
    }
    // Released in the header's corner, where no box asks for anything.
    PostMessageW(okno, WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(2, 2));
    ZamknijOkno(okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}

TEST(JXGaleria, ItsEmptyHourFieldIsNotRedAndAWrongHourIs) {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    HWND okno = CzekajNaOkno(galeria, u"JXGaleria");
    HWND godzina = KontrolkaWgPolozenia(okno, 540, 80 + 46, u"Edit");
    ASSERT_NE(godzina, nullptr);
    EXPECT_EQ(TekstOkna(godzina), u"__:__:__");
    // Red, 0x0000FF as Windows writes it, within the field on the screen.
    const auto czerwoneWPolu = [&] {
        const TObrazRGB zrzut = ZrzutOkna(okno);
        RECT ramka, pole;
        GetWindowRect(okno, &ramka);
        GetWindowRect(godzina, &pole);
        int n = 0;
        for (int y = pole.top; y < pole.bottom; ++y)
            for (int x = pole.left; x < pole.right; ++x)
                n += zrzut.Piksel(x - ramka.left, y - ramka.top) == 0xFF0000;
        return n;
    };
    EXPECT_EQ(czerwoneWPolu(), 0);
    Wpisz(godzina, u"99");
    EXPECT_TRUE(CzekajAz([&] { return TekstOkna(godzina) == u"99:__:__"; }));
    EXPECT_TRUE(CzekajAz([&] { return czerwoneWPolu() > 0; }));
    ZamknijOkno(okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}

// F1 in the gallery, which has no help of its own: a message names the place and the help file
// it looked for.
TEST(JXGaleria, F1WithoutAHelpFileSaysSoForTheFocusedField) {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    HWND okno = CzekajNaOkno(galeria, u"JXGaleria");
    HWND nazwa = KontrolkaWgPolozenia(okno, 110, 80 + 76, u"Edit");
    ASSERT_NE(nazwa, nullptr);
    KliknijWPunkt(nazwa, {5, 5});
    EXPECT_TRUE(CzekajAz([&] {
        GUITHREADINFO w = {};
        w.cbSize = sizeof(w);
        return GetGUIThreadInfo(GetWindowThreadProcessId(nazwa, nullptr), &w) && w.hwndFocus == nazwa;
    }));
    NacisnijKlawisz(nazwa, VK_F1);
    HWND komunikat = CzekajNaKomunikat(galeria);
    const String tekst = TekstKomunikatu(komunikat);
    EXPECT_NE(tekst.find(u"(frmGaleria.edNazwa)"), String::npos) << TekstNaUTF8(tekst);
    EXPECT_NE(tekst.find(u"JXGaleria.chm"), String::npos) << TekstNaUTF8(tekst);
    NacisnijPrzyciskKomunikatu(komunikat);
    ZamknijOkno(okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}
