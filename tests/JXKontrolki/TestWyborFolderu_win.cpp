// The gallery's folder field: its action button opens the folder browser on the field's folder;
// the browser, worked from this process, either gives another folder to the field or is
// cancelled and leaves the field's text.
#include <gtest/gtest.h>

#include <windows.h>

#include "AutomatOkna_win.h"
#include "PrzegladarkaFolderow_win.h"
#include "UruchomPomocnika_win.h"

namespace {

class FolderZGalerii : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef _WIN64
        // Under the 32-bit emulation here the other process's browser never shows the folder
        // selected in a fresh prefix; the same-process browser tests cover the 32-bit build.
        GTEST_SKIP() << "the 64-bit build covers the browser worked from another process";
#endif
        Okno = CzekajNaOkno(Galeria, u"JXGaleria");
        Pole = KontrolkaWgPolozenia(Okno, 540, 80 + 76, u"Edit");
        ASSERT_NE(Pole, nullptr);
        const RECT r = PolozenieKontrolki(Pole, Okno);
        Akcja = KontrolkaWgPolozenia(Okno, r.right + 4, r.top - 1, u"Button");
        ASSERT_NE(Akcja, nullptr);
    }
    void TearDown() override {
        if (IsSkipped())
            return; // the gallery's process ends with the fixture
        ZamknijOkno(Okno);
        EXPECT_TRUE(Galeria.CzekajNaKoniec());
    }
    // The browser the action button opens, once its tree shows this folder selected.
    HWND OtworzPrzegladarke(const String& zaznaczony) {
        KliknijPrzycisk(Akcja);
        HWND przegladarka = CzekajNaKomunikat(Galeria);
        EXPECT_NE(TekstKomunikatu(przegladarka).find(u"Wybierz katalog:"), String::npos);
        String widac;
        EXPECT_TRUE(CzekajAz([&] {
            return SameText(widac = ZaznaczonyFolder(przegladarka), zaznaczony);
        })) << TekstNaUTF8(widac);
        return przegladarka;
    }
    // The left arrow in the tree: from a folder without subfolders to its parent.
    void WyzejWDrzewie(HWND przegladarka, const String& rodzic) {
        NacisnijKlawisz(Kontrolka(przegladarka, u"SysTreeView32"), VK_LEFT);
        String widac;
        EXPECT_TRUE(CzekajAz([&] {
            return SameText(widac = ZaznaczonyFolder(przegladarka), rodzic);
        })) << TekstNaUTF8(widac);
    }

    FolderDoWyboru Folder;
    TProcesOkna Galeria{FolderProgramowTestow() + u"JXGaleria.exe"};
    HWND Okno = nullptr, Pole = nullptr, Akcja = nullptr;
};

} // namespace

TEST_F(FolderZGalerii, TheFolderChosenInTheBrowserReplacesTheFieldsText) {
    Wpisz(Pole, Folder.Sciezka);
    ASSERT_TRUE(CzekajAz([&] { return TekstOkna(Pole) == Folder.Sciezka; }));
    HWND przegladarka = OtworzPrzegladarke(u"Podfolder");
    const String nadrzedny = NazwaPlikuZeSciezki(Folder.Nadrzedny);
    WyzejWDrzewie(przegladarka, nadrzedny);
    NacisnijPrzyciskKomunikatu(przegladarka, IDOK);
    String tekst;
    EXPECT_TRUE(CzekajAz([&] { return SameText(tekst = TekstOkna(Pole), Folder.Nadrzedny); }))
        << TekstNaUTF8(tekst);
}

TEST_F(FolderZGalerii, ACancelledBrowserLeavesTheFieldsText) {
    Wpisz(Pole, Folder.Sciezka);
    ASSERT_TRUE(CzekajAz([&] { return TekstOkna(Pole) == Folder.Sciezka; }));
    HWND przegladarka = OtworzPrzegladarke(u"Podfolder");
    // Another folder selected before the cancel: the selection must not reach the field.
    WyzejWDrzewie(przegladarka, NazwaPlikuZeSciezki(Folder.Nadrzedny));
    NacisnijPrzyciskKomunikatu(przegladarka, IDCANCEL);
    EXPECT_TRUE(IsWindowVisible(Okno));
    // The gallery has finished with the browser when it answers again.
    ASSERT_TRUE(OknoOdpowiada(Okno));
    EXPECT_EQ(TekstOkna(Pole), Folder.Sciezka);
}
