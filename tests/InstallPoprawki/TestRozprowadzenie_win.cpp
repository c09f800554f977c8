// Carrying out a plan: every step's line in both languages, and what stops the walk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BudowaPak.h"
#include "FolderTymczasowy_win.h"
#include "JXFunkcje/Rejestr_win.h"
#include "Pomoc.h"
#include "SilnikTestowy_win.h"
#include "UruchomPomocnika_win.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sets only the last-write time of an existing file; the creation and access times are passed as
// null and so are left as they are.
void UstawCzas(const String& plik, const SYSTEMTIME& czas) {
    HANDLE h = CreateFileW(W(plik), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME ft;
    SystemTimeToFileTime(&czas, &ft);
    SetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
}

// Starszy lies before Nowszy. Both have zero seconds and milliseconds, so they pass unchanged
// through the two-second resolution of DOS time stamps.
const SYSTEMTIME Starszy = {2024, 3, 0, 1, 10, 0, 0, 0};
const SYSTEMTIME Nowszy = {2025, 6, 0, 2, 12, 30, 0, 0};

} // namespace

class Rozprowadzenie : public FolderTymczasowy {
protected:
    // Zrodla and Cel are built from Folder after the base set-up has run. FolderSpakowanychPlikow
    // points the walk at Zrodla for the plan's file names.
    void SetUp() override {
        FolderTymczasowy::SetUp();
        Zrodla = Folder + u"JXPoprawkiNew\\";
        Cel = Folder + u"Cel\\";
        CreateDirectoryW(W(Zrodla), nullptr);
        S.A->FolderSpakowanychPlikow = Zrodla;
    }
    void TearDown() override {
        // Read-only files would stay behind.
        for (const String& f : Zawartosc(Folder))
            SetFileAttributesW(W(Folder + f), FILE_ATTRIBUTE_NORMAL);
        FolderTymczasowy::TearDown();
    }
    // EnglishVersion switches the language of the lines the walk writes; kronika gathers the
    // success lines and bledy the error lines.
    void Jezyk(bool english) { S.A->SetLogicznePola(TAktualizacjaJX::EnglishVersion, english); }
    std::vector<String> Kronika() { return TSilnikTestowy::Linie(*S.A->kronika); }
    std::vector<String> Bledy() { return TSilnikTestowy::Linie(*S.A->bledy); }

    TSilnikTestowy S;
    String Zrodla, Cel;
};

TEST_F(Rozprowadzenie, EmptyTargetFolderEndsTheWalkBeforeAnyEntry) {
    ZapiszPlik(Zrodla + u"A.TXT", "a");
    S.WpisPlanu(u"T", u"A.TXT", u"");
    S.WpisPlanu(u"T", u"A.TXT", Cel);
    // The first entry has an empty target folder. Its failure makes the walk return false, and the
    // second entry, whose folder is valid, is never carried out.
    EXPECT_FALSE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Bledy(), ElementsAre(u"Unable to create directory"));
    EXPECT_THAT(Kronika(), IsEmpty());
    EXPECT_FALSE(Istnieje(Cel + u"A.TXT"));
}

TEST_F(Rozprowadzenie, CopyAlwaysReplacesAndLogsInBothLanguages) {
    ZapiszPlik(Zrodla + u"A.TXT", "nowy");
    CreateDirectoryW(W(Cel), nullptr);
    ZapiszPlik(Cel + u"A.TXT", "stary");
    // A lower-case code acts as its upper-case form. T overwrites the existing target without
    // comparing times.
    S.WpisPlanu(u"t", u"A.TXT", Cel);
    S.WpisPlanu(u"T", u"A.TXT", Cel + u"Pod\\Folder\\"); // made with its parents
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_EQ(CzytajPlik(Cel + u"A.TXT"), "nowy");
    EXPECT_EQ(CzytajPlik(Cel + u"Pod\\Folder\\A.TXT"), "nowy");
    EXPECT_THAT(Kronika(), ElementsAre(u"Przekopiowano A.TXT do folderu " + Cel,
                                       u"Przekopiowano A.TXT do folderu " + Cel + u"Pod\\Folder\\"));
    Jezyk(true);
    S.A->kronika->Clear();
    // A second walk copies both files again, this time writing English lines.
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Kronika(), ElementsAre(u"A.TXT was copied into folder " + Cel,
                                       u"A.TXT was copied into folder " + Cel + u"Pod\\Folder\\"));
    EXPECT_THAT(Bledy(), IsEmpty());
}

TEST_F(Rozprowadzenie, FailedCopiesGiveTheirErrorLineAndTheWalkGoesOn) {
    ZapiszPlik(Zrodla + u"A.TXT", "nowy");
    ZapiszPlik(Zrodla + u"B.TXT", "nowy");
    ZapiszPlik(Zrodla + u"C.TXT", "c");
    CreateDirectoryW(W(Cel), nullptr);
    // A folder in the target's place (a read-only target fails the same way on Windows, but
    // Wine run by root writes through the read-only attribute).
    CreateDirectoryW(W(Cel + u"A.TXT"), nullptr);
    ZapiszPlik(Cel + u"B.TXT", "stary");
    // The source is newer than the target, so the N entry does try to copy B.TXT and meets the
    // lock.
    UstawCzas(Cel + u"B.TXT", Starszy);
    UstawCzas(Zrodla + u"B.TXT", Nowszy);
    // Another process's handle without sharing.
    HANDLE zajety = CreateFileW(W(Cel + u"B.TXT"), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(zajety, INVALID_HANDLE_VALUE);
    S.WpisPlanu(u"T", u"A.TXT", Cel);
    S.WpisPlanu(u"N", u"B.TXT", Cel);
    S.WpisPlanu(u"T", u"B.TXT", Cel);
    S.WpisPlanu(u"T", u"C.TXT", Cel);
    // Each failed copy gives one error line, and the walk still returns true. N lines give the
    // source's full path, say into folder and put a colon after the error word, while T lines give
    // only the file name. A carriage return splits the two parts of a line.
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "EN" : "PL");
        Jezyk(english);
        S.A->bledy->Clear();
        S.A->kronika->Clear();
        EXPECT_TRUE(S.A->RozprowadzPoprawki());
        const String odmowa = OpisBleduSystemu(ERROR_ACCESS_DENIED);
        const String zajety = OpisBleduSystemu(ERROR_SHARING_VIOLATION);
        if (english)
            EXPECT_THAT(Bledy(), ElementsAre(u"Error during copying file A.TXT into " + Cel + u"\rError " + odmowa,
                                             u"Error during copying file " + Zrodla + u"B.TXT into folder " + Cel +
                                                 u"\rError: " + zajety,
                                             u"Error during copying file B.TXT into " + Cel + u"\rError " + zajety));
        else
            EXPECT_THAT(Bledy(), ElementsAre(u"Błąd kopiowania pliku A.TXT do " + Cel + u"\rBłąd " + odmowa,
                                             u"Nieudane kopiowanie pliku " + Zrodla + u"B.TXT do folderu " + Cel +
                                                 u"\rBłąd: " + zajety,
                                             u"Błąd kopiowania pliku B.TXT do " + Cel + u"\rBłąd " + zajety));
        EXPECT_EQ(Kronika().size(), 1u); // C.TXT after the failures
    }
    CloseHandle(zajety);
}

TEST_F(Rozprowadzenie, CopyWhenNewerComparesDosStamps) {
    CreateDirectoryW(W(Cel), nullptr);
    ZapiszPlik(Zrodla + u"ROWNY.TXT", "nowy");
    ZapiszPlik(Cel + u"ROWNY.TXT", "inny");
    UstawCzas(Zrodla + u"ROWNY.TXT", Nowszy);
    UstawCzas(Cel + u"ROWNY.TXT", Nowszy);
    SetFileAttributesW(W(Cel + u"ROWNY.TXT"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    ZapiszPlik(Zrodla + u"STARSZY.TXT", "nowy");
    ZapiszPlik(Cel + u"STARSZY.TXT", "stary");
    UstawCzas(Zrodla + u"STARSZY.TXT", Nowszy);
    UstawCzas(Cel + u"STARSZY.TXT", Starszy);
    SetFileAttributesW(W(Cel + u"STARSZY.TXT"), FILE_ATTRIBUTE_READONLY);
    ZapiszPlik(Zrodla + u"NOWY.TXT", "nowy");
    ZapiszPlik(Cel + u"NOWSZY.TXT", "cel nowszy");
    ZapiszPlik(Zrodla + u"NOWSZY.TXT", "zrodlo");
    // The target keeps its fresh write time, so the source, set to Starszy, is the older of the
    // two.
    UstawCzas(Zrodla + u"NOWSZY.TXT", Starszy);
    // N copies only when the source's stamp is later than the target's or the target is missing.
    // Equal stamps and an older source are skipped, and an older read-only target is replaced.
    S.WpisPlanu(u"N", u"ROWNY.TXT", Cel);
    S.WpisPlanu(u"n", u"STARSZY.TXT", Cel);
    S.WpisPlanu(u"N", u"NOWY.TXT", Cel);
    S.WpisPlanu(u"N", u"NOWSZY.TXT", Cel);
    S.WpisPlanu(u"N", u"BRAK.TXT", Cel); // no source: nothing, no line
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Bledy(), IsEmpty());
    // N lines give the source by its full path; skipped entries and missing sources give no line.
    EXPECT_THAT(Kronika(), ElementsAre(u"Przekopiowano " + Zrodla + u"STARSZY.TXT do folderu " + Cel,
                                       u"Przekopiowano " + Zrodla + u"NOWY.TXT do folderu " + Cel));
    EXPECT_EQ(CzytajPlik(Cel + u"ROWNY.TXT"), "inny");
    // Even the skipped target with the equal stamp loses its read-only, hidden and system
    // attributes, and is left with only the archive attribute.
    EXPECT_EQ(GetFileAttributesW(W(Cel + u"ROWNY.TXT")), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(CzytajPlik(Cel + u"STARSZY.TXT"), "nowy");
    EXPECT_EQ(CzytajPlik(Cel + u"NOWSZY.TXT"), "cel nowszy");
    EXPECT_FALSE(Istnieje(Cel + u"BRAK.TXT"));
    Jezyk(true);
    S.A->kronika->Clear();
    // The target is made older again so the English walk has something to copy; every other entry
    // now finds a target that is not older or no source.
    ZapiszPlik(Cel + u"STARSZY.TXT", "stary");
    UstawCzas(Cel + u"STARSZY.TXT", Starszy);
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Kronika(), ElementsAre(u"" + Zrodla + u"STARSZY.TXT was copied into folder " + Cel));
}

TEST_F(Rozprowadzenie, PackagesAreUnpackedWhateverTheirCode) {
    TPakTestowy pak;
    pak.Czlony = {{"Czytaj.txt", "tekst"}, {"Program.exe", "MZ nowy"}};
    ZapiszPlik(Zrodla + u"VELMORA.PAK", pak.Bajty());
    CreateDirectoryW(W(Cel), nullptr);
    ZapiszPlik(Cel + u"Program.exe", "MZ stary");
    // The plan names the package in lower case and with code R, and it is still unpacked; the log
    // lines repeat the plan's spelling.
    S.WpisPlanu(u"R", u"velmora.pak", Cel);
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Bledy(), IsEmpty());
    ASSERT_GE(Kronika().size(), 2u);
    EXPECT_EQ(Kronika()[0], u" Źródłowy " + Zrodla + u"velmora.pak");
    EXPECT_EQ(Kronika()[1], u" do folderu " + Cel);
    EXPECT_EQ(CzytajPlik(Cel + u"Program.exe"), "MZ nowy");
    // The replaced member's earlier content is kept in StareWersje under the target folder.
    EXPECT_EQ(CzytajPlik(Cel + u"StareWersje\\Program.exe"), "MZ stary");
}

TEST_F(Rozprowadzenie, ArchiveThatCannotBeOpenedEndsTheWalkADamagedOneDoesNot) {
    TPakTestowy zly;
    zly.Czlony = {{"A.txt", "aaaa"}};
    // The only member's stream is replaced, which leaves the package damaged but still openable.
    zly.Czlony[0].Strumien = std::string("\x78\x9c\xff\xff", 4);
    ZapiszPlik(Zrodla + u"ZLY.PAK", zly.Bajty());
    ZapiszPlik(Zrodla + u"B.TXT", "b");
    S.WpisPlanu(u"T", u"ZLY.PAK", Cel);
    S.WpisPlanu(u"T", u"B.TXT", Cel);
    S.WpisPlanu(u"T", u"BRAK.PAK", Cel);
    S.WpisPlanu(u"T", u"B.TXT", Cel + u"Potem\\");
    Jezyk(true);
    // The damaged package gives error lines, but the walk goes on and copies B.TXT. The missing
    // BRAK.PAK cannot be opened, which ends the walk with false before the last entry.
    EXPECT_FALSE(S.A->RozprowadzPoprawki());
    std::vector<String> b = Bledy();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[0], u" Source " + Zrodla + u"ZLY.PAK");
    const String otwarcie = u"Cannot open file \"" + Zrodla + u"BRAK.PAK\".";
    EXPECT_EQ(b.back().substr(0, otwarcie.size()), otwarcie);
    EXPECT_THAT(Kronika(), ElementsAre(u"B.TXT was copied into folder " + Cel));
    EXPECT_FALSE(Istnieje(Cel + u"Potem\\B.TXT"));
}

TEST_F(Rozprowadzenie, RegistrationOfAMissingFileDoesNothing) {
    S.WpisPlanu(u"R", u"BRAK.DLL", Cel);
    S.WpisPlanu(u"c", u"BRAK.EXE", Cel);
    // Neither registration finds its file, and a missing file gives no line at all.
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Bledy(), IsEmpty());
    EXPECT_THAT(Kronika(), IsEmpty());
}

TEST_F(Rozprowadzenie, EntriesWithoutAStepDoNothing) {
    ZapiszPlik(Zrodla + u"A.TXT", "a");
    S.WpisPlanu(u" ", u"A.TXT", Cel);
    S.WpisPlanu(u"X", u"A.TXT", Cel);
    // The first entry's whole operation text is cleared, so the walk meets an empty entry and one
    // with code X; neither of them copies A.TXT.
    S.Plan().GetLiniaKonfiga(0)->SetTekstPola(TLiniaKonfig::JakaOperacja, u"");
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Kronika(), IsEmpty());
    EXPECT_FALSE(Istnieje(Cel + u"A.TXT"));
}

TEST_F(Rozprowadzenie, RegistrationsRunTheToolOrTheServerAndReportTheResult) {
    const String bin = FolderProgramowTestow();
    CreateDirectoryW(W(Cel), nullptr);
    for (const Char* plik : {u"PomocnikComDll.dll", u"PomocnikSerwerCom.exe", u"PomocnikSerwerComWolny.exe"})
        ASSERT_TRUE(CopyFileW(W(bin + plik), W(Cel + plik), FALSE));
    const String odmowa = Folder + u"Odmowa\\";
    CreateDirectoryW(W(odmowa), nullptr);
    ASSERT_TRUE(CopyFileW(W(bin + u"PomocnikComDll.dll"), W(odmowa + u"PomocnikComDll.dll"), FALSE));
    // The Odmowa folder differs from Cel only by odmow.txt beside the DLL, and the registration
    // there is expected to fail.
    ZapiszPlik(odmowa + u"odmow.txt", "");
    S.WpisPlanu(u"R", u"PomocnikComDll.dll", Cel);
    S.WpisPlanu(u"r", u"PomocnikComDll.dll", odmowa);
    S.WpisPlanu(u"C", u"PomocnikSerwerCom.exe", Cel);
    S.WpisPlanu(u"C", u"PomocnikSerwerComWolny.exe", Cel);
    Jezyk(true);
    // Registration errors go to bledy, but the walk still returns true.
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Kronika(), ElementsAre(u"Registration COM/DLL successful: " + Cel + u"PomocnikComDll.dll",
                                       u"Registration COM/DLL successful: " + Cel + u"PomocnikSerwerCom.exe"));
    std::vector<String> b = Bledy();
    ASSERT_EQ(b.size(), 2u);
    // regsvr32's non-zero exit code, then the runner's time-out text.
    const String poczatek = u"Registration errors " + odmowa + u"PomocnikComDll.dll: ";
    EXPECT_EQ(b[0].substr(0, poczatek.size()), poczatek);
    EXPECT_NE(b[0].substr(poczatek.size()), u"0");
    const String wolny = u"Registration errors " + Cel + u"PomocnikSerwerComWolny.exe: ";
    EXPECT_EQ(b[1].substr(0, wolny.size()), wolny);
    EXPECT_NE(b[1].find(u"Czas minął (TimeOut = 3 sek.)"), String::npos) << TekstNaUTF8(b[1]);
    TRegistry r(KEY_READ);
    // The successful registrations are seen through the keys the helper programs leave, each
    // holding the registered path.
    EXPECT_TRUE(r.OpenKeyReadOnly(u"Software\\JXTesty\\ComDll"));
    EXPECT_EQ(r.ReadString(u"Zarejestrowano"), Cel + u"PomocnikComDll.dll");
    EXPECT_TRUE(r.OpenKeyReadOnly(u"Software\\JXTesty\\SerwerCom"));
    EXPECT_EQ(r.ReadString(u"Zarejestrowano"), Cel + u"PomocnikSerwerCom.exe");
    r.CloseKey();
    // The slow server goes on after the time-out; let it finish before its key is cleared.
    for (int i = 0; i < 150 && !TRegistry(KEY_READ).KeyExists(u"Software\\JXTesty\\SerwerComWolny"); ++i)
        Sleep(100);
    // The wait above runs at most 150 rounds of 100 ms, 15 seconds. Removing the whole test key
    // then clears what all three helpers wrote.
    TRegistry(KEY_ALL_ACCESS).DeleteKey(u"Software\\JXTesty");

    // Polish lines.
    S.A->kronika->Clear();
    S.A->bledy->Clear();
    // ZerujDane empties the plan, so only the two entries below are walked.
    S.Plan().ZerujDane();
    S.WpisPlanu(u"R", u"PomocnikComDll.dll", odmowa);
    S.WpisPlanu(u"C", u"PomocnikSerwerCom.exe", Cel);
    Jezyk(false);
    EXPECT_TRUE(S.A->RozprowadzPoprawki());
    EXPECT_THAT(Kronika(), ElementsAre(u"Rejestracja COM/DLL pomyślna: " + Cel + u"PomocnikSerwerCom.exe"));
    ASSERT_EQ(Bledy().size(), 1u);
    // 18 characters is the length of the Polish prefix together with its trailing space.
    EXPECT_EQ(Bledy()[0].substr(0, 18), u"Błędy rejestracji ");
    TRegistry(KEY_ALL_ACCESS).DeleteKey(u"Software\\JXTesty");
}
