/*
 * Tests the start-up values of a program: its executable folder, its name and its data folder.
 * Each test runs a copy of a helper program and reads named fields from its output with
 * PoleWyjscia. The switch -(KatalogDanych), an INI file beside the executable or the registry
 * value "Katalog danych" can each choose the data folder, the INI file ahead of the registry; with
 * none of them, the executable's folder is used. The tests show the chosen folder being made with
 * its parents, a failure being kept and told again, a registry failure falling back to the
 * executable's folder, and the error log lying in the data folder.
 */
#include <gtest/gtest.h>

#include <shlobj.h>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/RegDefaults_win.h"
#include "JXFunkcje/WersjaSystemu_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

// Each case is a process of its own: the start-up values are worked out once per process. The
// helper reads its command line as the system's programs do: a backslash before a closing quote
// is a backslash, so a folder is quoted as it stands.
class WartosciStartowe : public FolderTymczasowy {
protected:
    // The helper reads its registry value under this key; TearDown removes it so that no value
    // carries over to the next test.
    const String KluczProgramu = u"Software\\JaxtelSoftware\\PomocnikKatalogDanych";

    void TearDown() override {
        UsunKlucz();
        FolderTymczasowy::TearDown();
    }
    void UsunKlucz() {
        RegDeleteTreeW(HKEY_CURRENT_USER, W(KluczProgramu));
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\JaxtelSoftware"); // only when nothing else is in it
    }

    // A copy of the helper in a folder of its own, so an INI file and an error log can lie
    // beside it.
    String Kopia(const String& nazwa) {
        // Each copy gets its own folder; the returned path ends in a backslash, as the EXE field
        // does.
        const String folder = Folder + nazwa + u"\\";
        EXPECT_TRUE(CreateDirectoryW(W(folder), nullptr));
        EXPECT_TRUE(CopyFileW(W(FolderProgramowTestow() + u"PomocnikKatalogDanych.exe"),
                              W(folder + u"PomocnikKatalogDanych.exe"), FALSE));
        return folder;
    }
    static TWynikProcesu Uruchom(const String& folder, const String& argumenty = String()) {
        return UruchomIPrzechwyc(folder + u"PomocnikKatalogDanych.exe", argumenty);
    }
};

TEST_F(WartosciStartowe, ExecutableFolderAndProgramName) {
    const String exe = Kopia(u"exe");
    const TWynikProcesu w = Uruchom(exe);
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "EXE"), exe);
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "PROGRAM"), u"PomocnikKatalogDanych");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "DANE"), exe); // nothing chose another folder
}

TEST_F(WartosciStartowe, SwitchChoosesTheFolderAndMakesItsParents) {
    const String exe = Kopia(u"exe");
    const String dane = Folder + u"dane\\a\\b";
    // The whole switch is quoted with a trailing space; the result gains a backslash, and the
    // missing parents "a" and "b" are made.
    const TWynikProcesu w = Uruchom(exe, Cudzyslow(u"-(KatalogDanych) " + dane + u" "));
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "DANE"), dane + u"\\");
    EXPECT_TRUE(Istnieje(dane));

    wchar_t lokalne[MAX_PATH];
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, lokalne)));
    // The switch name is matched without regard to case, and with no folder after it the data
    // folder is a fixed subfolder of the user's local application data folder.
    EXPECT_EQ(PoleWyjscia(Uruchom(exe, u"-(katalogdanych)").wyjscie, "DANE"), ZW(lokalne) + u"\\JaxtelSoftware\\");
}

TEST_F(WartosciStartowe, IniFileThenRegistry) {
    const String exe = Kopia(u"exe");
    // The spaces around the INI value are trimmed, and a backslash is added at the end.
    ZapiszPlik(exe + u"PomocnikKatalogDanych.ini", "[Params]\r\nKatalogDanych=  " + TekstNaUTF8(Folder) + "ini  \r\n");
    EXPECT_EQ(PoleWyjscia(Uruchom(exe).wyjscie, "DANE"), Folder + u"ini\\");

    ASSERT_TRUE(ZapiszWartosciRejestru(u"Katalog danych= " + Folder + u"rejestr\\", KluczProgramu, HKEY_CURRENT_USER));
    EXPECT_EQ(PoleWyjscia(Uruchom(exe).wyjscie, "DANE"), Folder + u"ini\\"); // the INI file comes first
    DeleteFileW(W(exe + u"PomocnikKatalogDanych.ini"));
    EXPECT_EQ(PoleWyjscia(Uruchom(exe).wyjscie, "DANE"), Folder + u"rejestr\\");
    EXPECT_TRUE(Istnieje(Folder + u"rejestr"));
}

TEST_F(WartosciStartowe, ChosenFolderThatCannotBeMadeIsAnError) {
    const String exe = Kopia(u"exe");
    ZapiszPlik(Folder + u"plik", "a file where a folder should be");
    const String dane = Folder + u"plik\\dane\\";
    const TWynikProcesu w = Uruchom(exe, u"\"-(KatalogDanych)" + dane + u"\"");
    // A chosen folder that cannot be made ends the helper with code 3; the message splits its two
    // parts with CR.
    EXPECT_EQ(w.kod, 3u);
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "BLAD"), u"Błąd tworzenia katalogu danych: " + dane +
                                                   u"\rByć może uprawnienia użytkownika systemu Windows są niewystarczające.");
}

TEST_F(WartosciStartowe, AFailureIsKeptAndToldAgainNotTriedAnew) {
    const String exe = Kopia(u"exe");
    ZapiszPlik(Folder + u"plik", "a file where a folder should be");
    const String dane = Folder + u"plik\\dane";
    // The file in the way goes after the first answer: a second try would now succeed.
    const TWynikProcesu w = Uruchom(exe, u"\"-(KatalogDanych)" + dane + u"\" usun " + Cudzyslow(Folder + u"plik"));
    // The folder in the message gains a trailing backslash, although it was given without one.
    const String blad = u"Błąd tworzenia katalogu danych: " + dane + u"\\" +
                        u"\rByć może uprawnienia użytkownika systemu Windows są niewystarczające.";
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "BLAD"), blad);
    EXPECT_FALSE(Istnieje(Folder + u"plik"));
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "BLAD2"), blad);
    EXPECT_FALSE(Istnieje(dane));
}

TEST_F(WartosciStartowe, AFolderEndingInABackslashBeforeTheClosingQuoteKeepsNoQuote) {
    const String exe = Kopia(u"exe");
    const String dane = Folder + u"Moje Dane\\";
    // The space in "Moje Dane" is why the switch is quoted; "log wpis" after it stays as two
    // parameters.
    const TWynikProcesu w = Uruchom(exe, u"\"-(KatalogDanych)" + dane + u"\" log wpis");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "DANE"), dane);
    EXPECT_TRUE(Istnieje(dane));
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "LOG"), u"1"); // the parameters after it stay parameters
    EXPECT_TRUE(Istnieje(dane + u"Errors.txt"));
}

TEST_F(WartosciStartowe, RegistryFolderThatCannotBeMadeFallsBackToTheExecutableFolder) {
    const String exe = Kopia(u"exe");
    ZapiszPlik(Folder + u"plik", "a file where a folder should be");
    const String dane = Folder + u"plik\\dane\\";
    ASSERT_TRUE(ZapiszWartosciRejestru(u"Katalog danych=" + dane, KluczProgramu, HKEY_CURRENT_USER));
    const TWynikProcesu w = Uruchom(exe);
    // Unlike the switch, a registry folder that cannot be made is not fatal: the exit code is 0.
    EXPECT_EQ(w.kod, 0u);
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "DANE"), exe);
    const std::string log = CzytajPlik(exe + u"Errors.txt");
    // A tab starts the entry, CR joins the failure to the fallback, and CRLF ends it.
    EXPECT_NE(log.find(TekstNaUTF8(u"\tBłąd tworzenia katalogu danych: " + dane + u"\rZmieniono katalog danych na katalog EXE: " +
                                   exe + u"\r\n")),
              std::string::npos)
        << log;
}

TEST_F(WartosciStartowe, ErrorLogLiesInTheDataFolder) {
    const String exe = Kopia(u"exe");
    const String dane = Folder + u"dane\\";
    const TWynikProcesu w = Uruchom(exe, u"\"-(KatalogDanych)" + dane + u"\" log \"pierwszy wpis\"");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "LOG"), u"1");
    const std::string log = CzytajPlik(dane + u"Errors.txt");
    const std::string koniec = "\tV " + TekstNaUTF8(DajWersjeSystemu().VersionAll) + "\tpierwszy wpis\r\n";
    // 3 bytes of byte order mark, 3 bytes of "-> ", then 19 bytes that are not compared, then the
    // expected ending.
    ASSERT_EQ(log.size(), 3 + 3 + 19 + koniec.size()) << log;
    // The log starts with the UTF-8 byte order mark.
    EXPECT_EQ(log.substr(0, 6), "\xEF\xBB\xBF-> ");
    EXPECT_EQ(log.substr(25), koniec);

    // A bare file name lies in the data folder too.
    EXPECT_EQ(PoleWyjscia(Uruchom(exe, u"\"-(KatalogDanych)" + dane + u"\" log x moj.log 0").wyjscie, "LOG"), u"1");
    // A bare file name like "moj.log" is also placed in the data folder.
    EXPECT_TRUE(Istnieje(dane + u"moj.log"));
}
