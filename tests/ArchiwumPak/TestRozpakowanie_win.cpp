/*
 * Runs RozpakujPak, the Windows unpacker, end to end on archives built by TPakTestowy inside a
 * temporary folder. For each language it compares the exact log text, which files land in the
 * target folder, the copies moved into StareWersje and the removal of Rozpak.tmp. Cases cover
 * damaged archives, unsafe member names, faults injected through the UstawUsterkeTestowa hook and
 * conflicts on the file system. The log texts are spelled out in Teksty, so any change of wording
 * shows up here. PlikiRozne and UstawDateDos are also tested on their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ArchiwumPak/Rozpakowanie_win.h"
#include "ArchiwumPak/UsterkiTestowe.h"
#include "BudowaPak.h"
#include "FolderTymczasowy_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

namespace {

// The unpacker's log texts in one language, spelled out here letter for letter.
struct Teksty {
    // True selects the English texts and false the Polish ones; it is the same flag passed to
    // RozpakujPak.
    bool en;
    // The two header lines that open every run's log, even when the archive cannot be opened.
    // Lines end with \r, and the first starts with a space.
    String Naglowek(const String& a, const String& f) const {
        return en ? u" Source " + a + u"\r into folder " + f + u"\r"
                  : u" Źródłowy " + a + u"\r do folderu " + f + u"\r";
    }
    // Logged before a logged member is written into the working file. The leading \r leaves an
    // empty line before it.
    String Tworzenie(const String& tmp, const String& cel) const {
        return en ? u"\rStarted creating the file: " + tmp + u"\r(finally " + cel + u")\r"
                  : u"\rZaczęto tworzyć plik: " + tmp + u"\r(docelowo " + cel + u")\r";
    }
    String Utworzono(const String& cel) const {
        return (en ? u"File created: " : u"Utworzono plik: ") + cel + u"\r";
    }
    // The English text keeps a space before the final \r. The comparisons are exact, so it must
    // stay.
    String BylJuz(const String& cel) const {
        return en ? u"\rFile " + cel + u" was already earlier \r"
                  : u"\rPlik " + cel + u" był już wcześniej\r";
    }
    // Logged when a member's data ends before its stated size.
    String Uszkodzony(const String& a) const {
        return (en ? u"Damaged file " : u"Uszkodzony plik ") + a + u"\r";
    }
    // k is the member's 0-based place in the archive, and komunikat is zlib's own message, such as
    // "data error".
    String Problem(int k, const String& a, const String& komunikat) const {
        return (en ? u"Problem unzipping the file nr " : u"Problem z rozpakowaniem pliku nr ") +
               IntToStr(k) + u"\r" + a + u": " + komunikat + u"\r";
    }
};

// Parameterised by language. A is the archive, F the target folder with its trailing backslash,
// and Tmp the working file inside F.
class Rozpakowanie : public FolderTymczasowy, public testing::WithParamInterface<bool> {
protected:
    // The paths are built from Folder only after the base SetUp has run.
    void SetUp() override {
        FolderTymczasowy::SetUp();
        A = Folder + u"A.PAK";
        F = Folder + u"cel\\";
        Tmp = F + u"Rozpak.tmp";
        T = Teksty{GetParam()};
    }
    // Rewrites A on every call, so a second call unpacks the archive just given. An empty folder
    // means F.
    bool Rozpakuj(const TPakTestowy& pak, const String& folder = String()) {
        ZapiszPlik(A, pak.Bajty());
        return RozpakujPak(A, folder.empty() ? F : folder, Log, GetParam());
    }
    // Log keeps growing over calls until a test clears it.
    String A, F, Tmp, Log;
    Teksty T{};
};

// Of these four members only the .exe and the .DLL show in the log; the text and .dat members are
// written without a log line.
TPakTestowy PakPodstawowy() {
    TPakTestowy pak;
    pak.Czlony = {{"Czytaj.txt", "Ala ma kota\r\n"},
                  {"Program.exe", DaneLosowe(5000, 1)},
                  {"Pusty.dat", ""},
                  {"Biblioteka.DLL", "MZ library"}};
    return pak;
}

// Text already in Log is kept ahead of the header. The folder listing is sorted and marks folders
// with a trailing backslash. StareWersje is made even when nothing is replaced, and every file
// carries the member stamp StempelTestowy.
TEST_P(Rozpakowanie, NewFilesAreCreatedDatedAndLogged) {
    Log = u"earlier line\r";
    ASSERT_TRUE(Rozpakuj(PakPodstawowy()));
    EXPECT_EQ(Log, u"earlier line\r" + T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Program.exe") +
                       T.Utworzono(F + u"Program.exe") + T.Tworzenie(Tmp, F + u"Biblioteka.DLL") +
                       T.Utworzono(F + u"Biblioteka.DLL"));
    for (const TCzlonTestowy& c : PakPodstawowy().Czlony) {
        String cel = F + UTF8NaTekst(c.Nazwa);
        EXPECT_EQ(CzytajPlik(cel), c.Dane) << c.Nazwa;
        EXPECT_EQ(StempelPliku(cel), StempelTestowy) << c.Nazwa;
    }
    EXPECT_EQ(Zawartosc(F), (std::vector<String>{u"Biblioteka.DLL", u"Czytaj.txt", u"Program.exe",
                                                 u"Pusty.dat", u"StareWersje\\"}));
}

// On the second run each logged member still gets its "started creating" line but ends with "was
// already". Program.exe keeps its last-write time, so an equal file is not rewritten. StareWersje
// stays empty and the working file is gone.
TEST_P(Rozpakowanie, SameArchiveTwiceInstallsNothingTheSecondTime) {
    ASSERT_TRUE(Rozpakuj(PakPodstawowy()));
    WIN32_FILE_ATTRIBUTE_DATA przed;
    GetFileAttributesExW(W(F + u"Program.exe"), GetFileExInfoStandard, &przed);
    Log.clear();
    ASSERT_TRUE(Rozpakuj(PakPodstawowy()));
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Program.exe") +
                       T.BylJuz(F + u"Program.exe") + T.Tworzenie(Tmp, F + u"Biblioteka.DLL") +
                       T.BylJuz(F + u"Biblioteka.DLL"));
    WIN32_FILE_ATTRIBUTE_DATA po;
    GetFileAttributesExW(W(F + u"Program.exe"), GetFileExInfoStandard, &po);
    EXPECT_EQ(CompareFileTime(&przed.ftLastWriteTime, &po.ftLastWriteTime), 0);
    EXPECT_TRUE(Zawartosc(F + u"StareWersje\\").empty());
    EXPECT_FALSE(Istnieje(Tmp));
}

// Both installed files move aside, Czytaj.txt too, although it is not logged. The older backup in
// StareWersje is overwritten by the copy just moved there.
TEST_P(Rozpakowanie, ReplacedFilesEndInStareWersje) {
    CreateDirectoryW(W(F), nullptr);
    CreateDirectoryW(W(F + u"StareWersje"), nullptr);
    ZapiszPlik(F + u"Program.exe", "installed program");
    ZapiszPlik(F + u"StareWersje\\Program.exe", "older backup");
    ZapiszPlik(F + u"Czytaj.txt", "installed text");
    ASSERT_TRUE(Rozpakuj(PakPodstawowy()));
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Program.exe") +
                       T.Utworzono(F + u"Program.exe") + T.Tworzenie(Tmp, F + u"Biblioteka.DLL") +
                       T.Utworzono(F + u"Biblioteka.DLL"));
    EXPECT_EQ(CzytajPlik(F + u"StareWersje\\Program.exe"), "installed program");
    EXPECT_EQ(CzytajPlik(F + u"StareWersje\\Czytaj.txt"), "installed text");
    EXPECT_EQ(CzytajPlik(F + u"Program.exe"), PakPodstawowy().Czlony[1].Dane);
    EXPECT_EQ(CzytajPlik(F + u"Czytaj.txt"), PakPodstawowy().Czlony[0].Dane);
}

TEST_P(Rozpakowanie, MemberBiggerThanTheBufferIsWrittenInPieces) {
    TPakTestowy pak;
    // Bigger than the whole ring and than the largest piece the original buffer allowed (6 MiB).
    std::string duzy = DaneLosowe(13000000, 8);
    // Inflated whole, but written in two pieces.
    std::string sredni = DaneLosowe(7000000, 9);
    // One member goes past every buffer and the other is split only when written; both must come
    // out whole.
    pak.Czlony = {{"Duzy.bin", duzy}, {"Sredni.bin", sredni}};
    ASSERT_TRUE(Rozpakuj(pak));
    // EXPECT_TRUE on == keeps a failure from printing megabytes of file data.
    EXPECT_TRUE(CzytajPlik(F + u"Duzy.bin") == duzy);
    EXPECT_TRUE(CzytajPlik(F + u"Sredni.bin") == sredni);
}

// Each attribute is tried in a fresh folder: UsunDrzewo at the end of the loop clears F for the
// next pass.
TEST_P(Rozpakowanie, HiddenOrSystemTargetCountsAsDifferent) {
    for (DWORD atrybut : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM}) {
        // The same bytes and stamp as the member: only the attribute makes it differ.
        CreateDirectoryW(W(F), nullptr);
        ZapiszPlik(F + u"Czytaj.txt", "Ala ma kota\r\n");
        HANDLE h =
            CreateFileW(W(F + u"Czytaj.txt"), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME lokalny, utc;
        // The stamp's high 16 bits are the DOS date and the low 16 the DOS time. Turning them from
        // local time into UTC gives the installed file exactly the member's stamp.
        DosDateTimeToFileTime(static_cast<WORD>(StempelTestowy >> 16),
                              static_cast<WORD>(StempelTestowy), &lokalny);
        LocalFileTimeToFileTime(&lokalny, &utc);
        SetFileTime(h, nullptr, nullptr, &utc);
        CloseHandle(h);
        SetFileAttributesW(W(F + u"Czytaj.txt"), atrybut);

        TPakTestowy pak;
        pak.Czlony = {{"Czytaj.txt", "Ala ma kota\r\n"}};
        ASSERT_TRUE(Rozpakuj(pak));
        // The replaced file keeps its attribute in StareWersje, while the new file gets none.
        EXPECT_TRUE(GetFileAttributesW(W(F + u"StareWersje\\Czytaj.txt")) & atrybut);
        EXPECT_FALSE(GetFileAttributesW(W(F + u"Czytaj.txt")) & atrybut);
        UsunDrzewo(F);
    }
}

// ".eXe" inside a folder name, in mixed case, makes the unpacker log even Czytaj.txt, which in F
// would be written silently.
TEST_P(Rozpakowanie, ExeAnywhereInTheFolderPathLogsEveryMember) {
    String folder = Folder + u"Dane.eXe.d\\nowy\\"; // two folders to make
    TPakTestowy pak;
    pak.Czlony = {{"Czytaj.txt", "x"}};
    ASSERT_TRUE(Rozpakuj(pak, folder));
    EXPECT_EQ(Log, T.Naglowek(A, folder) +
                       T.Tworzenie(folder + u"Rozpak.tmp", folder + u"Czytaj.txt") +
                       T.Utworzono(folder + u"Czytaj.txt"));
}

// Old-format names are stored as ANSI bytes, so the test encodes the letter in the current code
// page and expects the Unicode name on disk.
TEST_P(Rozpakowanie, OldTableFormatUnpacksTheSame) {
    // Old names are in the ANSI code page; pick a letter that page has.
    String litera = GetACP() == 1250 ? u"ł" : u"é";
    char ansi[8] = {};
    // dl is the number of bytes one character takes in the ANSI page, and the name is built from
    // exactly that many.
    int dl = WideCharToMultiByte(CP_ACP, 0, W(litera), 1, ansi, sizeof ansi, nullptr, nullptr);
    TPakTestowy pak = PakPodstawowy();
    pak.Stary = true;
    pak.Czlony[0].Nazwa = "Czyta" + std::string(ansi, static_cast<size_t>(dl)) + ".txt";
    ASSERT_TRUE(Rozpakuj(pak));
    EXPECT_EQ(CzytajPlik(F + u"Czyta" + litera + u".txt"), pak.Czlony[0].Dane);
    EXPECT_EQ(CzytajPlik(F + u"Program.exe"), pak.Czlony[1].Dane);
    EXPECT_EQ(CzytajPlik(F + u"Pusty.dat"), "");
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Program.exe") +
                       T.Utworzono(F + u"Program.exe") + T.Tworzenie(Tmp, F + u"Biblioteka.DLL") +
                       T.Utworzono(F + u"Biblioteka.DLL"));
}

// Members inflated whole ahead of the writing, a streamed one among them and a damaged one that
// goes the whole way first: the log and the files come out in archive order as ever.
TEST_P(Rozpakowanie, MembersInflatedAheadKeepTheArchiveOrder) {
    // Twelve members of about 300 KB each; member 4 is large enough to be streamed, and member 7's
    // checksum is wrong.
    TPakTestowy pak;
    for (int k = 0; k < 12; ++k)
        pak.Czlony.push_back({"Modul" + std::to_string(k) + ".dll", DaneLosowe(300000 + k, k)});
    pak.Czlony[4].Dane = DaneLosowe(7000000, 4); // beyond the work buffer: streamed
    pak.Czlony[7].Strumien = StrumienZSumaZaPierwszymOdczytem(pak.Czlony[7].Dane, true);
    // The run reports failure, yet members 0 to 6 must be installed in order despite being
    // inflated ahead.
    EXPECT_FALSE(Rozpakuj(pak));
    String oczekiwany = T.Naglowek(A, F);
    for (int k = 0; k < 12; ++k) {
        const String cel = F + u"Modul" + IntToStr(k) + u".dll";
        oczekiwany += T.Tworzenie(Tmp, cel);
        // Members before the damaged one end with "created". Member 7 logs the zlib problem and
        // every later member logs "was already", so nothing from 7 on is installed.
        if (k < 7)
            oczekiwany += T.Utworzono(cel);
        else
            oczekiwany += (k == 7 ? T.Problem(7, A, u"data error") : String()) + T.BylJuz(cel);
    }
    EXPECT_EQ(Log, oczekiwany);
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(CzytajPlik(F + u"Modul" + IntToStr(k) + u".dll") == pak.Czlony[k].Dane) << k;
    EXPECT_FALSE(Istnieje(F + u"Modul7.dll"));
    EXPECT_FALSE(Istnieje(Tmp));
}

// Member 1 claims 100 bytes but holds fewer. Pierwszy.txt, before it, is installed. Drugi.exe is
// reported damaged, Trzeci.exe is left as installed, and Czwarty.txt is never made.
TEST_P(Rozpakowanie, ShortMemberStopsEveryLaterInstall) {
    CreateDirectoryW(W(F), nullptr);
    ZapiszPlik(F + u"Drugi.exe", "installed second");
    ZapiszPlik(F + u"Trzeci.exe", "installed third");
    TPakTestowy pak;
    pak.Czlony = {{"Pierwszy.txt", "first"},
                  {"Drugi.exe", "second"},
                  {"Trzeci.exe", "third"},
                  {"Czwarty.txt", "4"}};
    pak.Czlony[1].Rozmiar = 100;
    EXPECT_FALSE(Rozpakuj(pak));
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Drugi.exe") + T.Uszkodzony(A) +
                       T.BylJuz(F + u"Drugi.exe") + T.Tworzenie(Tmp, F + u"Trzeci.exe") +
                       T.BylJuz(F + u"Trzeci.exe"));
    EXPECT_EQ(CzytajPlik(F + u"Pierwszy.txt"), "first");
    EXPECT_EQ(CzytajPlik(F + u"Drugi.exe"), "installed second");
    EXPECT_EQ(CzytajPlik(F + u"Trzeci.exe"), "installed third");
    EXPECT_FALSE(Istnieje(F + u"Czwarty.txt"));
    EXPECT_FALSE(Istnieje(Tmp));
}

// A stream that is not zlib logs zlib's message for member 1. Because Drugi.txt is a name that is
// not logged, no "was already" line follows, and Trzeci.txt is not installed.
TEST_P(Rozpakowanie, BrokenStreamIsReportedWithZlibsMessage) {
    TPakTestowy pak;
    pak.Czlony = {{"Pierwszy.exe", "first"}, {"Drugi.txt", "second"}, {"Trzeci.txt", "third"}};
    pak.Czlony[1].Strumien = "not a zlib stream";
    EXPECT_FALSE(Rozpakuj(pak));
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Pierwszy.exe") +
                       T.Utworzono(F + u"Pierwszy.exe") + T.Problem(1, A, u"data error"));
    EXPECT_EQ(Zawartosc(F), (std::vector<String>{u"Pierwszy.exe", u"StareWersje\\"}));
}

// Even an empty member's stream is checked, and a bad checksum alone keeps it out and stops later
// installs.
TEST_P(Rozpakowanie, MemberWhoseChecksumIsWrongIsNotInstalled) {
    TPakTestowy pak;
    pak.Czlony = {{"Pierwszy.exe", "first"}, {"Drugi.exe", ""}, {"Trzeci.txt", "third"}};
    // The data decode whole; only the Adler-32 trailer is wrong.
    pak.Czlony[1].Strumien = StrumienZSumaZaPierwszymOdczytem(pak.Czlony[1].Dane, true);
    EXPECT_FALSE(Rozpakuj(pak));
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Pierwszy.exe") +
                       T.Utworzono(F + u"Pierwszy.exe") + T.Tworzenie(Tmp, F + u"Drugi.exe") +
                       T.Problem(1, A, u"data error") + T.BylJuz(F + u"Drugi.exe"));
    EXPECT_EQ(Zawartosc(F), (std::vector<String>{u"Pierwszy.exe", u"StareWersje\\"}));
}

// opis names the instance and is what PrintTo shows. bajty is the whole archive file.
struct Uszkodzenie {
    const char* opis;
    friend void PrintTo(const Uszkodzenie& p, std::ostream* os) { *os << p.opis; }
    std::string bajty;
    const char16_t* en; // what follows the two header lines
    const char16_t* pl;
};

// Builds archive bytes; liczba, when given, replaces the member count written in the header.
std::string PakZ(bool stary, std::vector<TCzlonTestowy> czlony,
                 std::optional<int32_t> liczba = {}) {
    TPakTestowy pak;
    pak.Stary = stary;
    pak.Czlony = std::move(czlony);
    pak.Liczba = liczba;
    return pak.Bajty();
}

// Makes a member whose stated size, packed size or name length can be overridden, so the table can
// hold values a writer would never produce.
TCzlonTestowy Z(std::string nazwa, std::string dane, std::optional<int32_t> rozmiar = {},
                std::optional<int32_t> spak = {}, std::optional<int> dlNazwy = {}) {
    TCzlonTestowy c{std::move(nazwa), std::move(dane)};
    c.Rozmiar = rozmiar;
    c.RozmiarSpak = spak;
    c.DlNazwy = dlNazwy;
    return c;
}

class UszkodzoneArchiwum : public FolderTymczasowy,
                           public testing::WithParamInterface<Uszkodzenie> {};

// Each damaged archive makes RozpakujPak return false in both languages. The log holds the header
// plus one line, and the target folder holds only an empty StareWersje.
TEST_P(UszkodzoneArchiwum, AnswersFalseWithOneLineAndInstallsNothing) {
    String a = Folder + u"A.PAK", f = Folder + u"cel\\";
    ZapiszPlik(a, GetParam().bajty);
    for (bool en : {true, false}) {
        String log;
        EXPECT_FALSE(RozpakujPak(a, f, log, en));
        String oczekiwany = Teksty{en}.Naglowek(a, f) + (en ? GetParam().en : GetParam().pl);
        size_t p;
        // Replaces every %A in the expected text with the archive's path.
        while ((p = oczekiwany.find(u"%A")) != String::npos)
            oczekiwany.replace(p, 2, a);
        EXPECT_EQ(log, oczekiwany);
        EXPECT_EQ(Zawartosc(f), std::vector<String>{u"StareWersje\\"});
    }
}

// In UrwanaTablica, 12 is the header's length (an empty archive is 12 bytes), and the cut falls
// inside member 1's table entry. Member numbers in the messages are 0-based; a count or name
// length that runs past the file is reported as a table cut short.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, UszkodzoneArchiwum,
    testing::Values(
        Uszkodzenie{"Pusty", "", u"miss ID_JXPak_1", u"brak ID_JXPak_1"},
        Uszkodzenie{"ObcyPlik", "MZ\x90\0\3\0\0\0\4\0\0\0", u"miss ID_JXPak_1", u"brak ID_JXPak_1"},
        Uszkodzenie{"DrugiZnacznik", std::string("\x10\x67\xFD\x32\x35\x09\x63\x17\0\0\0\0", 12),
                    u"miss ID_JXPak_2", u"brak ID_JXPak_2"},
        Uszkodzenie{"BezLiczby", "\x90\x67\xFD\x23\x35\x09\x63\x18",
                    u"Damaged file %A: the header is cut short\r",
                    u"Uszkodzony plik %A: nagłówek jest obcięty\r"},
        Uszkodzenie{"UjemnaLiczba", PakZ(false, {Z("a.exe", "a")}, -3),
                    u"Damaged file %A: wrong number of files -3\r",
                    u"Uszkodzony plik %A: błędna liczba plików -3\r"},
        Uszkodzenie{"LiczbaPozaPlikiem", PakZ(true, {Z("a.exe", "a")}, 1000000),
                    u"Damaged file %A: the file table is cut short at file nr 1\r",
                    u"Uszkodzony plik %A: tablica plików jest obcięta na pliku nr 1\r"},
        Uszkodzenie{"NazwaPozaTablica",
                    PakZ(false, {Z("a.exe", "a"), Z("b.exe", "b", {}, {}, 40000)}),
                    u"Damaged file %A: the file table is cut short at file nr 1\r",
                    u"Uszkodzony plik %A: tablica plików jest obcięta na pliku nr 1\r"},
        Uszkodzenie{"UrwanaTablica",
                    PakZ(false, {Z("a.exe", "a"), Z("b.exe", "b")}).substr(0, 12 + 19 + 10),
                    u"Damaged file %A: the file table is cut short at file nr 1\r",
                    u"Uszkodzony plik %A: tablica plików jest obcięta na pliku nr 1\r"},
        Uszkodzenie{"StaraNazwaZaDluga", PakZ(true, {Z("a.exe", "a", {}, {}, 200)}),
                    u"Damaged file %A: wrong name length of file nr 0\r",
                    u"Uszkodzony plik %A: błędna długość nazwy pliku nr 0\r"},
        Uszkodzenie{"UjemnyRozmiar", PakZ(false, {Z("a.exe", "a"), Z("b.exe", "b", -1)}),
                    u"Damaged file %A: wrong size of file nr 1\r",
                    u"Uszkodzony plik %A: błędny rozmiar pliku nr 1\r"},
        Uszkodzenie{"UjemnySpak", PakZ(true, {Z("a.exe", "a", {}, -5)}),
                    u"Damaged file %A: wrong size of file nr 0\r",
                    u"Uszkodzony plik %A: błędny rozmiar pliku nr 0\r"}),
    [](const auto& i) { return std::string(i.param.opis); });

// The archive cut inside a member's data: that member gives what is there and is damaged, every
// later one finds nothing left to read; each is logged as a damaged member is, none installed.
TEST_P(Rozpakowanie, DataCutShortKeepsTheMembersBeforeIt) {
    // The file is cut 10 bytes before member 2's stream, so member 1's data ends early. Member 1
    // gets the damaged line and "was already", while member 2, a .txt, gets only the damaged line.
    // Member 0 is installed with its old copy kept.
    CreateDirectoryW(W(F), nullptr);
    ZapiszPlik(F + u"Pierwszy.exe", "installed first");
    TPakTestowy pak;
    pak.Czlony = {
        {"Pierwszy.exe", "first"}, {"Drugi.exe", DaneLosowe(1000, 4)}, {"Trzeci.txt", "third"}};
    std::string bajty = pak.Bajty();
    ZapiszPlik(A, bajty.substr(0, bajty.size() - pak.Czlony[2].DajStrumien().size() - 10));
    EXPECT_FALSE(RozpakujPak(A, F, Log, GetParam()));
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"Pierwszy.exe") +
                       T.Utworzono(F + u"Pierwszy.exe") + T.Tworzenie(Tmp, F + u"Drugi.exe") +
                       T.Uszkodzony(A) + T.BylJuz(F + u"Drugi.exe") + T.Uszkodzony(A));
    EXPECT_EQ(CzytajPlik(F + u"Pierwszy.exe"), "first");
    EXPECT_EQ(CzytajPlik(F + u"StareWersje\\Pierwszy.exe"), "installed first");
    EXPECT_EQ(Zawartosc(F), (std::vector<String>{u"Pierwszy.exe", u"StareWersje\\",
                                                 u"StareWersje\\Pierwszy.exe"}));
}

// dane is where the member data start: the file size less all three streams. Cutting at half of
// member 0's stream leaves every member damaged, each logged since all three names are logged
// ones, and B.exe keeps its installed content.
TEST_P(Rozpakowanie, CutInsideTheFirstMemberLogsEveryLaterOneAsDamaged) {
    CreateDirectoryW(W(F), nullptr);
    ZapiszPlik(F + u"B.exe", "installed b");
    TPakTestowy pak;
    pak.Czlony = {{"A.exe", DaneLosowe(3000, 5)}, {"B.exe", "bbb"}, {"C.dll", "ccc"}};
    const std::string bajty = pak.Bajty();
    const size_t dane = bajty.size() - pak.Czlony[0].DajStrumien().size() -
                        pak.Czlony[1].DajStrumien().size() - pak.Czlony[2].DajStrumien().size();
    ZapiszPlik(A, bajty.substr(0, dane + pak.Czlony[0].DajStrumien().size() / 2));
    EXPECT_FALSE(RozpakujPak(A, F, Log, GetParam()));
    EXPECT_EQ(Log, T.Naglowek(A, F) + T.Tworzenie(Tmp, F + u"A.exe") + T.Uszkodzony(A) +
                       T.BylJuz(F + u"A.exe") + T.Tworzenie(Tmp, F + u"B.exe") + T.Uszkodzony(A) +
                       T.BylJuz(F + u"B.exe") + T.Tworzenie(Tmp, F + u"C.dll") + T.Uszkodzony(A) +
                       T.BylJuz(F + u"C.dll"));
    EXPECT_EQ(Zawartosc(F), (std::vector<String>{u"B.exe", u"StareWersje\\"}));
    EXPECT_EQ(CzytajPlik(F + u"B.exe"), "installed b");
}

// Members the table describes in unusual but readable ways: what each leaves and logs.
struct NietypowyCzlon {
    const char* opis;
    friend void PrintTo(const NietypowyCzlon& p, std::ostream* os) { *os << p.opis; }
    std::vector<TCzlonTestowy> czlony;
    std::vector<std::string> pliki; // what each member's target holds afterwards
};

// strumien, when given, replaces the member's packed bytes, and spak overrides its stated packed
// size.
TCzlonTestowy Czlon(std::string nazwa, std::string dane, std::optional<std::string> strumien = {},
                    std::optional<int32_t> spak = {}) {
    TCzlonTestowy c(std::move(nazwa), std::move(dane));
    c.Strumien = std::move(strumien);
    c.RozmiarSpak = spak;
    return c;
}

class NietypoweCzlony : public FolderTymczasowy,
                        public testing::WithParamInterface<NietypowyCzlon> {};

// These archives must unpack without error. The expected English log adds lines only for names
// ending in ".exe", and every target, empty ones too, carries StempelTestowy.
TEST_P(NietypoweCzlony, AreUnpackedAsTheTableSays) {
    const NietypowyCzlon& p = GetParam();
    TPakTestowy pak;
    pak.Czlony = p.czlony;
    const String a = Folder + u"A.PAK", f = Folder + u"cel\\";
    ZapiszPlik(a, pak.Bajty());
    String log;
    ASSERT_TRUE(RozpakujPak(a, f, log, true)) << TekstNaUTF8(log);
    String oczekiwany = u" Source " + a + u"\r into folder " + f + u"\r";
    for (size_t k = 0; k < p.czlony.size(); ++k) {
        const String cel = f + UTF8NaTekst(p.czlony[k].Nazwa);
        EXPECT_EQ(CzytajPlik(cel), p.pliki[k]) << k;
        EXPECT_EQ(StempelPliku(cel), StempelTestowy) << k;
        if (p.czlony[k].Nazwa.ends_with(".exe"))
            oczekiwany += u"\rStarted creating the file: " + f + u"Rozpak.tmp\r(finally " + cel +
                          u")\rFile created: " + cel + u"\r";
    }
    EXPECT_EQ(log, oczekiwany);
    EXPECT_FALSE(Istnieje(f + u"Rozpak.tmp"));
}

// An empty member yields an empty file whatever its packed bytes are, even a valid stream of other
// text or bytes that are no stream. The member after it still reads correctly. A packed size
// stated past the end of the file, on an empty or a full last member, does not fail the run.
INSTANTIATE_TEST_SUITE_P(
    Tabela, NietypoweCzlony,
    testing::Values(
        NietypowyCzlon{"EmptyWithNoDataAtAll", {Czlon("Pusty.dat", "", "", 0)}, {""}},
        NietypowyCzlon{"EmptyBeforeAnExecutable",
                       {Czlon("Pusty.dat", "", "", 0), Czlon("Program.exe", "MZ program")},
                       {"", "MZ program"}},
        NietypowyCzlon{"EmptyWhosePackedBytesAreAStream",
                       {Czlon("Pusty.dat", "", ZlibSpakuj("not empty at all")),
                        Czlon("Program.exe", DaneLosowe(20000, 6))},
                       {"", DaneLosowe(20000, 6)}},
        NietypowyCzlon{"EmptyWhosePackedBytesAreNoStream",
                       {Czlon("Pusty.dat", "", "\x01\x02 no zlib here"), Czlon("b.txt", "bb")},
                       {"", "bb"}},
        NietypowyCzlon{"EmptyLastWithDataPastTheEnd",
                       {Czlon("a.txt", "aa"), Czlon("Pusty.dat", "", "", 500)},
                       {"aa", ""}},
        NietypowyCzlon{
            "LastWithItsPackedSizeOverstated",
            {Czlon("a.txt", "aa"), Czlon("Program.exe", DaneLosowe(30000, 7), {}, 900000)},
            {"aa", DaneLosowe(30000, 7)}}),
    [](const auto& i) { return std::string(i.param.opis); });

// Faults injected at the steps that can fail for want of memory or of a thread, for member 1 (and
// for the workers as a whole): the installed files stay as they were, or, where the step has a
// way round (the member streams instead), the update is whole.
std::atomic<unsigned> PunktyUsterki{0};

// Injects a fault only when the point's bit is set and the call is for member 1 or for the workers
// as a whole (-1). For example, with only the puZapis bit set, (puZapis, 1) gives true, while
// (puZapis, 0) and (puWatek, 1) give false.
bool UsterkaCzlonu1(TPunktUsterki p_Punkt, int p_Nr) {
    return (PunktyUsterki.load() >> static_cast<unsigned>(p_Punkt) & 1u) != 0 &&
           (p_Nr == 1 || p_Nr == -1);
}

// punkty lists the steps that fail together.
struct Usterka {
    const char* opis;
    friend void PrintTo(const Usterka& p, std::ostream* os) { *os << p.opis; }
    std::vector<TPunktUsterki> punkty;
    bool omija; // the member gets round it and is installed
};

class Usterki : public FolderTymczasowy, public testing::WithParamInterface<Usterka> {
protected:
    // Clears the hook and the mask even when the test stopped early on an ASSERT, so later tests
    // run without faults.
    void TearDown() override {
        UstawUsterkeTestowa(nullptr);
        PunktyUsterki = 0;
        FolderTymczasowy::TearDown();
    }
};

// Three members replace installed files stamped a day older. Member 0 is never targeted, so it
// must always be installed with its old copy in StareWersje.
TEST_P(Usterki, LeaveNoInstalledFileStranded) {
    const String a = Folder + u"A.PAK", f = Folder + u"cel\\";
    TPakTestowy pak;
    pak.Czlony = {{"A.exe", DaneLosowe(300000, 1)},
                  {"B.dll", DaneLosowe(200000, 2)},
                  {"C.txt", DaneLosowe(1000, 3)}};
    ZapiszPlik(a, pak.Bajty());
    CreateDirectoryW(W(f), nullptr);
    const int32_t stary = StempelTestowy - (1 << 16); // a day earlier
    for (const char* n : {"A.exe", "B.dll", "C.txt"}) {
        ZapiszPlik(f + UTF8NaTekst(n), std::string("installed ") + n);
        String log;
        // The log of this stamping is discarded; only the older stamp matters, so each member
        // differs from its installed file.
        UstawDateDos(f + UTF8NaTekst(n), stary, f, log, true);
    }
    unsigned maska = 0;
    for (TPunktUsterki pu : GetParam().punkty)
        maska |= 1u << static_cast<unsigned>(pu);
    PunktyUsterki = maska;
    UstawUsterkeTestowa(UsterkaCzlonu1);
    String log;
    const bool wynik = RozpakujPak(a, f, log, true);
    UstawUsterkeTestowa(nullptr);

    EXPECT_EQ(CzytajPlik(f + u"A.exe"), pak.Czlony[0].Dane);
    EXPECT_EQ(CzytajPlik(f + u"StareWersje\\A.exe"), "installed A.exe");
    EXPECT_FALSE(Istnieje(f + u"Rozpak.tmp"));
    if (GetParam().omija) {
        EXPECT_TRUE(wynik) << TekstNaUTF8(log);
        EXPECT_EQ(CzytajPlik(f + u"B.dll"), pak.Czlony[1].Dane);
        EXPECT_EQ(CzytajPlik(f + u"C.txt"), pak.Czlony[2].Dane);
        EXPECT_EQ(CzytajPlik(f + u"StareWersje\\B.dll"), "installed B.dll");
        return;
    }
    // Without a way round, member 1 logs its problem and "was already". B.dll and C.txt keep their
    // installed content and older stamp, and neither is moved aside.
    EXPECT_FALSE(wynik);
    EXPECT_NE(log.find(u"Problem unzipping the file nr 1\r" + a + u": "), String::npos)
        << TekstNaUTF8(log);
    EXPECT_NE(log.find(u"\rFile " + f + u"B.dll was already earlier \r"), String::npos);
    for (const char* n : {"B.dll", "C.txt"}) {
        EXPECT_EQ(CzytajPlik(f + UTF8NaTekst(n)), std::string("installed ") + n) << n;
        EXPECT_EQ(StempelPliku(f + UTF8NaTekst(n)), stary) << n;
        EXPECT_FALSE(Istnieje(f + u"StareWersje\\" + UTF8NaTekst(n))) << n;
    }
}

using enum TPunktUsterki;
// A single failing step that has a fallback (streaming, fewer threads or none) still installs the
// whole update. When the fallback fails too, or the write or the move fails, member 1 and every
// later member stay as installed.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Usterki,
    testing::Values(Usterka{"NoWorkshopAnywhere", {puWarsztat}, true},
                    Usterka{"NoRoomInTheRing", {puPrzydzial}, true},
                    Usterka{"WholeInflateFails", {puInflacjaCala}, true},
                    Usterka{"NoWorkerThreads", {puWatek}, true},
                    Usterka{"NoRoomAndNoStream", {puPrzydzial, puStrumien}, false},
                    Usterka{"WholeAndStreamFail", {puInflacjaCala, puStrumien}, false},
                    Usterka{"NoThreadsAtAll", {puWarsztat, puWatek}, false},
                    Usterka{"WriteFails", {puZapis}, false},
                    Usterka{"InstallCannotBePrepared", {puPrzeniesienie}, false}),
    [](const auto& i) { return std::string(i.param.opis); });

// nazwaWLogu is the name as it appears in the log, where control characters show as '?'. en and pl
// give the reason text in each language.
struct NiebezpiecznaNazwa {
    const char* opis;
    friend void PrintTo(const NiebezpiecznaNazwa& p, std::ostream* os) { *os << p.opis; }
    std::string nazwa;
    const char16_t* nazwaWLogu;
    const char16_t* en;
    const char16_t* pl;
};

class NiebezpieczneNazwy : public FolderTymczasowy,
                           public testing::WithParamInterface<NiebezpiecznaNazwa> {};

TEST_P(NiebezpieczneNazwy, FailLikeADamagedMemberAndWriteNothing) {
    String a = Folder + u"A.PAK", f = Folder + u"cel\\", tmp = f + u"Rozpak.tmp";
    for (bool stary : {false, true}) {
        for (bool en : {true, false}) {
            TPakTestowy pak;
            pak.Stary = stary;
            pak.Czlony = {{GetParam().nazwa, "evil"}, {"Dobry.exe", "good"}};
            ZapiszPlik(a, pak.Bajty());
            String log;
            EXPECT_FALSE(RozpakujPak(a, f, log, en));
            Teksty t{en};
            EXPECT_EQ(log, t.Naglowek(a, f) +
                               (en ? u"Unsafe file name " : u"Niebezpieczna nazwa pliku ") +
                               GetParam().nazwaWLogu + (en ? u" in " : u" w ") + a + u": " +
                               (en ? GetParam().en : GetParam().pl) + u"\r" +
                               t.Tworzenie(tmp, f + u"Dobry.exe") + t.BylJuz(f + u"Dobry.exe"));
            EXPECT_EQ(Zawartosc(Folder),
                      (std::vector<String>{u"A.PAK", u"cel\\", u"cel\\StareWersje\\"}));
        }
    }
}

// Device names are caught with an extension and with a space before it ("Com1 .dat"). The working
// names are caught in any case.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, NiebezpieczneNazwy,
    testing::Values(NiebezpiecznaNazwa{"Wyzej", "..\\evil.txt", u"..\\evil.txt",
                                       u"it holds a path separator", u"zawiera separator ścieżki"},
                    NiebezpiecznaNazwa{"Ukosnik", "sub/evil.txt", u"sub/evil.txt",
                                       u"it holds a path separator", u"zawiera separator ścieżki"},
                    NiebezpiecznaNazwa{"Dysk", "C:evil.txt", u"C:evil.txt",
                                       u"it holds a drive or \":\"", u"zawiera dysk lub \":\""},
                    NiebezpiecznaNazwa{"Strumien", "evil.txt:ads", u"evil.txt:ads",
                                       u"it holds a drive or \":\"", u"zawiera dysk lub \":\""},
                    NiebezpiecznaNazwa{"DwieKropki", "..", u"..",
                                       u"it names the folder or its parent (\".\", \"..\")",
                                       u"wskazuje folder lub folder nadrzędny (\".\", \"..\")"},
                    NiebezpiecznaNazwa{"Kropka", ".", u".",
                                       u"it names the folder or its parent (\".\", \"..\")",
                                       u"wskazuje folder lub folder nadrzędny (\".\", \"..\")"},
                    NiebezpiecznaNazwa{"Pusta", "", u"", u"the name is empty", u"nazwa jest pusta"},
                    NiebezpiecznaNazwa{"Con", "CON", u"CON", u"it is a device name",
                                       u"jest nazwą urządzenia"},
                    NiebezpiecznaNazwa{"NulZRozszerzeniem", "nul.txt", u"nul.txt",
                                       u"it is a device name", u"jest nazwą urządzenia"},
                    NiebezpiecznaNazwa{"Com1", "Com1 .dat", u"Com1 .dat", u"it is a device name",
                                       u"jest nazwą urządzenia"},
                    NiebezpiecznaNazwa{"Lpt9", "LPT9", u"LPT9", u"it is a device name",
                                       u"jest nazwą urządzenia"},
                    NiebezpiecznaNazwa{"ZnakNul", std::string("CON\0x", 5), u"CON?x",
                                       u"it holds a control character", u"zawiera znak sterujący"},
                    NiebezpiecznaNazwa{"KoniecLinii", "a\rb", u"a?b",
                                       u"it holds a control character", u"zawiera znak sterujący"},
                    NiebezpiecznaNazwa{"Gwiazdka", "*.exe", u"*.exe",
                                       u"it holds a wildcard or a reserved character (* ? < > \" |)",
                                       u"zawiera symbol wieloznaczny lub znak zastrzeżony (* ? < > \" |)"},
                    NiebezpiecznaNazwa{"Pytajnik", "Dobry?exe", u"Dobry?exe",
                                       u"it holds a wildcard or a reserved character (* ? < > \" |)",
                                       u"zawiera symbol wieloznaczny lub znak zastrzeżony (* ? < > \" |)"},
                    NiebezpiecznaNazwa{"RozpakTmp", "rozpak.TMP", u"rozpak.TMP",
                                       u"it is the unpacker's own name (Rozpak.tmp, StareWersje)",
                                       u"jest nazwą roboczą rozpakowania (Rozpak.tmp, StareWersje)"},
                    NiebezpiecznaNazwa{"StareWersje", "STAREWERSJE", u"STAREWERSJE",
                                       u"it is the unpacker's own name (Rozpak.tmp, StareWersje)",
                                       u"jest nazwą roboczą rozpakowania (Rozpak.tmp, StareWersje)"}),
    [](const auto& i) { return std::string(i.param.opis); });

// A folder named Rozpak.tmp makes CreateFileW fail on that path. The system text for that error is
// taken first so the log can be compared exactly. The run then stops before any member is written.
TEST_P(Rozpakowanie, TemporaryFileThatCannotBeCreatedStopsTheRun) {
    CreateDirectoryW(W(F), nullptr);
    CreateDirectoryW(W(Tmp), nullptr);
    HANDLE h = CreateFileW(W(Tmp), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_EQ(h, INVALID_HANDLE_VALUE);
    String opis = OpisBleduSystemu(GetLastError());
    TPakTestowy pak;
    pak.Czlony = {{"a.txt", "a"}, {"b.txt", "b"}};
    EXPECT_FALSE(Rozpakuj(pak));
    String komunikat = u"Cannot create file \"" + Tmp + u"\". " + opis;
    EXPECT_EQ(Log, T.Naglowek(A, F) +
                       (GetParam()
                            ? u"Error: " + komunikat + u"\rCannot create temporary file " + Tmp +
                                  u"\rCheck access to the folder " + F + u"\r"
                            : u"Błąd: " + komunikat + u"\rNie można utworzyć pliku tymczasowego " +
                                  Tmp + u"\rSprawdź prawa dostępu do katalogu " + F + u"\r"));
    EXPECT_FALSE(Istnieje(F + u"a.txt"));
}

// The open handle shares only reading, so the installed file cannot be deleted or moved. The
// member before it is installed, the new program stays in the working file, and c.txt is never
// reached. This log ends without a final \r.
TEST_P(Rozpakowanie, FileInUseIsNotMovedAside) {
    CreateDirectoryW(W(F), nullptr);
    ZapiszPlik(F + u"Program.exe", "running program");
    HANDLE uzywany = CreateFileW(W(F + u"Program.exe"), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(uzywany, INVALID_HANDLE_VALUE);
    TPakTestowy pak;
    pak.Czlony = {{"a.txt", "a"}, {"Program.exe", "new program"}, {"c.txt", "c"}};
    bool wynik = Rozpakuj(pak);
    CloseHandle(uzywany);
    EXPECT_FALSE(wynik);
    String cel = F + u"Program.exe", opis = OpisBleduSystemu(ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Log,
              T.Naglowek(A, F) + T.Tworzenie(Tmp, cel) +
                  (GetParam()
                       ? u"Cannot delete file " + cel +
                             u"\rCheck that it is not being used!\rResult GetLastError " + opis
                       : u"Nie można usunąć pliku " + cel +
                             u"\rSprawdź, czy nie jest on właśnie używany!\rWynik GetLastError " +
                             opis));
    EXPECT_EQ(CzytajPlik(cel), "running program");
    EXPECT_EQ(CzytajPlik(F + u"a.txt"), "a");
    EXPECT_EQ(CzytajPlik(Tmp), "new program");
    EXPECT_FALSE(Istnieje(F + u"c.txt"));
}

// A folder holding the target's name blocks the rename, and the new data stay in the working file.
TEST_P(Rozpakowanie, TargetNameHeldByAFolderIsNotRenamedOnto) {
    CreateDirectoryW(W(F), nullptr);
    CreateDirectoryW(W(F + u"Program.exe"), nullptr);
    TPakTestowy pak;
    pak.Czlony = {{"Program.exe", "new program"}};
    EXPECT_FALSE(Rozpakuj(pak));
    String cel = F + u"Program.exe";
    EXPECT_EQ(Log,
              T.Naglowek(A, F) + T.Tworzenie(Tmp, cel) +
                  (GetParam() ? u"Cannot rename file " + Tmp + u"\ron " + cel + u"\r"
                              : u"Nie można zmienić nazwy pliku " + Tmp + u"\rna " + cel + u"\r"));
    EXPECT_EQ(CzytajPlik(Tmp), "new program");
}

// The moment between moving the installed file aside and renaming the new one onto its name:
// another program takes the freed name (with a folder) right then. Neither the new file nor the
// old one can then have the name: the log says where each stays.
String gNazwaDoZajecia;
// At the puOdsuniety step, after the old file has moved aside, the hook makes a folder at the
// target name. It always returns false, so no fault is injected; gNazwaDoZajecia must be set
// before the hook is installed.
bool ZajmijNazwePoOdsunieciu(TPunktUsterki p_Punkt, int) {
    if (p_Punkt == TPunktUsterki::puOdsuniety)
        CreateDirectoryW(W(gNazwaDoZajecia), nullptr);
    return false;
}

// The log must end with the rename refusal and the line saying where the previous file stays. The
// old file remains in StareWersje and the new one in the working file.
TEST_P(Rozpakowanie, NameTakenAfterTheOldFileWasMovedAsideKeepsBothFiles) {
    TPakTestowy pak;
    pak.Czlony = {{"Program.exe", "new, longer program"}};
    ZapiszPlik(A, pak.Bajty());
    CreateDirectoryW(W(F), nullptr);
    const String cel = F + u"Program.exe", kopia = F + u"StareWersje\\Program.exe";
    ZapiszPlik(cel, "old program");
    gNazwaDoZajecia = cel;
    UstawUsterkeTestowa(ZajmijNazwePoOdsunieciu);
    const bool wynik = RozpakujPak(A, F, Log, GetParam());
    UstawUsterkeTestowa(nullptr);
    const String odmowa =
        (GetParam() ? u"Cannot rename file " + Tmp + u"\ron " + cel + u"\r"
                    : u"Nie można zmienić nazwy pliku " + Tmp + u"\rna " + cel + u"\r") +
        (GetParam() ? u"The previous file stays in " : u"Poprzedni plik pozostał w ") + kopia + u"\r";
    EXPECT_TRUE(Log.ends_with(odmowa)) << TekstNaUTF8(Log);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(CzytajPlik(kopia), "old program");
    EXPECT_EQ(CzytajPlik(Tmp), "new, longer program");
}

// A missing archive throws EOSError instead of returning false, and the header lines are already
// in the log when it does. FAIL catches a run that did not throw.
TEST_P(Rozpakowanie, MissingArchiveRaisesAfterTheHeaderLines) {
    try {
        RozpakujPak(A, F, Log, GetParam());
        FAIL() << "no error";
    } catch (const EOSError& e) {
        EXPECT_EQ(e.Message(),
                  u"Cannot open file \"" + A + u"\". " + OpisBleduSystemu(ERROR_FILE_NOT_FOUND));
    }
    EXPECT_EQ(Log, T.Naglowek(A, F));
}

// An archive with no members succeeds and logs only the header.
TEST_P(Rozpakowanie, EmptyArchiveLogsOnlyTheHeader) {
    EXPECT_TRUE(Rozpakuj(TPakTestowy{}));
    EXPECT_EQ(Log, T.Naglowek(A, F));
}

// Names the instances EN and PL after the language flag.
INSTANTIATE_TEST_SUITE_P(Jezyki, Rozpakowanie, testing::Values(true, false),
                         [](const auto& i) { return i.param ? "EN" : "PL"; });

class PorownaniePlikow : public FolderTymczasowy {
protected:
    // Writes the file, stamps it through UstawDateDos with its log discarded, then sets the
    // attributes.
    void Ustaw(const String& plik, const std::string& dane, int32_t stempel,
               DWORD atrybuty = FILE_ATTRIBUTE_NORMAL) {
        ZapiszPlik(plik, dane);
        String log;
        UstawDateDos(plik, stempel, plik, log, true);
        SetFileAttributesW(W(plik), atrybuty);
    }
};

// PlikiRozne looks only at size, stamp and the hidden and system attributes. Same-size different
// content and read-only both count as equal, and a missing file on either side counts as
// different. Each pair is checked in both orders.
TEST_F(PorownaniePlikow, DifferentUnlessBothFoundWithSizeAndStampEqual) {
    String a = Folder + u"a", b = Folder + u"b";
    const int32_t inny = StempelTestowy + 1; // two seconds later
    struct {
        const char* opis;
        std::string danaB;
        int32_t stempelB;
        DWORD atrybutyB;
        bool rozne;
    } przypadki[] = {
        {"Rowne", "12345", StempelTestowy, FILE_ATTRIBUTE_NORMAL, false},
        {"TylkoDoOdczytu", "12345", StempelTestowy, FILE_ATTRIBUTE_READONLY, false},
        {"InnaTrescTenSamRozmiar", "54321", StempelTestowy, FILE_ATTRIBUTE_NORMAL, false},
        {"InnyRozmiar", "1234", StempelTestowy, FILE_ATTRIBUTE_NORMAL, true},
        {"InnaData", "12345", inny, FILE_ATTRIBUTE_NORMAL, true},
        {"Ukryty", "12345", StempelTestowy, FILE_ATTRIBUTE_HIDDEN, true},
        {"Systemowy", "12345", StempelTestowy, FILE_ATTRIBUTE_SYSTEM, true}};
    for (const auto& p : przypadki) {
        Ustaw(a, "12345", StempelTestowy);
        Ustaw(b, p.danaB, p.stempelB, p.atrybutyB);
        EXPECT_EQ(PlikiRozne(a, b), p.rozne) << p.opis;
        EXPECT_EQ(PlikiRozne(b, a), p.rozne) << p.opis;
        // Restores b's attributes so the next case can rewrite it.
        SetFileAttributesW(W(b), FILE_ATTRIBUTE_NORMAL);
    }
    EXPECT_TRUE(PlikiRozne(a, Folder + u"brak"));
    EXPECT_TRUE(PlikiRozne(Folder + u"brak", a));
}

// A successful UstawDateDos adds nothing to the log. A failure appends one line naming the third
// argument, not the file actually touched, in English or Polish according to the flag.
TEST_F(PorownaniePlikow, UstawDateDosDatesTheFileOrSaysItCannot) {
    String plik = Folder + u"plik.txt";
    ZapiszPlik(plik, "x");
    String log = u"before\r";
    UstawDateDos(plik, StempelTestowy, u"C:\\cel\\plik.txt", log, true);
    EXPECT_EQ(StempelPliku(plik), StempelTestowy);
    EXPECT_EQ(log, u"before\r");
    UstawDateDos(Folder + u"brak.txt", StempelTestowy, u"C:\\cel\\brak.txt", log, true);
    UstawDateDos(Folder + u"brak.txt", StempelTestowy, u"C:\\cel\\brak.txt", log, false);
    EXPECT_EQ(log, u"before\rCannot change file date C:\\cel\\brak.txt\rNie można zmienić daty "
                   u"pliku C:\\cel\\brak.txt\r");
}

} // namespace
