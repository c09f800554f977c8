// TWalidacja on its owner: the data type driving the owner, and the folder browser.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "AutomatOkna_win.h"
#include "JXKontrolki/EdycjaRozszerzona/WybierzFolder_win.h"
#include "OknoTestowe_win.h"
#include "PoleTestowe_win.h"
#include "PrzegladarkaFolderow_win.h"

namespace {

// Gives each test a fresh extended edit on the shared shown form; the tests read its Wywolania as
// the ordered calls the validation options made on their owner.
class TWalidacjaNaPolu : public ShownFormTest {
protected:
    void SetUp() override {
        ShownFormTest::SetUp();
        Pole.Create(ArgsOn<EditCreateArgs>(Okno, {16, 16, 300, 22}));
    }
    TPoleTestowe Pole;
};

// Answers the folder browser that this process opens, as the user does, from another thread
// while the test's thread runs the browser's modal loop: with a folder named, only once the
// browser shows that folder selected (it may get there step by step).
class UzytkownikPrzegladarki {
public:
    // The thread starts before the test opens the browser, so it first polls for the dialog; if
    // none appears within CzekajAz's wait, it returns and Odpowiedzial stays false.
    explicit UzytkownikPrzegladarki(int przycisk, const String& folder = String())
        : FWatek([this, przycisk, folder] {
              HWND okno = nullptr;
              if (!CzekajAz(
                      [&] { return (okno = ZnajdzKomunikat(GetCurrentProcessId())) != nullptr; }))
                  return;
              // With no folder named, Zaznaczony stays false and the button is pressed as soon as
              // the dialog is found.
              if (!folder.empty())
                  Zaznaczony = CzekajAz([&] { return SameText(ZaznaczonyFolder(okno), folder); });
              // Read before the button press, because the press closes the dialog and its
              // controls.
              Teksty = TekstKomunikatu(okno);
              for (HWND k : Kontrolki(okno))
                  PoleEdycji = PoleEdycji || (KlasaOkna(k) == u"Edit" && CzyWidoczna(k));
              NacisnijPrzyciskKomunikatu(okno, przycisk);
              Odpowiedzial = true;
          }) {}
    // Joining here keeps the thread from outliving the fields it writes, so a block that holds a
    // user ends only after the browser has been answered.
    ~UzytkownikPrzegladarki() { Czekaj(); }
    // Call this before reading the fields; the joinable check makes a second call, and the
    // destructor after it, do nothing.
    void Czekaj() {
        if (FWatek.joinable())
            FWatek.join();
    }
    String Teksty;
    bool Zaznaczony = false;
    bool PoleEdycji = false;
    bool Odpowiedzial = false;

private:
    // Declared last: members are initialised in declaration order, so the fields the thread writes
    // exist before it starts.
    std::thread FWatek;
};

} // namespace

// On an owner with the interface, setting a type makes four calls in this order, and the owner
// then reports the same type.
TEST_F(TWalidacjaNaPolu, NewTypeDrivesTheOwnerInOrder) {
    Pole.Opcje.SetTypDanych(tdNIP);
    EXPECT_EQ(Pole.Opcje.TypDanych(), tdNIP);
    EXPECT_EQ(Pole.Wywolania, (std::vector<String>{u"PrzywrocWyglad", u"PoZmianieTypuDanych tdNIP",
                                                   u"OdswiezIkonke", u"SprawdzPonownie"}));
    EXPECT_EQ(Pole.DajTypDanych(), tdNIP);
}

// While the form loads, the look restore and the re-check are skipped, and EndLoading does not run
// them later.
TEST_F(TWalidacjaNaPolu, WhileTheFormBuildsItsControlsTheLookAndTheCheckWait) {
    Okno.BeginLoading();
    Pole.Opcje.SetTypDanych(tdKatalog);
    Okno.EndLoading();
    EXPECT_EQ(Pole.Wywolania,
              (std::vector<String>{u"PoZmianieTypuDanych tdKatalog", u"OdswiezIkonke"}));
}

// A plain Edit owner, or no owner at all, still keeps the type; with no owner, even a required
// check passes.
TEST_F(TWalidacjaNaPolu, OwnersWithoutTheInterfaceOnlyKeepTheType) {
    Edit zwykle;
    zwykle.Create(ArgsOn<EditCreateArgs>(Okno, {16, 48, 300, 22}));
    TWalidacja opcje(&zwykle);
    opcje.SetTypDanych(tdPESEL);
    EXPECT_EQ(opcje.TypDanych(), tdPESEL);
    TWalidacja bezWlasciciela;
    bezWlasciciela.SetTypDanych(tdPESEL);
    EXPECT_EQ(bezWlasciciela.TypDanych(), tdPESEL);
    EXPECT_TRUE(bezWlasciciela.DefSprawdzPoprawnosc(wWymagane, 0));
    bezWlasciciela.PobierzKatalog();
    EXPECT_TRUE(Pole.Wywolania.empty());
}

// The loop runs with and without the edit box; OK pressed on Podfolder gives back the starting
// path, compared case-insensitively.
TEST_F(TWalidacjaNaPolu, FolderBrowserOpensOnTheGivenFolderAndGivesTheChosenOne) {
    FolderDoWyboru folder;
    for (bool poleEdycji : {false, true}) {
        UzytkownikPrzegladarki uzytkownik(IDOK, u"Podfolder");
        String sciezka = folder.Sciezka;
        EXPECT_TRUE(WybierzFolder(u"Wybierz katalog:", sciezka, Okno.Handle(), true, poleEdycji));
        uzytkownik.Czekaj();
        ASSERT_TRUE(uzytkownik.Odpowiedzial);
        EXPECT_TRUE(uzytkownik.Zaznaczony);
        EXPECT_TRUE(SameText(sciezka, folder.Sciezka)) << TekstNaUTF8(sciezka);
        EXPECT_NE(uzytkownik.Teksty.find(u"Wybierz katalog:"), String::npos)
            << TekstNaUTF8(uzytkownik.Teksty);
        EXPECT_EQ(uzytkownik.PoleEdycji, poleEdycji);
    }
}

// Cancel makes the call return false and leaves the path exactly as it was passed in.
TEST_F(TWalidacjaNaPolu, CancelledFolderBrowserLeavesThePath) {
    FolderDoWyboru folder;
    UzytkownikPrzegladarki uzytkownik(IDCANCEL);
    String sciezka = folder.Sciezka;
    EXPECT_FALSE(WybierzFolder(u"Wybierz katalog:", sciezka, Okno.Handle(), false, false));
    uzytkownik.Czekaj();
    EXPECT_TRUE(uzytkownik.Odpowiedzial);
    EXPECT_EQ(sciezka, folder.Sciezka);
}

TEST_F(TWalidacjaNaPolu, FolderOfTheFieldIsChosenInTheBrowser) {
    FolderDoWyboru folder;
    Pole.Opcje.SetTypDanych(tdKatalog);
    Pole.SetText(folder.Sciezka);
    {
        UzytkownikPrzegladarki uzytkownik(IDCANCEL);
        Pole.Opcje.PobierzKatalog();
    }
    EXPECT_EQ(Pole.Text(), folder.Sciezka);
    // The browser opens on the field's folder, written with its trailing separator.
    Pole.SetText(folder.Nadrzedny + u"\\");
    {
        // The user waits for the parent's own name to be selected; the field then gets the
        // parent's path without the trailing separator.
        UzytkownikPrzegladarki uzytkownik(IDOK, NazwaPlikuZeSciezki(folder.Nadrzedny));
        Pole.Opcje.PobierzKatalog();
        uzytkownik.Czekaj();
        EXPECT_TRUE(uzytkownik.Zaznaczony);
        EXPECT_NE(uzytkownik.Teksty.find(u"Wybierz katalog:"), String::npos);
    }
    EXPECT_TRUE(SameText(Pole.Text(), folder.Nadrzedny)) << TekstNaUTF8(Pole.Text());
}
