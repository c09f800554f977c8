// The installer run by an administrator from the command line: the real InstallPoprawki.exe
// around a patch, with its switches, its log file and its exit codes, and never a window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InstalatorTestowy_win.h"
#include "InstallPoprawki/Silnik/PracaBezObslugi_win.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Splits on CRLF only. A final CRLF adds no empty line, and a last line without one is kept:
// "a\r\n\r\nb" gives {"a", "", "b"}, while "a\r\n" gives {"a"}.
std::vector<std::string> LiniePliku(const std::string& dane) {
    std::vector<std::string> w;
    size_t p = 0;
    while (p < dane.size()) {
        size_t k = dane.find("\r\n", p);
        if (k == std::string::npos)
            k = dane.size();
        w.push_back(dane.substr(p, k - p));
        // When no CRLF is left, k is the size, so p goes past the end and the loop stops.
        p = k + 2;
    }
    return w;
}

} // namespace

// Its Uruchom hides the window-waiting Uruchom of OknoAktualizatora, so every run in these tests
// goes through the check that no window appears.
class BezObslugi : public OknoAktualizatora {
protected:
    // Runs the installer with the switches and waits for its end; no window of it may show at
    // any moment of the run (nor its message boxes). Its standard output is kept.
    DWORD Uruchom(const String& instalator, const std::vector<String>& przelaczniki) {
        Proces = std::make_unique<TProcesOkna>(instalator, przelaczniki, true);
        const bool koniec = CzekajAz(
            [&] {
                // The check runs on every poll, so a window that shows up and closes again during
                // the run still fails the test.
                EXPECT_THAT(OknaProcesu(Proces->Pid()), testing::IsEmpty());
                // CzekajAz keeps polling until this is true, that is until the process has ended,
                // or until 120000 ms have passed.
                return !Proces->Dziala();
            },
            120000);
        EXPECT_TRUE(koniec);
        // Read only after the end, so it holds the whole run's output; the tests compare it
        // exactly, CRLF included.
        Wyjscie = Proces->Wyjscie();
        return Proces->KodWyjscia();
    }
    String Instalator() {
        // A.TXT goes into the program folder, and B.TXT into the Dane subfolder of the data
        // folder.
        return Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"
                                       "TB.TXT=VELMORA!Katalog danych|Dane\r\n"},
                       {u"A.TXT", "nowe a"},
                       {u"B.TXT", "b"}});
    }
    std::string Wyjscie;
};

TEST_F(BezObslugi, SuccessfulRunInBothLanguagesAppendsItsLogWithAHeading) {
    const String ja = Folder + u"Ja\\";
    WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu", ja);
    // A package that replaces an installed file, which goes to StareWersje.
    const String czlony = Folder + u"czlony\\";
    CreateDirectoryW(W(czlony), nullptr);
    ZapiszPlik(czlony + u"PROGRAM.EXE", "MZ nowy");
    CreateDirectoryW(W(Folder + u"zrodla"), nullptr);
    TWynikProcesu pak = UruchomIPrzechwyc(Bin + u"JXPak.exe",
                                          u"create " + Cudzyslow(Folder + u"zrodla\\VELMORA.PAK") +
                                              u" " + Cudzyslow(czlony + u"PROGRAM.EXE"));
    ASSERT_EQ(pak.kod, 0u) << pak.wyjscie;
    const String instalator = Zbuduj({{u"konfig.cfg", "TVELMORA.PAK=VELMORA!Katalog programu\r\n"
                                                      "TB.TXT=VELMORA!Katalog danych|Dane\r\n"},
                                      {u"B.TXT", "b"}});
    CreateDirectoryW(W(ja), nullptr);
    ZapiszPlik(ja + u"PROGRAM.EXE", "MZ stary");
    const String log = Folder + u"log\\instalacja.log";
    CreateDirectoryW(W(Folder + u"log"), nullptr);

    // With /LOG the log goes to the file instead of standard output, which the following checks
    // rely on.
    ASSERT_EQ(Uruchom(instalator, {u"/S", u"/LOG=" + log, u"/LANG=EN"}), 0u) << Wyjscie;
    EXPECT_EQ(CzytajPlik(ja + u"PROGRAM.EXE"), "MZ nowy");
    EXPECT_EQ(CzytajPlik(ja + u"StareWersje\\PROGRAM.EXE"), "MZ stary");
    EXPECT_EQ(CzytajPlik(ja + u"Dane\\B.TXT"), "b");
    EXPECT_FALSE(Istnieje(Robocze())); // removed after a good run, as from the window
    EXPECT_EQ(Wyjscie, "");            // the log went to the file
    // The registry is written only when the folders were changed.
    EXPECT_EQ(
        CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu"),
        ja);
    EXPECT_EQ(
        CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog danych"),
        u"");

    // Once more in Polish: appended to the same file, one mark at its start.
    ASSERT_EQ(Uruchom(instalator, {u"/s", u"/lang=pl", u"/log=" + log}), 0u) << Wyjscie;
    const std::string dane = CzytajPlik(log);
    // The file starts with the UTF-8 byte order mark; the next check finds no second mark, so the
    // append did not write another.
    ASSERT_THAT(dane, StartsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(dane.find("\xEF\xBB\xBF", 3), std::string::npos);
    const std::vector<std::string> linie = LiniePliku(dane.substr(3));
    const std::string naglowek = "  VELMORA_4.40.exe  VELMORA 4.40  ";
    const std::string ja8 = TekstNaUTF8(ja);
    std::vector<size_t> naglowki;
    for (size_t i = 0; i < linie.size(); ++i)
        if (linie[i].find(naglowek) != std::string::npos)
            naglowki.push_back(i);
    // Exactly one heading for each of the two runs.
    ASSERT_EQ(naglowki.size(), 2u) << dane;
    EXPECT_EQ(naglowki[0], 0u);
    const std::string uzytkownik = TekstNaUTF8(NazwaUzytkownika());
    // "yyyy-mm-dd hh:nn:ss", the program, the patch and the user.
    for (size_t n : naglowki) {
        // The timestamp fills the first 19 characters: the year takes positions 0 to 3 with '-' at
        // 4, the hour takes 11 and 12 with ':' at 13, and the heading text starts at 19.
        EXPECT_EQ(linie[n][4], '-');
        EXPECT_EQ(linie[n][13], ':');
        EXPECT_EQ(linie[n].substr(19, naglowek.size()), naglowek);
    }
    // The English run ends its heading with "user:" and the Polish run with "użytkownik:".
    EXPECT_EQ(linie[0].substr(19 + naglowek.size()), "user: " + uzytkownik);
    EXPECT_EQ(linie[naglowki[1]].substr(19 + naglowek.size()), "użytkownik: " + uzytkownik);
    // The unpacker's line names the package inside the working folder, where the patch was split.
    EXPECT_EQ(linie[1], " Source " + TekstNaUTF8(Robocze()) + "VELMORA.PAK");
    // The two lines just before the second heading are the first run's last copy and its outcome.
    EXPECT_EQ(linie[naglowki[1] - 2], "B.TXT was copied into folder " + ja8 + "Dane\\");
    EXPECT_EQ(linie[naglowki[1] - 1], "Update successful.");
    EXPECT_EQ(linie[naglowki[1] + 1], " Źródłowy " + TekstNaUTF8(Robocze()) + "VELMORA.PAK");
    EXPECT_EQ(linie.back(), "Aktualizacja poprawna.");
}

TEST_F(BezObslugi, RunWithErrorsEndsWithOneAndItsErrorInTheLog) {
    const String ja = Folder + u"Ja\\";
    WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu", ja);
    CreateDirectoryW(W(ja), nullptr);
    ZapiszPlik(ja + u"A.TXT", "stare a");
    const String instalator = Instalator();
    // A target held open without sharing.
    HANDLE h = CreateFileW(W(ja + u"A.TXT"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The handle is closed only after the run, so the copy of A.TXT fails during it.
    const DWORD kod = Uruchom(instalator, {u"/S", u"/LANG=EN"});
    CloseHandle(h);
    // 1 means the update ran but some steps failed.
    EXPECT_EQ(kod, 1u);
    const std::vector<std::string> linie = LiniePliku(Wyjscie);
    // Without /LOG everything goes to standard output: a line saying errors follow, the two lines
    // of A.TXT's error, B.TXT's copy, which still happens, and the outcome.
    ASSERT_EQ(linie.size(), 5u) << Wyjscie;
    EXPECT_EQ(linie[0], "Errors in update - see log below");
    EXPECT_EQ(linie[1], "Error during copying file A.TXT into " + TekstNaUTF8(ja));
    EXPECT_EQ(linie[2], "Error " + TekstNaUTF8(OpisBleduSystemu(ERROR_SHARING_VIOLATION)));
    EXPECT_EQ(linie[3], "B.TXT was copied into folder " + TekstNaUTF8(ja) + "Dane\\");
    EXPECT_EQ(linie[4], "Errors in update - see log.");
    // The failed copy left the old content in place.
    EXPECT_EQ(CzytajPlik(ja + u"A.TXT"), "stare a");
    EXPECT_TRUE(Istnieje(Robocze() + u"A.TXT")); // the working folder stays
}

TEST_F(BezObslugi, DamagedPayloadEndsWithTwo) {
    const String uszkodzony = ZKrotkimRekordemWersji();
    const String zlyKonfig = ZbudujZeZlymKonfigiem("TA.TXT VELMORA\r\n");
    // Both damages, a version record one byte short and a konfig.cfg the builder refuses, end with
    // code 2 and the same message.
    for (const String& instalator : {uszkodzony, zlyKonfig}) {
        EXPECT_EQ(Uruchom(instalator, {u"/S", u"/LANG=PL"}), 2u) << Wyjscie;
        EXPECT_THAT(
            Wyjscie,
            StartsWith("Błąd wypakowania -  przypuszczalnie plik poprawek jest uszkodzony"));
    }
}

TEST_F(BezObslugi, UnknownUserOrAUserWithoutProgramsEndsWithThree) {
    Uzytkownik(Hive1, u"Anna", Folder + u"Anna");
    const String instalator = Instalator();
    // An unknown user ends with 3, and the output lists the Windows users found, here only Anna.
    EXPECT_EQ(Uruchom(instalator, {u"/S", u"/USER=Nikt", u"/LANG=EN"}), 3u);
    EXPECT_EQ(Wyjscie, "There is no Windows user Nikt\r\nWindows Users: Anna\r\n");
    // The running user has none of the programs.
    EXPECT_EQ(Uruchom(instalator, {u"/S", u"/LANG=EN"}), 3u);
    EXPECT_EQ(Wyjscie,
              "User " + TekstNaUTF8(NazwaUzytkownika()) + " has none of the updated programs\r\n");
    // The failed runs created nothing in Anna's folder.
    EXPECT_FALSE(Istnieje(Folder + u"Anna"));
    // The user's name as the list matches it, letter case ignored.
    EXPECT_EQ(Uruchom(instalator, {u"/S", u"/USER=aNNA", u"/LANG=EN"}), 0u) << Wyjscie;
    EXPECT_EQ(CzytajPlik(Folder + u"Anna\\A.TXT"), "nowe a");
}

TEST_F(BezObslugi, FolderSwitchesPlaceTheFilesAndAreWrittenToTheRegistry) {
    // Nobody has the program: without the switches the plan would go to the emergency folders.
    const String instalator = Instalator();
    const String prg = Folder + u"Wskazany\\Program";
    const String dane = Folder + u"Wskazany\\Dane";
    // The data file still lands in the Dane subfolder, now under the folder named by /DATAFOLDER.
    ASSERT_EQ(Uruchom(instalator, {u"/S", u"/PROGRAMFOLDER=" + prg, u"/DATAFOLDER=" + dane}), 0u)
        << Wyjscie;
    EXPECT_EQ(CzytajPlik(prg + u"\\A.TXT"), "nowe a");
    EXPECT_EQ(CzytajPlik(dane + u"\\Dane\\B.TXT"), "b");
    EXPECT_EQ(
        CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu"),
        prg);
    EXPECT_EQ(
        CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog danych"),
        dane);
}

TEST_F(BezObslugi, FoldersTheRegistryRefusesEndWithOneAfterTheFilesArePlaced) {
    const String klucz = u"Software\\JaxtelSoftware\\VELMORA";
    const String instalator = Instalator();
    const String prg = Folder + u"Wskazany\\Program";
    const String dane = Folder + u"Wskazany\\Dane";
    DWORD kod = 0;
    {
        // The key stays unwritable only while zamek lives, and Zalozony must be true before the
        // run counts; the block's end lifts it before the registry is read back.
        TKluczBezZapisu zamek(HKEY_CURRENT_USER, klucz);
        ASSERT_TRUE(zamek.Zalozony());
        kod = Uruchom(instalator,
                      {u"/S", u"/LANG=EN", u"/PROGRAMFOLDER=" + prg, u"/DATAFOLDER=" + dane});
    }
    // The files were placed, but the refused registry write alone turns the exit code into 1.
    EXPECT_EQ(kod, 1u) << Wyjscie;
    EXPECT_EQ(CzytajPlik(prg + u"\\A.TXT"), "nowe a");
    EXPECT_EQ(CzytajPlik(dane + u"\\Dane\\B.TXT"), "b");
    EXPECT_FALSE(Istnieje(Robocze() + u"A.TXT")); // emptied, as after any good run
    const std::vector<std::string> linie = LiniePliku(Wyjscie);
    ASSERT_GE(linie.size(), 2u) << Wyjscie;
    // "Update successful." still comes before the last line, which names the key that could not be
    // written.
    EXPECT_EQ(linie[linie.size() - 2], "Update successful.");
    EXPECT_EQ(linie.back(), "The folders could not be written to the registry: "
                            "HKEY_CURRENT_USER\\Software\\JaxtelSoftware\\VELMORA");
    // Neither value was written.
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), u"");
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog danych"), u"");
}

TEST_F(BezObslugi, WrongCommandLinesEndWithFourAndTheUsage) {
    const String instalator = Instalator();
    // Among these lines are switches without /S, repeated switches, switches with a missing or an
    // unwanted value, an empty user and an unknown language.
    const std::vector<std::vector<String>> zle = {
        {u"/S", u"/FOO"},     {u"/USER=Anna"},    {u"/S", u"/PROGRAMFOLDER=C:\\P"},
        {u"/S", u"/LANG=DE"}, {u"/S", u"/USER="}, {u"/S", u"/S"},
        {u"/S", u"/LOG"},     {u"/RESTARTREPLACE"}, {u"/S", u"/RESTARTREPLACE=1"},
        {u"/S", u"/RESTARTREPLACE", u"/RESTARTREPLACE"}};
    for (const std::vector<String>& linia : zle) {
        // The trace names each line's last switch, so a failure shows which line it came from.
        SCOPED_TRACE(TekstNaUTF8(linia.back()));
        EXPECT_EQ(Uruchom(instalator, linia), 4u);
        EXPECT_THAT(Wyjscie, HasSubstr("Usage: VELMORA_4.40.exe /S [/USER=NAME]"));
    }
    // Wyjscie now holds the last line's output, the repeated /RESTARTREPLACE, reported before the
    // usage.
    EXPECT_THAT(Wyjscie, StartsWith("Wrong parameter: /RESTARTREPLACE\r\n"));
    EXPECT_FALSE(Istnieje(Robocze())); // nothing was split
    // The usage asked for, in Polish; into the log file when one is named.
    EXPECT_EQ(Uruchom(instalator, {u"/?", u"/LANG=PL"}), 0u);
    EXPECT_THAT(Wyjscie, StartsWith("Użycie: VELMORA_4.40.exe /S"));
    EXPECT_THAT(Wyjscie, HasSubstr("4 błędna linia poleceń"));
}

TEST(LiniaPolecen, OnlyItsOwnSwitchesTurnTheWindowAway) {
    EXPECT_FALSE(CzyLiniaBezObslugi({}));
    // Arguments that are not its own switches leave the installer in its window.
    EXPECT_FALSE(CzyLiniaBezObslugi({u"EN", u"-diag"}));
    EXPECT_TRUE(CzyLiniaBezObslugi({u"/s"}));
    // One of its switches anywhere on the line is enough, whatever its letter case.
    EXPECT_TRUE(CzyLiniaBezObslugi({u"x", u"/Log=a.txt"}));
    TOpcjeBezObslugi o;
    String blad;
    // Values may contain spaces and backslashes and are kept exactly as given; "en" sets English.
    ASSERT_TRUE(CzytajLiniePolecen({u"/S", u"/USER=Anna Nowak", u"/LOG=C:\\a b\\x.log", u"/LANG=en",
                                    u"/PROGRAMFOLDER=C:\\P", u"/DATAFOLDER=D:\\"},
                                   o, blad));
    EXPECT_TRUE(o.Cicho);
    EXPECT_EQ(o.Uzytkownik, u"Anna Nowak");
    EXPECT_EQ(o.PlikLogu, u"C:\\a b\\x.log");
    EXPECT_EQ(o.English, true);
    EXPECT_EQ(o.FolderProgramu, u"C:\\P");
    EXPECT_EQ(o.FolderDanych, u"D:\\");
    // /RESTARTREPLACE was not given, so it stays false.
    EXPECT_FALSE(o.ZastapPoRestarcie);
    ASSERT_TRUE(CzytajLiniePolecen({u"/s", u"/RestartReplace"}, o, blad));
    EXPECT_TRUE(o.ZastapPoRestarcie);
    // /DATAFOLDER without /PROGRAMFOLDER is refused, and blad names the missing switch.
    EXPECT_FALSE(CzytajLiniePolecen({u"/S", u"/DATAFOLDER=D:\\"}, o, blad));
    EXPECT_EQ(blad, u"/PROGRAMFOLDER");
}

// The lines of a log (String) from the "Cannot delete file" line of the file on: that line and
// the given number after it; empty when the line is not there.
std::vector<std::string> OdLiniiUsuniecia(const std::vector<std::string>& linie,
                                          const std::string& poczatek, size_t ile) {
    for (size_t i = 0; i < linie.size(); ++i)
        if (linie[i] == poczatek)
            return std::vector<std::string>(
                linie.begin() + static_cast<std::ptrdiff_t>(i),
                linie.begin() + static_cast<std::ptrdiff_t>(std::min(linie.size(), i + 1 + ile)));
    return {};
}

TEST_F(BezObslugi, HeldFileWithoutTheSwitchEndsWithOneAndNamesItsHolderInBothLanguages) {
    const String instalator = ZPakietemDll();
    const String cel = Ja() + u"A.DLL";
    // One holder stays open for both languages, so both runs meet the same held file.
    std::unique_ptr<TProcesOkna> trzyma = TrzymajDll();
    struct TJezyk {
        const Char* Przelacznik;
        bool English;
        std::string Usun, Sprawdz, Wynik;
    };
    const std::string opis = TekstNaUTF8(OpisBleduSystemu(ERROR_SHARING_VIOLATION));
    // Each language expects the delete failure in three lines, then the holder's line with its
    // process id and user.
    for (const TJezyk& j :
         {TJezyk{u"/LANG=EN", true, "Cannot delete file ", "Check that it is not being used!",
                 "Result GetLastError "},
          TJezyk{u"/LANG=PL", false, "Nie można usunąć pliku ",
                 "Sprawdź, czy nie jest on właśnie używany!", "Wynik GetLastError "}}) {
        SCOPED_TRACE(TekstNaUTF8(j.Przelacznik));
        // Without /RESTARTREPLACE a held file is not scheduled, and the run ends with 1.
        EXPECT_EQ(Uruchom(instalator, {u"/S", j.Przelacznik}), 1u) << Wyjscie;
        EXPECT_EQ(OdLiniiUsuniecia(LiniePliku(Wyjscie), j.Usun + TekstNaUTF8(cel), 3),
                  (std::vector<std::string>{j.Usun + TekstNaUTF8(cel), j.Sprawdz, j.Wynik + opis,
                                            TekstNaUTF8(LiniaTrzymajacego(*trzyma, j.English))}))
            << Wyjscie;
    }
    // Once the holder has ended, nothing of the two runs is left: the old file is untouched, with
    // no copy in StareWersje and no .1.nowy beside it.
    trzyma->Zakoncz();
    EXPECT_EQ(CzytajPlik(cel), "MZ stary");
    EXPECT_FALSE(Istnieje(Ja() + u"StareWersje\\A.DLL"));
    EXPECT_FALSE(Istnieje(cel + u".1.nowy"));
}


TEST_F(BezObslugi, HeldFileWithRestartReplaceEndsWith3010AndIsReplacedAtTheRestart) {
    // The registration of the held library waits for the restart too.
    const String instalator = ZPakietemDll("RA.DLL=VELMORA!Katalog programu\r\n");
    const String cel = Ja() + u"A.DLL";
    std::unique_ptr<TProcesOkna> trzyma = TrzymajDll();
    // 3010 means the update succeeded but needs a restart to finish.
    ASSERT_EQ(Uruchom(instalator, {u"/S", u"/RESTARTREPLACE", u"/LANG=EN"}), 3010u) << Wyjscie;
    const std::vector<std::string> linie = LiniePliku(Wyjscie);
    const std::string c8 = TekstNaUTF8(cel);
    // IsSupersetOf leaves the order and any other lines free.
    EXPECT_THAT(linie, testing::IsSupersetOf(
                           {"At the next restart of the system the file " + c8 + " will be moved to " +
                                TekstNaUTF8(Ja()) + "StareWersje\\A.DLL,",
                            "and " + c8 + ".1.nowy will take its place",
                            "Left for after the restart of the system (the file is replaced then): " +
                                c8}))
        << Wyjscie;
    ASSERT_GE(linie.size(), 2u);
    EXPECT_EQ(linie[linie.size() - 2], "Update successful.");
    EXPECT_EQ(linie.back(),
              "Files will be replaced at the next restart of the system: restart it to finish the "
              "update.");
    // The new content waits beside the target under the name .1.nowy until the restart.
    EXPECT_EQ(CzytajPlik(cel + u".1.nowy"), "MZ nowy"); // kept under its own name
    EXPECT_FALSE(Istnieje(Ja() + u"Rozpak.tmp"));
    EXPECT_FALSE(Istnieje(Robocze())); // a good run
    trzyma->Zakoncz();
    // Ending the holder moves nothing; only the restart carries out the scheduled moves.
    EXPECT_EQ(CzytajPlik(cel), "MZ stary"); // nothing moves before the restart

    // After the restart the new file is in place, the old one is in StareWersje, and the waiting
    // copy is gone.
    RestartWindows();
    EXPECT_EQ(CzytajPlik(cel), "MZ nowy");
    EXPECT_EQ(CzytajPlik(Ja() + u"StareWersje\\A.DLL"), "MZ stary");
    EXPECT_FALSE(Istnieje(cel + u".1.nowy"));
}

TEST_F(BezObslugi, FileRefusedForAnotherReasonHasNoHolderAndIsNotScheduled) {
    const String instalator = ZPakietemDll();
    const String cel = Ja() + u"A.DLL";
    // A folder stands where the installed file's copy should go: the move is refused, and no
    // process holds anything.
    CreateDirectoryW(W(Ja() + u"StareWersje"), nullptr);
    // A folder where the old file's copy should go makes the move fail with no holder involved.
    CreateDirectoryW(W(Ja() + u"StareWersje\\A.DLL"), nullptr);
    // A refusal with no holder is not scheduled even with /RESTARTREPLACE, so the run ends with 1
    // rather than 3010.
    EXPECT_EQ(Uruchom(instalator, {u"/S", u"/RESTARTREPLACE", u"/LANG=EN"}), 1u) << Wyjscie;
    const std::vector<std::string> od =
        OdLiniiUsuniecia(LiniePliku(Wyjscie), "Cannot delete file " + TekstNaUTF8(cel), 3);
    // All three lines after the delete line must be present before they are indexed.
    ASSERT_EQ(od.size(), 4u) << Wyjscie;
    EXPECT_EQ(od[1], "Check that it is not being used!");
    EXPECT_THAT(od[2], StartsWith("Result GetLastError "));
    EXPECT_EQ(od[3], "Errors in update - see log."); // the next line is the outcome's
    // No holder is named, since no process holds the file.
    EXPECT_EQ(Wyjscie.find("The file is used by"), std::string::npos);
    EXPECT_EQ(CzytajPlik(cel), "MZ stary");
    EXPECT_FALSE(Istnieje(cel + u".1.nowy"));
}
