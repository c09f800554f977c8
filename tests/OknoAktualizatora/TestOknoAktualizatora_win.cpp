// The installer as a user meets it: the real InstallPoprawki.exe around a patch, run under Wine
// on the test display, worked from this process only through its windows.
#include <algorithm>
#include <iostream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AutomatOkna_win.h"
#include "InstalatorTestowy_win.h"
// After windows.h, which it needs.
#include <commctrl.h>

#include "Bitowosc_win.h"
#include "BudowaPak.h"
#include "FolderTymczasowy_win.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "Pomoc.h"
#include "RejestrTestowy_win.h"
#include "UruchomPomocnika_win.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

bool CzyAdministrator() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    TOKEN_ELEVATION e = {};
    DWORD n = 0;
    const bool wynik =
        GetTokenInformation(token, TokenElevation, &e, sizeof e, &n) && e.TokenIsElevated;
    CloseHandle(token);
    return wynik;
}

// The colour (0xRRGGBB) that occurs most often in a rectangle of a screenshot, the background left
// out.
uint32_t KolorTekstu(const TObrazRGB& obraz, const RECT& r, uint32_t tlo) {
    std::map<uint32_t, int> ile;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            uint32_t c = obraz.Piksel(x, y);
            if (c != tlo)
                ++ile[c];
        }
    uint32_t najczestszy = tlo;
    int max = 0;
    for (auto [c, n] : ile)
        if (n > max) {
            max = n;
            najczestszy = c;
        }
    return najczestszy;
}

} // namespace

// A package archive's header with no files in it.
const std::string PakietBezPlikow("\x10\x67\xFD\x32\x35\x09\x63\x18\0\0\0\0", 12);

TEST_F(OknoAktualizatora, SeveralUsersShowTheFirstOtherUserAndItsPlan) {
    Uzytkownik(Hive1, u"Anna", Folder + u"Anna");
    Uzytkownik(Hive2, u"Bartek", Folder + u"Bartek");
    WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu",
                 Folder + u"Ja");
    const String instalator = Zbuduj({{u"konfig.cfg", "TVELMORA.PAK=VELMORA!Katalog programu\r\n"
                                                      "RJX.DLL=VELMORA!Katalog programu|Com\r\n"
                                                      "NPOMOC.TXT=VELMORA!Katalog danych|Pomoc\r\n"
                                                      "TPF.TXT=PF32!Katalog programu|JXOkno\r\n"},
                                      {u"VELMORA.PAK", PakietBezPlikow},
                                      {u"JX.DLL", "x"},
                                      {u"POMOC.TXT", "p"},
                                      {u"PF.TXT", "f"}});
    Uruchom(instalator);
    std::vector<String> uzytkownicy = {u"Anna", u"Bartek", NazwaUzytkownika()};
    std::sort(uzytkownicy.begin(), uzytkownicy.end(),
              [](const String& a, const String& b) { return CompareTextNoCase(a, b) < 0; });
    EXPECT_EQ(ElementyListy(Uzytkownicy()), uzytkownicy);
    EXPECT_EQ(ZaznaczonyElementListy(Uzytkownicy()),
              0); // Anna: the first that is not the running user
    EXPECT_THAT(ElementyListy(Programy()), ElementsAre(u"PF32", u"VELMORA"));
    EXPECT_FALSE(CzyWlaczona(Programy()));
    const String pf32 = FolderProgramow32(); // "Program Files (x86)", for the 32-bit installer too
    const String anna = Folder + u"Anna\\";
    EXPECT_THAT(LinieTekstu(Plan()),
                ElementsAre(u"VELMORA.PAK will be unpacked in " + anna,
                            u"Register  COM: " + anna + u"Com\\JX.DLL",
                            u"POMOC.TXT will be copied into " + anna + u"Pomoc\\",
                            u"PF.TXT will be copied into " + pf32 + u"\\JXOkno\\"));
    EXPECT_EQ(TekstOkna(Przy(8, 0)), u" Updater of program (module): VELMORA 4.40");
    EXPECT_EQ(TekstOkna(Przy(16, 244)), CzyAdministrator() ? u"Updater works in administrator mode"
                                                           : u"Updater works in user mode");
    EXPECT_EQ(TekstOkna(Aktualizuj()), u"Update");
    EXPECT_EQ(ZaznaczonyPrzyciskRadio(Jezyk()), 1);
    // The folder change is offered until the update button is clicked.
    EXPECT_TRUE(CzyWidoczna(Przy(664, 40, u"Button")));
    EXPECT_EQ(TekstOkna(Przy(664, 40, u"Button")), u"Change update folders");

    // Another user, with the mouse: that user's folders.
    KliknijElementListy(Uzytkownicy(), 1);
    const String bartek = Folder + u"Bartek\\";
    ASSERT_TRUE(CzekajAz([&] {
        return LinieTekstu(Plan()).size() == 4 &&
               LinieTekstu(Plan())[0].find(bartek) != String::npos;
    }));
    // Polish: every caption and the plan in Polish.
    WybierzJezyk(0);
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Aktualizuj"));
    EXPECT_EQ(TekstOkna(Przy(8, 0)), u" Aktualizacja programu (modułu): VELMORA 4.40");
    EXPECT_EQ(TekstOkna(Przy(16, 77)), u"Użytkownicy Windows:");
    EXPECT_EQ(TekstOkna(Przy(196, 77)), u"Aktualizowane programy:");
    EXPECT_EQ(TekstOkna(Przy(392, 77)), u"Opis operacji:");
    EXPECT_EQ(TekstOkna(Przy(664, 40, u"Button")), u"Zmień foldery aktualizacji");
    EXPECT_EQ(TekstOkna(EtykietaKroniki()), u"Przebieg operacji:");
    EXPECT_THAT(LinieTekstu(Plan()),
                ElementsAre(u"VELMORA.PAK będzie rozpakowany w " + bartek,
                            u"Rejestruj  COM: " + bartek + u"Com\\JX.DLL",
                            u"POMOC.TXT będzie przekopiowany do " + bartek + u"Pomoc\\",
                            u"PF.TXT będzie przekopiowany do " + pf32 + u"\\JXOkno\\"));
    ZamknijOkno(Okno);
    CzekajNaKoniecProcesu();
    // Closing without an update leaves the patch where it was split and writes nothing.
    EXPECT_TRUE(Istnieje(Robocze() + u"POMOC.TXT"));
    EXPECT_FALSE(Istnieje(bartek));
}

TEST_F(OknoAktualizatora, UpdateRunShowsTheOutcomeAndTheButtonThenCloses) {
    WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu",
                 Folder + u"Ja");
    const String instalator =
        Zbuduj({{u"konfig.cfg",
                 "TA.TXT=VELMORA!Katalog programu\r\nTB.TXT=VELMORA!Katalog danych|Dane\r\n"},
                {u"A.TXT", "a"},
                {u"B.TXT", "b"}});
    Uruchom(instalator);
    EXPECT_THAT(ElementyListy(Uzytkownicy()),
                ElementsAre(NazwaUzytkownika())); // the only one, though it runs
    EXPECT_EQ(ZaznaczonyElementListy(Uzytkownicy()), 0);
    KliknijPrzycisk(Aktualizuj());
    EXPECT_EQ(Odpowiedz(), u"Update successful.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    EXPECT_EQ(TekstOkna(EtykietaKroniki()), u"Success!");
    EXPECT_FALSE(CzyWidoczna(Przy(664, 40, u"Button"))); // hidden for good
    const String ja = Folder + u"Ja\\";
    EXPECT_THAT(LinieTekstu(Kronika()),
                ElementsAre(u"A.TXT was copied into folder " + ja,
                            u"B.TXT was copied into folder " + ja + u"Dane\\"));
    EXPECT_EQ(CzytajPlik(ja + u"Dane\\B.TXT"), "b");
    EXPECT_FALSE(Istnieje(Robocze())); // emptied and removed after a good run
    const TObrazRGB przed = ZrzutOkna(Okno);
    const RECT etykieta = PolozenieKontrolki(EtykietaKroniki(), Okno);
    const POINT rog = {0, 0};
    RECT ramka = {};
    GetWindowRect(Okno, &ramka);
    POINT klient = rog;
    ClientToScreen(Okno, &klient);
    RECT wObrazie = {etykieta.left + klient.x - ramka.left, etykieta.top + klient.y - ramka.top,
                     etykieta.right + klient.x - ramka.left,
                     etykieta.bottom + klient.y - ramka.top};
    const uint32_t tlo = przed.Piksel(wObrazie.right - 1, wObrazie.bottom - 1);
    EXPECT_EQ(KolorTekstu(przed, wObrazie, tlo), 0x008000u);

    // A language switch after the run: the captions come back, the label keeps its colour, and
    // the button still closes the window.
    WybierzJezyk(0);
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Aktualizuj"));
    EXPECT_EQ(TekstOkna(EtykietaKroniki()), u"Przebieg operacji:");
    EXPECT_EQ(KolorTekstu(ZrzutOkna(Okno), wObrazie, tlo), 0x008000u);
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
    EXPECT_EQ(Proces->KodWyjscia(), 0u);
}

// Data that deflate halves, so that the archive is big and its members take time to inflate.
std::string DaneCzlonu(size_t ile, uint32_t ziarno) {
    std::string dane = DaneLosowe(ile, ziarno);
    for (char& c : dane)
        c = static_cast<char>('A' + (c & 0x0F));
    return dane;
}

TEST_F(OknoAktualizatora, LongUpdateKeepsTheWindowAnsweringAndShowsItsProgress) {
    WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu",
                 Folder + u"Ja");
    const String ja = Folder + u"Ja\\";
    // About 200 MB in eight members, between two plain files.
    const int ileCzlonow = 8;
    const size_t rozmiarCzlonu = 25u << 20;
    const String czlony = Folder + u"czlony\\";
    const String zrodla = Folder + u"zrodla\\";
    CreateDirectoryW(W(czlony), nullptr);
    CreateDirectoryW(W(zrodla), nullptr);
    String argumenty = u"create " + Cudzyslow(zrodla + u"VELMORA.PAK");
    for (int i = 1; i <= ileCzlonow; ++i) {
        const String nazwa = u"DUZY" + IntToStr(i) + u".BIN";
        ZapiszPlik(czlony + nazwa, DaneCzlonu(rozmiarCzlonu, static_cast<uint32_t>(i)));
        argumenty += u" " + Cudzyslow(czlony + nazwa);
    }
    TWynikProcesu pak = UruchomIPrzechwyc(Bin + u"JXPak.exe", argumenty);
    ASSERT_EQ(pak.kod, 0u) << pak.wyjscie;
    CreateDirectoryW(W(ja), nullptr);
    ZapiszPlik(ja + u"DUZY1.BIN", "stary");
    const String instalator = Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"
                                                      "TVELMORA.PAK=VELMORA!Katalog programu\r\n"
                                                      "TB.TXT=VELMORA!Katalog programu\r\n"},
                                      {u"A.TXT", "a"},
                                      {u"B.TXT", "bb"}});
    const int64_t calosc =
        static_cast<int64_t>(ileCzlonow) * static_cast<int64_t>(rozmiarCzlonu) + 3;
    Uruchom(instalator);
    HWND pasek = Przy(679, 298, u"msctls_progress32");
    ASSERT_NE(pasek, nullptr);
    EXPECT_FALSE(CzyWidoczna(pasek)); // only for the run
    KliknijPrzycisk(Aktualizuj());
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Wait"));

    // Asked again and again while it runs: the window answers within 100 ms every time. The
    // 32-bit build runs here under an instruction emulator, several times slower; it gets more.
#ifdef _WIN64
    const UINT limitMs = 100;
#else
    const UINT limitMs = 500;
#endif
    int zapytan = 0, bezOdpowiedzi = 0;
    DWORD najdluzej = 0;
    size_t liniiWTrakcie = 0;
    int64_t ostatnia = 0;
    bool rosla = false, zamknieto = false, zrzut = false;
    HWND komunikat = nullptr;
    const DWORD start = GetTickCount();
    while (!(komunikat = ZnajdzKomunikat(Proces->Pid())) && GetTickCount() - start < 300000) {
        DWORD_PTR wynik = 0;
        ++zapytan;
        const DWORD t0 = GetTickCount();
        if (!SendMessageTimeoutW(Okno, WM_NULL, 0, 0, SMTO_NORMAL, limitMs, &wynik)) {
            ++bezOdpowiedzi;
            std::cerr << "no answer at " << (t0 - start) << " ms\n";
        }
        najdluzej = std::max(najdluzej, GetTickCount() - t0);
        if (TekstOkna(Aktualizuj()) == u"Wait") {
            EXPECT_FALSE(CzyWlaczona(Aktualizuj()));
            EXPECT_TRUE(CzyWidoczna(pasek));
            // The range comes with the run's first report.
            const int64_t zakres =
                static_cast<int64_t>(SendMessageW(pasek, PBM_GETRANGE, FALSE, 0));
            if (zakres != 0) {
                EXPECT_EQ(zakres, calosc);
            }
            const int64_t pozycja = static_cast<int64_t>(SendMessageW(pasek, PBM_GETPOS, 0, 0));
            EXPECT_GE(pozycja, ostatnia);
            rosla |= pozycja > ostatnia && pozycja < calosc && ostatnia > 0;
            ostatnia = pozycja;
            liniiWTrakcie = std::max(liniiWTrakcie, LinieTekstu(Kronika()).size());
            if (pozycja > 0 && !zamknieto) {
                // A close during the run is refused; the run goes on.
                ZamknijOkno(Okno);
                zamknieto = true;
            } else if (zamknieto && !zrzut) {
                zrzut = true;
                try {
                    ZapiszZrzutOkna(Okno, Bin + u"InstallPoprawki_postep.png", 1000);
                } catch (const EAutomatOkna&) {
                    // The bar moved on while it was read: no picture, the run is what counts.
                    // A short wait: the run lasts about two seconds and the questions go on.
                }
            }
        }
        Sleep(20);
    }
    ASSERT_NE(komunikat, nullptr);
    std::cerr << zapytan << " questions in " << (GetTickCount() - start) << " ms, longest answer "
              << najdluzej << " ms\n";
    EXPECT_EQ(bezOdpowiedzi, 0) << zapytan;
    EXPECT_GE(zapytan, 5);
    EXPECT_TRUE(zamknieto);
    EXPECT_TRUE(rosla);
    EXPECT_GE(liniiWTrakcie, 1u); // the first copy's line, long before the end
    // At the end the bar stands full.
    EXPECT_EQ(static_cast<int64_t>(SendMessageW(pasek, PBM_GETPOS, 0, 0)), calosc);
    EXPECT_EQ(TekstKomunikatu(komunikat), u"Update successful.");
    NacisnijPrzyciskKomunikatu(komunikat);
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    EXPECT_TRUE(CzyWlaczona(Aktualizuj()));
    // The final log as ever: the copy, the unpacker's lines, the second copy.
    const std::vector<String> kronika = LinieTekstu(Kronika());
    ASSERT_GE(kronika.size(), 4u);
    EXPECT_EQ(kronika.front(), u"A.TXT was copied into folder " + ja);
    EXPECT_EQ(kronika[1], u" Source " + Robocze() + u"VELMORA.PAK");
    EXPECT_EQ(kronika.back(), u"B.TXT was copied into folder " + ja);
    // Every file whole, the replaced one kept.
    for (int i = 1; i <= ileCzlonow; ++i) {
        const String nazwa = u"DUZY" + IntToStr(i) + u".BIN";
        EXPECT_TRUE(CzytajPlik(ja + nazwa) == DaneCzlonu(rozmiarCzlonu, static_cast<uint32_t>(i)))
            << TekstNaUTF8(nazwa);
    }
    EXPECT_EQ(CzytajPlik(ja + u"StareWersje\\DUZY1.BIN"), "stary");
    EXPECT_EQ(CzytajPlik(ja + u"B.TXT"), "bb");
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
    EXPECT_EQ(Proces->KodWyjscia(), 0u);
}

TEST_F(OknoAktualizatora, FailedRunKeepsTheWorkingFolderAndLogsErrorsFirst) {
    WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu",
                 Folder + u"Ja");
    CreateDirectoryW(W(Folder + u"Ja"), nullptr);
    CreateDirectoryW(W(Folder + u"Ja\\A.TXT"), nullptr); // a folder where the file should go
    const String instalator = Zbuduj(
        {{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\nTB.TXT=VELMORA!Katalog programu\r\n"},
         {u"A.TXT", "a"},
         {u"B.TXT", "b"}});
    Uruchom(instalator);
    WybierzJezyk(0);
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Aktualizuj"));
    KliknijPrzycisk(Aktualizuj());
    EXPECT_EQ(Odpowiedz(), u"Aktualizacja nieudana - zobacz jej przebieg.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Koniec pracy"));
    EXPECT_EQ(TekstOkna(EtykietaKroniki()), u"Aktualizacja niepoprawna");
    const String ja = Folder + u"Ja\\";
    EXPECT_THAT(LinieTekstu(Kronika()),
                ElementsAre(u"Aktualizacja nieudana - poniżej jej przebieg",
                            u"Błąd kopiowania pliku A.TXT do " + ja,
                            u"Błąd " + OpisBleduSystemu(ERROR_ACCESS_DENIED),
                            u"Przekopiowano B.TXT do folderu " + ja));
    EXPECT_TRUE(Istnieje(Robocze() + u"A.TXT"));
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(OknoAktualizatora, EmptyPlanStillSucceedsAndEmptiesTheWorkingFolder) {
    // Nobody has KASA, the patch's only program: the plan falls back to the emergency record of
    // the patch's own program, VELMORA, which no entry names.
    const String instalator =
        Zbuduj({{u"konfig.cfg", "TK.TXT=KASA!Katalog programu\r\n"}, {u"K.TXT", "k"}});
    Proces = std::make_unique<TProcesOkna>(instalator);
    NacisnijPrzyciskKomunikatu(CzekajNaKomunikat(*Proces)); // no programs: where the patch goes
    Okno = CzekajNaOkno(*Proces, NazwaProducenta);
    EXPECT_THAT(LinieTekstu(Plan()), testing::IsEmpty());
    KliknijPrzycisk(Aktualizuj());
    EXPECT_EQ(Odpowiedz(), u"Update successful.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    EXPECT_EQ(TekstOkna(EtykietaKroniki()), u"Success!");
    EXPECT_THAT(LinieTekstu(Kronika()), testing::IsEmpty());
    // The files are gone; the folder itself stays only for the emergency folders inside it.
    std::vector<String> zostalo = Zawartosc(Robocze());
    EXPECT_FALSE(zostalo.empty());
    for (const String& z : zostalo)
        EXPECT_EQ(z.back(), u'\\') << TekstNaUTF8(z);
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(OknoAktualizatora, UserWithoutProgramsIsToldWhereThePatchGoes) {
    const String instalator =
        Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"}, {u"A.TXT", "a"}});
    Proces = std::make_unique<TProcesOkna>(instalator);
    const String komunikat =
        u"It didn't find updated Jaxtel-Software program - Updates will be place in " + Folder +
        u"inst\\JXPoprawkiNew\\";
    // At start-up, before the window shows.
    HWND k = CzekajNaKomunikat(*Proces);
    EXPECT_EQ(TekstKomunikatu(k), komunikat);
    NacisnijPrzyciskKomunikatu(k);
    Okno = CzekajNaOkno(*Proces, NazwaProducenta);
    EXPECT_THAT(ElementyListy(Programy()), ElementsAre(u"VELMORA"));
    ASSERT_EQ(LinieTekstu(Plan()).size(), 1u);
    EXPECT_NE(LinieTekstu(Plan())[0].find(u"JXPoprawkiNew\\JX"), String::npos);
    // A click on the user: the message once more from the language step, then the plan reuses
    // the emergency record and says nothing.
    KliknijElementListy(Uzytkownicy(), 0);
    EXPECT_EQ(Odpowiedz(), komunikat);
    EXPECT_FALSE(CzekajAz([&] { return ZnajdzKomunikat(Proces->Pid()) != nullptr; }, 1500));
    WybierzJezyk(0);
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Aktualizuj"));
    EXPECT_EQ(ZnajdzKomunikat(Proces->Pid()), nullptr);
    ZamknijOkno(Okno);
    CzekajNaKoniecProcesu();
}

TEST_F(OknoAktualizatora, StartUpFailuresEndWithTheMessageAndNoWindow) {
    const String zly = ZbudujZeZlymKonfigiem("TA.TXT VELMORA\r\n");
    const String bezPoprawki = Folder + u"bez\\InstallPoprawki.exe";
    CreateDirectoryW(W(Folder + u"bez"), nullptr);
    ASSERT_TRUE(CopyFileW(W(Bin + u"InstallPoprawki.exe"), W(bezPoprawki), FALSE));
    const String uszkodzony = ZKrotkimRekordemWersji();
    const String blad = u"Error -  file of updater is destroyed or you don't have access to this "
                        u"operation, end of work";
    for (const String& instalator : {zly, bezPoprawki, uszkodzony}) {
        SCOPED_TRACE(TekstNaUTF8(instalator));
        Proces = std::make_unique<TProcesOkna>(instalator);
        HWND k = CzekajNaKomunikat(*Proces);
        const String tekst = TekstKomunikatu(k);
        EXPECT_EQ(tekst.substr(0, blad.size()), blad);
        EXPECT_EQ(ZnajdzOkno(Proces->Pid(), NazwaProducenta), nullptr);
        NacisnijPrzyciskKomunikatu(k);
        CzekajNaKoniecProcesu();
        EXPECT_EQ(Proces->KodWyjscia(), 1u);
    }
    // Nothing was written outside the working folders.
    EXPECT_THAT(Zawartosc(Folder + u"bez\\"),
                ElementsAre(u"InstallPoprawki.exe", u"JXPoprawkiNew\\"));
    EXPECT_THAT(Zawartosc(Folder + u"uszk\\"),
                ElementsAre(u"InstallPoprawki.exe", u"JXPoprawkiNew\\"));
}

TEST(JezykOkna, PolishLocaleGivesPolishAnyOtherEnglish) {
    EXPECT_FALSE(JezykAngielskiDlaLocale(0x0415));
    EXPECT_FALSE(JezykAngielskiDlaLocale(0x10415));
    EXPECT_TRUE(JezykAngielskiDlaLocale(0x0409));
    EXPECT_TRUE(JezykAngielskiDlaLocale(0x0407));
    EXPECT_TRUE(JezykAngielskiDlaLocale(0));
}

// Run by its own ctest entry under LC_ALL=pl_PL.UTF-8, which the installer started from here
// inherits (Wine takes a process's locale from its Unix locale).
TEST_F(OknoAktualizatora, PolskiLocaleStartsInPolish) {
    if ((GetThreadLocale() & 0x3FF) != 0x15)
        GTEST_SKIP() << "this test program does not run under a Polish locale";
    WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu",
                 Folder + u"Ja");
    Uruchom(Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"}, {u"A.TXT", "a"}}));
    EXPECT_EQ(ZaznaczonyPrzyciskRadio(Jezyk()), 0);
    EXPECT_EQ(TekstOkna(Aktualizuj()), u"Aktualizuj");
    EXPECT_THAT(LinieTekstu(Plan()),
                ElementsAre(u"A.TXT będzie przekopiowany do " + Folder + u"Ja\\"));
    ZamknijOkno(Okno);
    CzekajNaKoniecProcesu();
}
