// The gallery, the calendar and the hour editor on screens of 96 and 144 DPI: screenshots kept
// in the build tree, every control inside its window's client area, and the gallery's field
// widths scaled with the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include "AutomatOkna_win.h"
#include "Dpi144_win.h"
#include "UruchomPomocnika_win.h"

namespace {

int DpiEkranu() {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}

// The edit that covers a point the form gives at 96 DPI.
HWND PoleWPunkcie(HWND okno, int x, int y) {
    const int dpi = DpiEkranu();
    const POINT p = {MulDiv(x, dpi, 96), MulDiv(y, dpi, 96)};
    for (HWND h : Kontrolki(okno))
        if (const RECT r = PolozenieKontrolki(h, okno); KlasaOkna(h) == u"Edit" && PtInRect(&r, p))
            return h;
    return nullptr;
}

// The rightmost button beside a field: its action button.
HWND PrzyciskAkcji(HWND okno, HWND pole) {
    const RECT r = PolozenieKontrolki(pole, okno);
    HWND akcja = nullptr;
    LONG prawa = r.right;
    for (HWND h : Kontrolki(okno))
        if (const RECT b = PolozenieKontrolki(h, okno);
            KlasaOkna(h) == u"Button" && b.left >= prawa && b.top < r.bottom && b.bottom > r.top) {
            prawa = b.left;
            akcja = h;
        }
    return akcja;
}

// The visible controls that stick out of the window's client area, by class and text.
std::vector<String> PozaOknem(HWND okno) {
    RECT klient;
    GetClientRect(okno, &klient);
    std::vector<String> poza;
    for (HWND h : Kontrolki(okno)) {
        if (GetParent(h) != okno || !CzyWidoczna(h))
            continue;
        const RECT r = PolozenieKontrolki(h, okno);
        if (r.left < 0 || r.top < 0 || r.right > klient.right || r.bottom > klient.bottom)
            poza.push_back(KlasaOkna(h) + u" \"" + TekstOkna(h) + u"\"");
    }
    return poza;
}

String Wypisz(const std::vector<String>& teksty) {
    String w;
    for (const String& t : teksty)
        w += t + u"; ";
    return w;
}

void Zrzut(HWND okno, const String& nazwa) {
    EXPECT_TRUE(PozaOknem(okno).empty()) << TekstNaUTF8(nazwa + u": " + Wypisz(PozaOknem(okno)));
    ZapiszZrzutOkna(okno, FolderProgramowTestow() + nazwa + u"_" + IntToStr(DpiEkranu()) + u".png");
}

void ZrzutyGalerii() {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    HWND okno = CzekajNaOkno(galeria, u"JXGaleria");
    Zrzut(okno, u"JXGaleria");
    // The widths the gallery gives its extended edits, at the screen's DPI.
    const struct { int y, szerokosc; } szerokosci[] = {{76, 220}, {106, 60}, {136, 150}};
    for (const auto& s : szerokosci) {
        HWND pole = PoleWPunkcie(okno, 545, 80 + s.y + 4);
        ASSERT_NE(pole, nullptr) << s.y;
        const RECT r = PolozenieKontrolki(pole, okno);
        EXPECT_EQ(r.right - r.left, MulDiv(s.szerokosc, DpiEkranu(), 96)) << s.y;
    }

    HWND data = PoleWPunkcie(okno, 545, 80 + 20);
    ASSERT_NE(data, nullptr);
    KliknijPrzycisk(PrzyciskAkcji(okno, data));
    HWND kalendarz = nullptr;
    ASSERT_TRUE(CzekajAz([&] {
        for (HWND h : OknaProcesu(galeria.Pid()))
            if (TekstOkna(h).rfind(u"Wybrana data: ", 0) == 0)
                kalendarz = h;
        return kalendarz != nullptr;
    }));
    Zrzut(kalendarz, u"Kalendarz");
    KliknijPrzycisk(KontrolkaWgTekstu(kalendarz, u"Anuluj", u"Button"));
    ASSERT_TRUE(CzekajAz([&] { return !IsWindowVisible(kalendarz); }));

    HWND godzina = PoleWPunkcie(okno, 545, 80 + 50);
    ASSERT_NE(godzina, nullptr);
    Wpisz(godzina, u"100700");
    KliknijPrzycisk(PrzyciskAkcji(okno, godzina));
    HWND edytor = nullptr;
    ASSERT_TRUE(CzekajAz([&] { return (edytor = ZnajdzOkno(galeria.Pid(), u"Edycja godziny")); }));
    Zrzut(edytor, u"EdycjaGodziny");
    ZamknijOkno(edytor);
    ASSERT_TRUE(CzekajAz([&] { return !IsWindowVisible(edytor); }));
    ZamknijOkno(okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}

} // namespace

TEST(ZrzutyGalerii, TheWindowsAt96DpiKeepTheirControlsInside) {
    if (NaEkranie144Dpi())
        GTEST_SKIP();
    ZrzutyGalerii();
}

TEST(ZrzutyGalerii, TheWindowsAt144DpiKeepTheirControlsInside) {
    if (!NaEkranie144Dpi()) {
        PowtorzTestPrzy144Dpi();
        return;
    }
    ZrzutyGalerii();
}
