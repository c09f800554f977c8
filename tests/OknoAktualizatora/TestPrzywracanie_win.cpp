// The journal of an update and the restore of the previous versions, with the real installer:
// unattended (/S /RESTORE), and from the window's button after a failed update, worked from
// this process. Each folder is compared byte for byte and date for date with what it held
// before the update.
#include <map>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InstalatorTestowy_win.h"
#include "InstallPoprawki/Silnik/Teksty.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// Builds a real installer around a small package and a config, runs it unattended or through its
// window, and compares snapshots of each folder taken before the update with those taken after a
// restore. Przygotuj must run first in a test: it writes the program folder into the registry,
// packs four members with JXPak, lays down older copies with distinct dates, and returns the built
// installer. Migawka records a hash, a size and a last-write time for each file, so a restore must
// bring back bytes and dates, not only names. UruchomBezOkna keeps each run's output in Wyjscie
// for the later checks and returns the exit code, which the tests compare with 0, 1, 4 or 5.
void UstawCzas(const String& plik, WORD rok, WORD miesiac, WORD dzien) {
    // The time is 9:30 local on the given day; the day of the week is left at 0 because
    // SystemTimeToFileTime ignores it.
    SYSTEMTIME st = {rok, miesiac, 0, dzien, 9, 30, 0, 0};
    FILETIME lokalny, utc;
    SystemTimeToFileTime(&st, &lokalny);
    // SetFileTime takes UTC, so the local time is converted first.
    LocalFileTimeToFileTime(&lokalny, &utc);
    HANDLE h = CreateFileW(W(plik), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           0, nullptr);
    // Only the last-write time is set; the creation and access times are passed as null and stay
    // as they were.
    SetFileTime(h, nullptr, nullptr, &utc);
    CloseHandle(h);
}

// Every file below a folder: a hash of its bytes, its size and its last-write time. Journals left
// out.
using TMigawka = std::map<String, std::tuple<size_t, size_t, uint64_t>>;

// Joins the lines into one UTF-8 string, each line ending in \n, so HasSubstr can search the whole
// chronicle at once.
std::string Razem(const std::vector<String>& linie) {
    std::string t;
    for (const String& l : linie)
        t += TekstNaUTF8(l) + "\n";
    return t;
}

} // namespace

// Adds unattended runs, folder snapshots and one prepared update to the OknoAktualizatora fixture;
// the window tests below also use its Proces and Okno.
class Przywracanie : public OknoAktualizatora {
protected:
    // The installer with its switches, no window, its output kept; the exit code.
    DWORD UruchomBezOkna(const String& instalator, const std::vector<String>& przelaczniki) {
        TProcesOkna p(instalator, przelaczniki, true);
        // Waits up to 120000 ms. A timeout is recorded as a failure, but the output and exit code
        // are still read.
        EXPECT_TRUE(p.CzekajNaKoniec(120000));
        // Kept in a member so the streamed failure messages and later HasSubstr checks can read
        // it.
        Wyjscie = p.Wyjscie();
        return p.KodWyjscia();
    }
    // bezDanych: the data folder below the program folder left out.
    TMigawka Migawka(const String& folder, bool bezDanych = false) {
        TMigawka m;
        // Names are relative to folder. Entries ending in a backslash are folders and are skipped.
        // Anything containing Dziennik_ is skipped because restores rewrite the journals' state.
        for (const String& n : Zawartosc(folder)) {
            if (n.ends_with(u"\\") || n.find(u"Dziennik_") != String::npos ||
                (bezDanych && n.starts_with(u"Dane\\")))
                continue;
            WIN32_FILE_ATTRIBUTE_DATA a;
            GetFileAttributesExW(W(folder + n), GetFileExInfoStandard, &a);
            const std::string dane = CzytajPlik(folder + n);
            // The 64-bit time joins the two FILETIME halves, the high half shifted left by 32
            // bits.
            m[n] = {std::hash<std::string>()(dane), dane.size(),
                    (static_cast<uint64_t>(a.ftLastWriteTime.dwHighDateTime) << 32) |
                        a.ftLastWriteTime.dwLowDateTime};
        }
        return m;
    }
    // This is the Dane subfolder of the program folder, the same one the |Dane suffix names in
    // konfig.cfg's B.TXT line.
    String Dane() const { return Ja() + u"Dane\\"; }
    // Installed: A.DLL and D.TXT old, the test COM library registered as an older copy, the data
    // file B.TXT. The patch: VELMORA.PAK with a new A.DLL, a new file C.TXT, the COM library of
    // another date (registered by the plan) and, last, D.TXT; B.TXT copied into the data folder.
    String Przygotuj() {
        // The config's targets name VELMORA!Katalog programu, and this registry value holds that
        // folder.
        WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu",
                     Ja());
        const String czlony = Folder + u"czlony\\";
        CreateDirectoryW(W(czlony), nullptr);
        ZapiszPlik(czlony + u"A.DLL", "MZ nowy");
        ZapiszPlik(czlony + u"C.TXT", "nowe c");
        ZapiszPlik(czlony + u"D.TXT", "nowe d");
        EXPECT_TRUE(CopyFileW(W(Bin + u"PomocnikComDll.dll"), W(czlony + u"PomocnikComDll.dll"), FALSE));
        // Given a later date than the installed copy below, so identical bytes still differ by
        // date.
        UstawCzas(czlony + u"PomocnikComDll.dll", 2026, 12, 1);
        CreateDirectoryW(W(Folder + u"zrodla"), nullptr);
        String argumenty = u"create " + Cudzyslow(Folder + u"zrodla\\VELMORA.PAK");
        // The packing order puts D.TXT last; the held-file tests rely on the unpack reaching it
        // only after A.DLL has been replaced.
        for (const Char* c : {u"A.DLL", u"C.TXT", u"PomocnikComDll.dll", u"D.TXT"})
            argumenty += u" " + Cudzyslow(czlony + c);
        TWynikProcesu pak = UruchomIPrzechwyc(Bin + u"JXPak.exe", argumenty);
        EXPECT_EQ(pak.kod, 0u) << pak.wyjscie;
        CreateDirectoryW(W(Ja()), nullptr);
        CreateDirectoryW(W(Dane()), nullptr);
        ZapiszPlik(Ja() + u"A.DLL", "MZ stary");
        // Each old file gets its own day, so a snapshot can tell a restored date from the
        // update's.
        UstawCzas(Ja() + u"A.DLL", 2025, 1, 1);
        ZapiszPlik(Ja() + u"D.TXT", "stare d");
        UstawCzas(Ja() + u"D.TXT", 2025, 1, 2);
        // The same library as the package member, installed as the older copy.
        EXPECT_TRUE(CopyFileW(W(Bin + u"PomocnikComDll.dll"), W(Ja() + u"PomocnikComDll.dll"), FALSE));
        UstawCzas(Ja() + u"PomocnikComDll.dll", 2025, 1, 3);
        ZapiszPlik(Dane() + u"B.TXT", "stare b");
        UstawCzas(Dane() + u"B.TXT", 2025, 1, 4);
        // konfig.cfg names three targets, each a prefixed file name, an equals sign and a registry
        // folder; B.TXT's line adds the Dane subfolder.
        return Zbuduj({{u"konfig.cfg", "TVELMORA.PAK=VELMORA!Katalog programu\r\n"
                                       "RPomocnikComDll.dll=VELMORA!Katalog programu\r\n"
                                       "TB.TXT=VELMORA!Katalog danych|Dane\r\n"},
                       {u"B.TXT", "nowe b"}});
    }
    String Zarejestrowana() {
        // The test expects "<no key>" from this once the library's key is gone.
        return CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JXTesty\\ComDll", u"Zarejestrowano");
    }
    std::string Wyjscie;
};

TEST_F(Przywracanie, UpdateThenRestorePutsEveryFolderBackAndRegistersTheLibraryAgain) {
    const String instalator = Przygotuj();
    // The snapshot before the update; each restore below must match it exactly.
    const TMigawka ja = Migawka(Ja());
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/LANG=EN"}), 0u) << Wyjscie;
    EXPECT_EQ(CzytajPlik(Ja() + u"A.DLL"), "MZ nowy");
    EXPECT_EQ(CzytajPlik(Ja() + u"C.TXT"), "nowe c");
    EXPECT_EQ(CzytajPlik(Dane() + u"B.TXT"), "nowe b");
    // The old B.TXT is kept in the StareWersje folder inside the data folder.
    EXPECT_EQ(CzytajPlik(Dane() + u"StareWersje\\B.TXT"), "stare b");
    EXPECT_EQ(Zarejestrowana(), Ja() + u"PomocnikComDll.dll");

    // The journal of each folder, shown by JXDane.
    const String dziennik = Ja() + u"StareWersje\\Dziennik_0001.txt";
    ASSERT_TRUE(Istnieje(dziennik));
    ASSERT_TRUE(Istnieje(Dane() + u"StareWersje\\Dziennik_0001.txt"));
    // JXDane prints the journal as text, and the checks pick single fields out of it.
    TWynikProcesu pokaz = UruchomIPrzechwyc(
        Bin + u"JXDane.exe", u"pokaz --klasa TDziennikAktualizacji --z tekst " + Cudzyslow(dziennik));
    EXPECT_EQ(pokaz.kod, 0u) << pokaz.wyjscie;
    EXPECT_THAT(pokaz.wyjscie, HasSubstr("object TDziennikAktualizacji"));
    EXPECT_THAT(pokaz.wyjscie, HasSubstr("Program=\"VELMORA\""));
    EXPECT_THAT(pokaz.wyjscie, HasSubstr("Wersja=\"4.40\""));
    EXPECT_THAT(pokaz.wyjscie, HasSubstr("Nazwa=\"A.DLL\""));
    EXPECT_THAT(pokaz.wyjscie, HasSubstr("Rejestracja=\"R\""));
    EXPECT_THAT(pokaz.wyjscie, HasSubstr("Stan=\"Zakonczony\""));
    // 8 is the length of "MZ stary", the A.DLL that was backed up.
    EXPECT_THAT(pokaz.wyjscie, HasSubstr("RozmiarKopii=8"));

    // The registration is gone; the restore must make it again from the file it puts back.
    UsunKlucz(HKEY_CURRENT_USER, u"Software\\JXTesty\\ComDll");
    const String log = Folder + u"przywracanie.log";
    // /LOG writes the restore's report to a file, which is shown on failure and searched below.
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/RESTORE", u"/LANG=EN", u"/LOG=" + log}), 0u)
        << CzytajPlik(log);
    // An equal snapshot means every file's bytes and write time came back, and that C.TXT, which
    // the update added, is gone.
    EXPECT_EQ(Migawka(Ja()), ja);
    EXPECT_EQ(Zarejestrowana(), Ja() + u"PomocnikComDll.dll");
    // StareWersje holds nothing but the journals, now marked restored.
    EXPECT_EQ(Zawartosc(Ja() + u"StareWersje\\"), std::vector<String>{u"Dziennik_0001.txt"});
    EXPECT_EQ(Zawartosc(Dane() + u"StareWersje\\"), std::vector<String>{u"Dziennik_0001.txt"});
    EXPECT_THAT(CzytajPlik(dziennik), HasSubstr("Stan=\"Przywrocony\""));
    const std::string tekst = CzytajPlik(log);
    const std::string ja8 = TekstNaUTF8(Ja());
    // ja8 ends in a backslash, so the file lines below read as full paths.
    EXPECT_THAT(tekst, HasSubstr("Folder " + ja8 + ": run no. 1 of "));
    EXPECT_THAT(tekst, HasSubstr("  goes back from StareWersje: A.DLL\r\n"));
    EXPECT_THAT(tekst, HasSubstr("  is removed: C.TXT\r\n"));
    EXPECT_THAT(tekst, HasSubstr(ja8 + "A.DLL was put back from StareWersje\r\n"));
    EXPECT_THAT(tekst, HasSubstr(ja8 + "C.TXT was removed\r\n"));
    EXPECT_THAT(tekst, HasSubstr(ja8 + "Dane\\B.TXT was put back from StareWersje\r\n"));
    EXPECT_THAT(tekst, HasSubstr("Registration COM/DLL successful: " + ja8 + "PomocnikComDll.dll"));
    EXPECT_THAT(tekst, HasSubstr("Previous versions restored.\r\n"));
    // The installer's working folder must not outlive the restore.
    EXPECT_FALSE(Istnieje(Robocze()));

    // Once more: nothing to do, nothing changed.
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/RESTORE", u"/LANG=PL"}), 5u) << Wyjscie;
    EXPECT_EQ(Wyjscie, "Nie ma nic do przywrócenia.\r\n");
    EXPECT_EQ(Migawka(Ja()), ja);
}

// A library the run brought and registered: the restore takes its registration away before it
// removes the file, and says so.
TEST_F(Przywracanie, ANewLibraryTheRunRegisteredIsUnregisteredAndRemoved) {
    const String instalator = Przygotuj();
    // With the library deleted and unregistered beforehand, the update brings it as a new file
    // rather than a replacement.
    ASSERT_TRUE(DeleteFileW(W(Ja() + u"PomocnikComDll.dll")));
    UsunKlucz(HKEY_CURRENT_USER, u"Software\\JXTesty\\ComDll");
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/LANG=EN"}), 0u) << Wyjscie;
    EXPECT_EQ(Zarejestrowana(), Ja() + u"PomocnikComDll.dll");
    const String log = Folder + u"przywracanie.log";
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/RESTORE", u"/LANG=EN", u"/LOG=" + log}), 0u)
        << CzytajPlik(log);
    EXPECT_FALSE(Istnieje(Ja() + u"PomocnikComDll.dll"));
    EXPECT_EQ(Zarejestrowana(), u"<no key>");
    const std::string ja8 = TekstNaUTF8(Ja());
    // The unregistration line must come directly before the removal line.
    EXPECT_THAT(CzytajPlik(log),
                HasSubstr("Unregistration COM/DLL successful: " + ja8 + "PomocnikComDll.dll\r\n" +
                          ja8 + "PomocnikComDll.dll was removed\r\n"));
}

TEST_F(Przywracanie, RunCutShortByAHeldFileIsUndone) {
    const String instalator = Przygotuj();
    const TMigawka ja = Migawka(Ja());
    DWORD kod = 0;
    {
        // D.TXT, the package's last member, cannot be moved aside: the unpack stops there.
        HANDLE h = CreateFileW(W(Ja() + u"D.TXT"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                               nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        // The file is opened with no sharing, and the handle is closed only after the run has
        // ended.
        kod = UruchomBezOkna(instalator, {u"/S", u"/LANG=EN"});
        CloseHandle(h);
    }
    // Exit code 1: the run stopped after A.DLL was replaced and before D.TXT.
    ASSERT_EQ(kod, 1u) << Wyjscie;
    EXPECT_EQ(CzytajPlik(Ja() + u"A.DLL"), "MZ nowy");
    EXPECT_EQ(CzytajPlik(Ja() + u"D.TXT"), "stare d");
    EXPECT_THAT(CzytajPlik(Ja() + u"StareWersje\\Dziennik_0001.txt"),
                HasSubstr("Stan=\"BezZmian\""));
    // The restore undoes the partial run; D.TXT was never moved, so the output does not mention
    // it.
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/RESTORE", u"/LANG=EN"}), 0u) << Wyjscie;
    EXPECT_EQ(Migawka(Ja()), ja);
    EXPECT_THAT(Wyjscie, testing::Not(HasSubstr("D.TXT")));
}

TEST_F(Przywracanie, AlteredBackupRefusesItsFolderAndTheOthersAreRestored) {
    const String instalator = Przygotuj();
    const TMigawka dane = Migawka(Dane());
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/LANG=EN"}), 0u) << Wyjscie;
    // 14 bytes against the 8 recorded in the journal, so the backup's size no longer matches.
    ZapiszPlik(Ja() + u"StareWersje\\A.DLL", "MZ podmieniony");
    // Taken after the change and without Dane, because the data folder is still expected to come
    // back while the program folder stays as it is.
    const TMigawka ja = Migawka(Ja(), true);
    // Exit code 1 reports that only part of the restore was done.
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/RESTORE", u"/LANG=EN"}), 1u) << Wyjscie;
    EXPECT_EQ(Migawka(Ja(), true), ja);
    EXPECT_EQ(Migawka(Dane()), dane);
    const std::string ja8 = TekstNaUTF8(Ja());
    EXPECT_THAT(Wyjscie, HasSubstr("Errors in restore - see log below\r\nThe folder " + ja8 +
                                   " is not restored, nothing was changed in it:\r\n"
                                   "  A.DLL: its backup in StareWersje differs in size or date "
                                   "from the journal\r\n"));
    EXPECT_THAT(Wyjscie, HasSubstr(ja8 + "Dane\\B.TXT was put back from StareWersje\r\n"));
    EXPECT_THAT(Wyjscie, HasSubstr("Errors in restore - see log.\r\n"));
    // The refused folder's journal waits for another try.
    EXPECT_THAT(CzytajPlik(Ja() + u"StareWersje\\Dziennik_0001.txt"),
                HasSubstr("Stan=\"Zakonczony\""));
}

TEST_F(Przywracanie, ALaterRunMarksTheOlderJournalAndIsTheOneRestored) {
    const String instalator = Przygotuj();
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/LANG=EN"}), 0u) << Wyjscie;
    // The files as the first run left them, then a second run over them.
    ZapiszPlik(Ja() + u"A.DLL", "MZ inny, dłuższy");
    const TMigawka poPierwszej = Migawka(Ja());
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/LANG=EN"}), 0u) << Wyjscie;
    EXPECT_THAT(CzytajPlik(Ja() + u"StareWersje\\Dziennik_0001.txt"),
                HasSubstr("Stan=\"NieDoPrzywrocenia\"")) << Wyjscie;
    // The second run writes its own journal, numbered 0002.
    ASSERT_TRUE(Istnieje(Ja() + u"StareWersje\\Dziennik_0002.txt"));
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/RESTORE", u"/LANG=EN"}), 0u) << Wyjscie;
    // The restore takes the later run, not the first one.
    EXPECT_THAT(Wyjscie, HasSubstr(": run no. 2 of "));
    TMigawka oczekiwana = poPierwszej;
    // The older backups the second run replaced are gone for good.
    TMigawka po = Migawka(Ja());
    for (const Char* kopia : {u"StareWersje\\A.DLL", u"Dane\\StareWersje\\B.TXT"}) {
        oczekiwana.erase(kopia);
        po.erase(kopia);
    }
    EXPECT_EQ(po, oczekiwana);
    // A.DLL comes back as the second run found it, not as it was before the first run.
    EXPECT_EQ(CzytajPlik(Ja() + u"A.DLL"), "MZ inny, dłuższy");
}

TEST_F(Przywracanie, WrongRestoreCommandLinesEndWithFour) {
    const String instalator = Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"},
                                      {u"A.TXT", "a"}});
    // Restore with another switch, a repeated /RESTORE, /RESTORE with a value, and restore with
    // folder switches; each must end with 4 and print the usage line.
    for (const std::vector<String>& linia :
         {std::vector<String>{u"/S", u"/RESTORE", u"/RESTARTREPLACE"},
          std::vector<String>{u"/S", u"/RESTORE", u"/RESTORE"},
          std::vector<String>{u"/S", u"/RESTORE=1"},
          std::vector<String>{u"/S", u"/RESTORE", u"/PROGRAMFOLDER=C:\\P", u"/DATAFOLDER=C:\\D"}}) {
        EXPECT_EQ(UruchomBezOkna(instalator, linia), 4u) << Wyjscie;
        EXPECT_THAT(Wyjscie, HasSubstr("/S /RESTORE [/USER=NAME]"));
    }
}

TEST_F(Przywracanie, WindowRestoresAfterAFailedUpdateFromItsButton) {
    const String instalator = Przygotuj();
    const TMigawka ja = Migawka(Ja());
    // Held with no sharing, as in the unattended case, so the run in the window fails at D.TXT.
    HANDLE h = CreateFileW(W(Ja() + u"D.TXT"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    Uruchom(instalator);
    KliknijPrzycisk(Aktualizuj());
    // Held by this process: the window asks; cancel fails the run.
    HWND k = CzekajNaKomunikat(*Proces);
    NacisnijPrzyciskKomunikatu(k, IDCANCEL);
    EXPECT_EQ(Odpowiedz(), u"Errors in update - see log.");
    // The main button turns into Finish once the run is over.
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    // Released before restoring, so D.TXT can be moved.
    CloseHandle(h);
    HWND przywroc = nullptr;
    // The restore button shows up only after the failed run, so it is polled until it exists and
    // is visible.
    ASSERT_TRUE(CzekajAz([&] {
        przywroc = KontrolkaWgTekstu(Okno, u"Restore previous versions", u"Button");
        return przywroc != nullptr && IsWindowVisible(przywroc);
    }));
    KliknijPrzycisk(przywroc);
    EXPECT_EQ(Odpowiedz(), u"Previous versions restored.");
    ASSERT_TRUE(CzekajNaTekst(EtykietaKroniki(), u"Previous versions restored."));
    const std::vector<String> kronika = LinieTekstu(Kronika());
    EXPECT_THAT(kronika, Contains(Ja() + u"A.DLL was put back from StareWersje"));
    EXPECT_THAT(kronika, Contains(Ja() + u"C.TXT was removed"));
    EXPECT_THAT(kronika, Contains(u"Previous versions restored."));
    // The update's lines stay above the restore's.
    EXPECT_THAT(Razem(kronika), HasSubstr("Errors in update - see log below"));
    // The button hides again after its restore.
    EXPECT_FALSE(IsWindowVisible(przywroc));
    EXPECT_EQ(Migawka(Ja()), ja);
    KliknijPrzycisk(Aktualizuj());
    // Finish ends the installer, and the test waits for its process to end.
    CzekajNaKoniecProcesu();
}

TEST_F(Przywracanie, WindowInRestoreModeShowsThePlanAndRestores) {
    const String instalator = Przygotuj();
    const TMigawka ja = Migawka(Ja());
    ASSERT_EQ(UruchomBezOkna(instalator, {u"/S", u"/LANG=EN"}), 0u) << Wyjscie;
    // Only /RESTORE is passed, so the installer opens its window in restore mode.
    Proces = std::make_unique<TProcesOkna>(instalator, std::vector<String>{u"/RESTORE"});
    Okno = CzekajNaOkno(*Proces, NazwaProducenta);
    ASSERT_NE(Okno, nullptr);
    // Index 1 is expected to give the English texts checked below.
    WybierzJezyk(1);
    // In restore mode the main button reads Restore instead of its update text.
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Restore"));
    // The plan lists files by name only, one line each, under what will be done to them, including
    // B.TXT from the data folder.
    const std::vector<String> plan = LinieTekstu(Plan());
    EXPECT_THAT(plan, Contains(u"  goes back from StareWersje: A.DLL"));
    EXPECT_THAT(plan, Contains(u"  is removed: C.TXT"));
    EXPECT_THAT(plan, Contains(u"  goes back from StareWersje: B.TXT"));
    KliknijPrzycisk(Aktualizuj());
    EXPECT_EQ(Odpowiedz(), u"Previous versions restored.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    EXPECT_EQ(Migawka(Ja()), ja);
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}
