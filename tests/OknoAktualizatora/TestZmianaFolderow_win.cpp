// The folder change of the real installer, worked from this process: the user names the folders,
// every user's plan follows, a successful update writes them into the registry, and a cancel or
// a failed update writes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Bitowosc_win.h"
#include "InstalatorTestowy_win.h"

using testing::ElementsAre;

namespace {

// The emergency folders' stamp of today: JX and the digits of the short date.
String ZnacznikDzisiaj() {
    wchar_t data[100];
    const int dl = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, data, 100);
    String wynik = u"JX";
    // GetDateFormatW's count includes the terminating null, so `i + 1 < dl` stops before it; if
    // the call fails, dl is 0 and only "JX" is returned. Separators are dropped and the digits are
    // kept in the order the user's locale writes them.
    for (int i = 0; i + 1 < dl; ++i)
        if (iswdigit(data[i]))
            wynik += static_cast<Char>(data[i]);
    return wynik;
}

} // namespace

// Adds lookups for the folder-change button and the dialog's controls. Dialog is set only by
// OtworzDialog, so PoleDialogu and PrzyciskDialogu must come after it in each test.
class ZmianaFolderow : public OknoAktualizatora {
protected:
    // Looked up with the coordinates 664, 40 and the Button class. The dialog helpers below use
    // the same kind of lookup with their own coordinates.
    HWND ZmienFoldery() { return Przy(664, 40, u"Button"); }
    // The button's message, answered; then the dialog.
    HWND OtworzDialog(bool english) {
        // The click first shows a message box. Odpowiedz answers it and returns its text, and only
        // then does the dialog open, so the wait is by the title in the chosen language.
        KliknijPrzycisk(ZmienFoldery());
        EXPECT_EQ(Odpowiedz(), english ? u"Select folders to update program (module): VELMORA"
                                       : u"Wskaż foldery do aktualizacji programu (modułu) o "
                                         u"nazwie: VELMORA");
        Dialog = CzekajNaOkno(*Proces,
                              english ? u"Change update folders" : u"Zmień foldery aktualizacji");
        return Dialog;
    }
    // The tests use three tops at x 160: 64 is the program folder, 103 the data folder and 142 the
    // 32-bit folder. The expectation prints the top, so a missing field is named, but the null
    // handle is still returned.
    HWND PoleDialogu(int gora) {
        HWND h = KontrolkaWgPolozenia(Dialog, 160, gora, u"Edit");
        EXPECT_NE(h, nullptr) << gora;
        return h;
    }
    // The tests use two buttons on row 205: 627 confirms and 716 cancels.
    HWND PrzyciskDialogu(int x) { return KontrolkaWgPolozenia(Dialog, x, 205, u"Button"); }
    // The update run to its good end.
    void AktualizujZPowodzeniem() {
        KliknijPrzycisk(Aktualizuj());
        EXPECT_EQ(Odpowiedz(), u"Update successful.");
        ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    }
    // Stays set after the dialog closes; the tests check `IsWindow(Dialog)` to see that it has
    // gone.
    HWND Dialog = nullptr;
};

TEST_F(ZmianaFolderow, ConfirmedFoldersReachEveryUsersPlanTheFilesAndTheRegistry) {
    Uzytkownik(Hive1, u"Anna", Folder + u"Anna");
    Uzytkownik(Hive2, u"Bartek", Folder + u"Bartek");
    // Each config line gives a file, a program and a registry value. An optional `|subfolder` is
    // added under the folder, so B.TXT goes into dane\Dane\. The PF32 line makes the dialog show
    // the 32-bit field.
    Uruchom(Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"
                                    "TB.TXT=VELMORA!Katalog danych|Dane\r\n"
                                    "TPF.TXT=PF32!Katalog programu|JXOkno\r\n"},
                    {u"A.TXT", "a"},
                    {u"B.TXT", "b"},
                    {u"PF.TXT", "f"}}));
    ASSERT_EQ(ZaznaczonyElementListy(Uzytkownicy()), 0); // Anna
    EXPECT_TRUE(CzyWidoczna(ZmienFoldery()));
    EXPECT_TRUE(CzyWlaczona(ZmienFoldery()));
    EXPECT_EQ(TekstOkna(ZmienFoldery()), u"Change update folders");

    OtworzDialog(true);
    // The first record's folders (Anna's: the data folder defaults to the program folder) and
    // the 32-bit folder of the "PF32" entry.
    EXPECT_EQ(TekstOkna(PoleDialogu(64)), Folder + u"Anna");
    EXPECT_EQ(TekstOkna(PoleDialogu(103)), Folder + u"Anna");
    EXPECT_TRUE(CzyWidoczna(PoleDialogu(142)));
    EXPECT_EQ(TekstOkna(PoleDialogu(142)), FolderProgramow32());
    EXPECT_EQ(TekstOkna(PrzyciskDialogu(716)), u"Anukuj");
    const String program = Folder + u"Nowy program", dane = Folder + u"Nowe dane",
                 pf32 = Folder + u"PF";
    ZastapTekst(PoleDialogu(64), program);
    ZastapTekst(PoleDialogu(103), dane);
    ZastapTekst(PoleDialogu(142), pf32);
    KliknijPrzycisk(PrzyciskDialogu(627));

    // Typed without a trailing separator: the plan adds it.
    const std::vector<String> plan = {u"A.TXT will be copied into " + program + u"\\",
                                      u"B.TXT will be copied into " + dane + u"\\Dane\\",
                                      u"PF.TXT will be copied into " + pf32 + u"\\JXOkno\\"};
    // Polled rather than read once, and on a timeout the plan's whole text is printed.
    ASSERT_TRUE(CzekajAz([&] { return LinieTekstu(Plan()) == plan; }))
        << TekstNaUTF8(TekstOkna(Plan()));
    // The other user's records changed too.
    KliknijElementListy(Uzytkownicy(), 1);
    // The selection is awaited and the window is checked to answer before the plan is read, so the
    // plan shown belongs to Bartek.
    ASSERT_TRUE(CzekajAz([&] { return ZaznaczonyElementListy(Uzytkownicy()) == 1; }));
    ASSERT_TRUE(OknoOdpowiada(Okno));
    EXPECT_EQ(LinieTekstu(Plan()), plan);

    AktualizujZPowodzeniem();
    EXPECT_FALSE(CzyWidoczna(ZmienFoldery()));
    EXPECT_EQ(CzytajPlik(program + u"\\A.TXT"), "a");
    EXPECT_EQ(CzytajPlik(dane + u"\\Dane\\B.TXT"), "b");
    EXPECT_EQ(CzytajPlik(pf32 + u"\\JXOkno\\PF.TXT"), "f");
    // Into the hive of the user running the updater, whoever was chosen; the users' own hives
    // keep their folders.
    const String klucz = u"Software\\JaxtelSoftware\\VELMORA";
    // The value holds the path as typed, without the separator that the plan adds.
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), program);
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog danych"), dane);
    EXPECT_EQ(CzytajRejestr(HKEY_USERS, Hive1 + Firma + u"VELMORA", u"Katalog programu"),
              Folder + u"Anna");
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(ZmianaFolderow, ACancelStillEmptiesTheEmergencyFoldersAndNothingIsWritten) {
    const String klucz = u"Software\\JaxtelSoftware\\VELMORA";
    WpiszRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu", Folder + u"Ja");
    Uruchom(Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"}, {u"A.TXT", "a"}}));
    // Left in today's emergency folders by an earlier run.
    const String awaryjny = Robocze() + ZnacznikDzisiaj();
    for (const Char* f : {u"Prg", u"Dane"}) {
        CreateDirectoryW(W(awaryjny + f), nullptr);
        ZapiszPlik(awaryjny + f + u"\\stary.txt", "x");
    }
    WybierzJezyk(0);
    ASSERT_TRUE(CzekajNaTekst(ZmienFoldery(), u"Zmień foldery aktualizacji"));
    OtworzDialog(false);
    EXPECT_EQ(TekstOkna(PoleDialogu(64)), Folder + u"Ja");
    // No "PF32" entry: no 32-bit folder field.
    EXPECT_FALSE(CzyWidoczna(PoleDialogu(142)));
    EXPECT_EQ(TekstOkna(PrzyciskDialogu(716)), u"Anukuj");
    ZastapTekst(PoleDialogu(64), Folder + u"Inny");
    // Cancel still empties both emergency folders, which the next two checks show, while the plan
    // keeps the registry's folder.
    KliknijPrzycisk(PrzyciskDialogu(716));
    ASSERT_TRUE(CzekajAz([&] { return !IsWindow(Dialog); }));
    ASSERT_TRUE(OknoOdpowiada(Okno));
    EXPECT_FALSE(Istnieje(awaryjny + u"Prg\\stary.txt"));
    EXPECT_FALSE(Istnieje(awaryjny + u"Dane\\stary.txt"));
    EXPECT_THAT(LinieTekstu(Plan()),
                ElementsAre(u"A.TXT będzie przekopiowany do " + Folder + u"Ja\\"));

    KliknijPrzycisk(Aktualizuj());
    EXPECT_EQ(Odpowiedz(), u"Aktualizacja poprawna.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Koniec pracy"));
    EXPECT_FALSE(CzyWidoczna(ZmienFoldery()));
    EXPECT_EQ(CzytajPlik(Folder + u"Ja\\A.TXT"), "a");
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), Folder + u"Ja");
    // Reads as empty: no data folder was ever written.
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog danych"), u"");
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(ZmianaFolderow, AUserWithoutProgramsConfirmsTodaysEmergencyFolders) {
    // Started directly rather than through Uruchom, because with no programs a message box comes
    // before the main window. It is answered first, and only then is the window found by its
    // title.
    Proces =
        std::make_unique<TProcesOkna>(Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"
                                                              "TB.TXT=VELMORA!Katalog danych\r\n"},
                                              {u"A.TXT", "a"},
                                              {u"B.TXT", "b"}}));
    NacisnijPrzyciskKomunikatu(CzekajNaKomunikat(*Proces)); // no programs: where the patch goes
    Okno = CzekajNaOkno(*Proces, NazwaProducenta);
    // These already end with a separator, so the plan lines and the file paths append to them
    // directly.
    const String prg = Robocze() + ZnacznikDzisiaj() + u"Prg\\",
                 dane = Robocze() + ZnacznikDzisiaj() + u"Dane\\";
    OtworzDialog(true);
    EXPECT_EQ(TekstOkna(PoleDialogu(64)), prg);
    EXPECT_EQ(TekstOkna(PoleDialogu(103)), dane);
    KliknijPrzycisk(PrzyciskDialogu(627));
    ASSERT_TRUE(CzekajAz([&] { return !IsWindow(Dialog); }));
    ASSERT_TRUE(OknoOdpowiada(Okno));
    EXPECT_THAT(LinieTekstu(Plan()), ElementsAre(u"A.TXT will be copied into " + prg,
                                                 u"B.TXT will be copied into " + dane));
    AktualizujZPowodzeniem();
    EXPECT_EQ(CzytajPlik(prg + u"A.TXT"), "a");
    EXPECT_EQ(CzytajPlik(dane + u"B.TXT"), "b");
    // Confirmed folders are written, these too.
    const String klucz = u"Software\\JaxtelSoftware\\VELMORA";
    // Written exactly as the dialog showed it, with the trailing separator.
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), prg);
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog danych"), dane);
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(ZmianaFolderow, AFailedUpdateWritesTheConfirmedFoldersNowhere) {
    const String klucz = u"Software\\JaxtelSoftware\\VELMORA";
    WpiszRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu", Folder + u"Ja");
    const String nowy = Folder + u"Nowy";
    CreateDirectoryW(W(nowy), nullptr);
    // The copy of A.TXT meets a folder and fails, which turns the run into "Errors in update".
    CreateDirectoryW(W(nowy + u"\\A.TXT"), nullptr); // a folder where the file should go
    Uruchom(Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"}, {u"A.TXT", "a"}}));
    OtworzDialog(true);
    ZastapTekst(PoleDialogu(64), nowy);
    KliknijPrzycisk(PrzyciskDialogu(627));
    ASSERT_TRUE(CzekajAz([&] { return !IsWindow(Dialog); }));
    KliknijPrzycisk(Aktualizuj());
    EXPECT_EQ(Odpowiedz(), u"Errors in update - see log.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), Folder + u"Ja");
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog danych"), u"");
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(ZmianaFolderow, FoldersTheRegistryRefusesEndTheLogOfAGoodRun) {
    Uzytkownik(Hive1, u"Anna", Folder + u"Anna");
    const String klucz = u"Software\\JaxtelSoftware\\VELMORA";
    // Keeps the key unwritable while `zamek` lives; Zalozony tells whether that took effect.
    TKluczBezZapisu zamek(HKEY_CURRENT_USER, klucz);
    ASSERT_TRUE(zamek.Zalozony());
    Uruchom(Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"}, {u"A.TXT", "a"}}));
    WybierzJezyk(0);
    ASSERT_TRUE(CzekajNaTekst(ZmienFoldery(), u"Zmień foldery aktualizacji"));
    OtworzDialog(false);
    const String nowy = Folder + u"Nowy";
    ZastapTekst(PoleDialogu(64), nowy);
    KliknijPrzycisk(PrzyciskDialogu(627));
    ASSERT_TRUE(CzekajAz([&] { return !IsWindow(Dialog); }));
    KliknijPrzycisk(Aktualizuj());
    EXPECT_EQ(Odpowiedz(), u"Aktualizacja poprawna.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Koniec pracy"));
    EXPECT_EQ(CzytajPlik(nowy + u"\\A.TXT"), "a");
    // The last step of the run, after the log of the files.
    const std::vector<String> log = LinieTekstu(Kronika());
    // Guards the indexing by `log.size() - 2` below.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], u"Przekopiowano A.TXT do folderu " + nowy + u"\\");
    EXPECT_EQ(log.back(), u"Nie udało się zapisać folderów w rejestrze: "
                          u"HKEY_CURRENT_USER\\Software\\JaxtelSoftware\\VELMORA");
    // The refused write left the value empty, even though the run reported success.
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), u"");
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}
