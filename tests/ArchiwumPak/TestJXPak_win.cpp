// JXPak.exe run as a separate process on archives built byte by byte, checking what it prints
// and its exit code.
#include <gtest/gtest.h>

#include "BudowaPak.h"
#include "FolderTymczasowy_win.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "Pomoc.h"

namespace {

struct WynikProgramu {
    // Starts at 0xFFFFFFFF so a process that never started is not mistaken for a 0 exit.
    DWORD kod = 0xFFFFFFFF;
    std::string wyjscie, bledy;
};

// Quoting that CommandLineToArgvW undoes: backslashes before a quote are doubled.
String Zacytuj(const String& arg) {
    String out = u"\"";
    size_t ukosniki = 0;
    for (Char c : arg) {
        if (c == u'\\') {
            ++ukosniki;
            continue;
        }
        out.append(c == u'"' ? ukosniki * 2 + 1 : ukosniki, u'\\');
        ukosniki = 0;
        out.push_back(c);
    }
    out.append(ukosniki * 2, u'\\');
    return out + u"\"";
}

std::string Utf8(const String& s) {
    return TekstNaUTF8(s);
}

// Joins lines as the program's output files hold them: UTF-8, each ended by CRLF.
std::string Linie(std::initializer_list<String> linie) {
    std::string out;
    for (const String& l : linie)
        out += Utf8(l) + "\r\n";
    return out;
}

// Each test gets a temporary Folder; A is the archive path inside it.
class JXPakExe : public FolderTymczasowy {
protected:
    void SetUp() override {
        FolderTymczasowy::SetUp();
        A = Folder + u"A.PAK";
    }

    // Starts JXPak.exe from this test executable's directory, with its output and errors
    // redirected to files. It waits up to 120 seconds, then returns the exit code and both
    // outputs.
    WynikProgramu Uruchom(std::initializer_list<String> argumenty) {
        wchar_t sciezka[MAX_PATH];
        DWORD dl = GetModuleFileNameW(nullptr, sciezka, MAX_PATH);
        String exe = ZW(sciezka, dl);
        // find_last_of keeps the directory with its trailing backslash; the +1 leaves that
        // backslash in place.
        exe = exe.substr(0, exe.find_last_of(u'\\') + 1) + u"JXPak.exe";
        // The program's own path is the first quoted token, since it becomes the child's first
        // argument.
        String linia = Zacytuj(exe);
        for (const String& a : argumenty)
            linia += u" " + Zacytuj(a);

        String plikWy = Folder + u"stdout.txt", plikBl = Folder + u"stderr.txt";
        // The third field makes the file handles inheritable, which the child needs in order to
        // write to them.
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
        HANDLE wy = CreateFileW(W(plikWy), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                                CREATE_ALWAYS, 0, nullptr);
        HANDLE bl = CreateFileW(W(plikBl), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                                CREATE_ALWAYS, 0, nullptr);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        // STARTF_USESTDHANDLES makes the child use hStdOutput and hStdError as its output and
        // error streams.
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdOutput = wy;
        si.hStdError = bl;
        PROCESS_INFORMATION pi{};
        WynikProgramu w;
        // TRUE passes the inheritable handles on to the child.
        if (CreateProcessW(W(exe), W(linia), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                           nullptr, &si, &pi)) {
            if (WaitForSingleObject(pi.hProcess, 120000) != WAIT_OBJECT_0) {
                // A child that hangs is killed with code 999 and the test is failed, so it never
                // waits indefinitely.
                TerminateProcess(pi.hProcess, 999);
                WaitForSingleObject(pi.hProcess, 10000);
                ADD_FAILURE() << "JXPak did not end";
            }
            GetExitCodeProcess(pi.hProcess, &w.kod);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        } else {
            ADD_FAILURE() << "cannot start " << Utf8(exe);
        }
        // Our copies of the handles are closed before the files are read back and deleted.
        CloseHandle(wy);
        CloseHandle(bl);
        w.wyjscie = CzytajPlik(plikWy);
        w.bledy = CzytajPlik(plikBl);
        DeleteFileW(W(plikWy));
        DeleteFileW(W(plikBl));
        return w;
    }

    // Three members, one of them empty; stary picks the format flag, so each test can run both
    // formats.
    static TPakTestowy PakDemo(bool stary) {
        TPakTestowy pak;
        pak.Stary = stary;
        pak.Czlony = {{"Czytaj.txt", "Ala ma kota\r\n"},
                      {"Program.exe", DaneLosowe(4000, 2)},
                      {"Pusty.dat", ""}};
        return pak;
    }

    String A;
};

TEST_F(JXPakExe, UnpackPrintsTheLogInEnglishLineByLine) {
    for (bool stary : {false, true}) {
        ZapiszPlik(A, PakDemo(stary).Bajty());
        // The log shows Program.exe written through Rozpak.tmp in the target folder and then
        // created under its final name.
        String f = Folder + u"cel", tmp = f + u"\\Rozpak.tmp", exe = f + u"\\Program.exe";
        WynikProgramu w = Uruchom({u"unpack", u"--en", A, f});
        EXPECT_EQ(w.kod, 0u);
        EXPECT_EQ(w.wyjscie, Linie({u" Source " + A, u" into folder " + f + u"\\", u"",
                                    u"Started creating the file: " + tmp, u"(finally " + exe + u")",
                                    u"File created: " + exe}));
        EXPECT_EQ(w.bledy, "");
        EXPECT_EQ(CzytajPlik(f + u"\\Czytaj.txt"), "Ala ma kota\r\n");

        // The second time nothing differs; the log's last line keeps its trailing space.
        w = Uruchom({u"unpack", u"--en", A, f + u"\\"});
        EXPECT_EQ(w.kod, 0u);
        EXPECT_EQ(w.wyjscie, Linie({u" Source " + A, u" into folder " + f + u"\\", u"",
                                    u"Started creating the file: " + tmp, u"(finally " + exe + u")",
                                    u"", u"File " + exe + u" was already earlier "}));
        // The target is removed so the other format starts from an empty folder.
        UsunDrzewo(f + u"\\");
    }
}

TEST_F(JXPakExe, UnpackPrintsPolishAsUtf8) {
    ZapiszPlik(A, PakDemo(false).Bajty());
    // A non-ASCII folder name travels through the command line and back out in the UTF-8 log.
    String f = Folder + u"zażółć", tmp = f + u"\\Rozpak.tmp", exe = f + u"\\Program.exe";
    WynikProgramu w = Uruchom({u"unpack", A, f});
    EXPECT_EQ(w.kod, 0u);
    EXPECT_EQ(w.wyjscie, Linie({u" Źródłowy " + A, u" do folderu " + f + u"\\", u"",
                                u"Zaczęto tworzyć plik: " + tmp, u"(docelowo " + exe + u")",
                                u"Utworzono plik: " + exe}));
    w = Uruchom({u"unpack", A, f});
    EXPECT_EQ(w.wyjscie, Linie({u" Źródłowy " + A, u" do folderu " + f + u"\\", u"",
                                u"Zaczęto tworzyć plik: " + tmp, u"(docelowo " + exe + u")", u"",
                                u"Plik " + exe + u" był już wcześniej"}));
}

TEST_F(JXPakExe, UnpackOfDamagedArchivesAnswersOne) {
    String f = Folder + u"cel\\", tmp = f + u"Rozpak.tmp";
    TPakTestowy krotki = PakDemo(false);
    // Member 1 holds 4000 bytes but declares 5000.
    krotki.Czlony[1].Rozmiar = 5000;
    TPakTestowy zlaNazwa = PakDemo(true);
    // A name with a path separator; the program refuses it as unsafe.
    zlaNazwa.Czlony[0].Nazwa = "..\\Czytaj.txt";
    struct {
        const char* opis;
        std::string bajty;
        std::vector<String> en, pl;
        std::vector<String> zawartosc = {u"StareWersje\\"};
    } przypadki[] = {
        {"Krotki",
         krotki.Bajty(),
         {u"", u"Started creating the file: " + tmp, u"(finally " + f + u"Program.exe)",
          u"Damaged file " + A, u"", u"File " + f + u"Program.exe was already earlier "},
         {u"", u"Zaczęto tworzyć plik: " + tmp, u"(docelowo " + f + u"Program.exe)",
          u"Uszkodzony plik " + A, u"", u"Plik " + f + u"Program.exe był już wcześniej"},
         {u"Czytaj.txt", u"StareWersje\\"}},
        {"ObcyPlik", "PK\3\4", {u"miss ID_JXPak_1"}, {u"brak ID_JXPak_1"}},
        {"UrwanyNaglowek",
         krotki.Bajty().substr(0, 10),
         {u"Damaged file " + A + u": the header is cut short"},
         {u"Uszkodzony plik " + A + u": nagłówek jest obcięty"}},
        {"ZlaNazwa",
         zlaNazwa.Bajty(),
         {u"Unsafe file name ..\\Czytaj.txt in " + A + u": it holds a path separator", u"",
          u"Started creating the file: " + tmp, u"(finally " + f + u"Program.exe)", u"",
          u"File " + f + u"Program.exe was already earlier "},
         {u"Niebezpieczna nazwa pliku ..\\Czytaj.txt w " + A + u": zawiera separator ścieżki", u"",
          u"Zaczęto tworzyć plik: " + tmp, u"(docelowo " + f + u"Program.exe)", u"",
          u"Plik " + f + u"Program.exe był już wcześniej"}},
    };
    for (const auto& p : przypadki) {
        ZapiszPlik(A, p.bajty);
        for (bool en : {true, false}) {
            WynikProgramu w = en ? Uruchom({u"unpack", u"--en", A, f}) : Uruchom({u"unpack", A, f});
            // f already ends with a backslash here, so the header line prints it unchanged.
            std::string oczekiwane = en ? Linie({u" Source " + A, u" into folder " + f})
                                        : Linie({u" Źródłowy " + A, u" do folderu " + f});
            for (const String& l : en ? p.en : p.pl)
                oczekiwane += Utf8(l) + "\r\n";
            // Every damaged archive exits with 1 in both languages.
            EXPECT_EQ(w.kod, 1u) << p.opis;
            EXPECT_EQ(w.wyjscie, oczekiwane) << p.opis;
            EXPECT_EQ(Zawartosc(f), p.zawartosc) << p.opis;
            UsunDrzewo(f);
        }
    }
}

TEST_F(JXPakExe, UnpackThatRaisesAnswersTwoWithTheMessage) {
    // A is never written here, so opening it fails. The header lines still print, and the error
    // goes to stderr with exit code 2.
    WynikProgramu w = Uruchom({u"unpack", u"--en", A, Folder + u"cel"});
    EXPECT_EQ(w.kod, 2u);
    EXPECT_EQ(w.wyjscie, Linie({u" Source " + A, u" into folder " + Folder + u"cel\\"}));
    EXPECT_EQ(w.bledy, Linie({u"Cannot open file \"" + A + u"\". " +
                              OpisBleduSystemu(ERROR_FILE_NOT_FOUND)}));
}

TEST_F(JXPakExe, WrongCommandLinesPrintTheUsage) {
    std::vector<std::vector<String>> zle = {{},
                                            {u"frob"},
                                            {u"--en", u"unpack", A, Folder},
                                            {u"unpack", A},
                                            {u"unpack", u"--en", A},
                                            {u"unpack", A, Folder, u"more"},
                                            {u"list"},
                                            {u"test", A, A},
                                            {u"create", A},
                                            {u"create", u"--old", A}};
    for (const auto& argumenty : zle) {
        WynikProgramu w;
        // Uruchom takes an initializer_list, which cannot be built from a vector at run time, so
        // each length up to four is spelled out.
        switch (argumenty.size()) {
        case 0:
            w = Uruchom({});
            break;
        case 1:
            w = Uruchom({argumenty[0]});
            break;
        case 2:
            w = Uruchom({argumenty[0], argumenty[1]});
            break;
        case 3:
            w = Uruchom({argumenty[0], argumenty[1], argumenty[2]});
            break;
        default:
            w = Uruchom({argumenty[0], argumenty[1], argumenty[2], argumenty[3]});
            break;
        }
        EXPECT_EQ(w.kod, 2u) << argumenty.size();
        // rfind from position 0 tests that the error output begins with the usage text.
        EXPECT_EQ(w.bledy.rfind("Usage:\r\n  JXPak create [--old] ARCHIVE FILE...", 0), 0u)
            << w.bledy;
        EXPECT_EQ(w.wyjscie, "");
    }
}

TEST_F(JXPakExe, CreateWritesWhatABytewiseWriterWould) {
    // Names are the file names, stamps their last-write times, streams zlib level 9.
    TPakTestowy wzor = PakDemo(false);
    // A DOS date and time, as DosDateTimeToFileTime below reads it: the high word is the date,
    // with year 1980+45 = 2025, month 1, day 2. The low word is the time 03:04, with seconds
    // stored halved, so 5 means 10. The listing checks these values below.
    wzor.Czlony[1].Data = (45 << 25) | (1 << 21) | (2 << 16) | (3 << 11) | (4 << 5) | 5;
    CreateDirectoryW(W(Folder + u"pliki"), nullptr);
    std::vector<String> sciezki;
    for (const TCzlonTestowy& c : wzor.Czlony) {
        String p = Folder + u"pliki\\" + UTF8NaTekst(c.Nazwa);
        ZapiszPlik(p, c.Dane);
        HANDLE h = CreateFileW(W(p), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME lokalny, utc;
        // DOS stamps are local time, so the stamp is converted to UTC before it is set as the
        // file's last-write time.
        DosDateTimeToFileTime(static_cast<WORD>(c.Data >> 16), static_cast<WORD>(c.Data), &lokalny);
        LocalFileTimeToFileTime(&lokalny, &utc);
        SetFileTime(h, nullptr, nullptr, &utc);
        CloseHandle(h);
        sciezki.push_back(p);
    }
    for (bool stary : {false, true}) {
        wzor.Stary = stary;
        WynikProgramu w =
            stary ? Uruchom({u"create", u"--old", A, sciezki[0], sciezki[1], sciezki[2]})
                  : Uruchom({u"create", A, sciezki[0], sciezki[1], sciezki[2]});
        EXPECT_EQ(w.kod, 0u) << w.bledy;
        // The created archive must match the byte-wise builder's output exactly, in both formats.
        EXPECT_TRUE(CzytajPlik(A) == wzor.Bajty()) << stary;

        w = Uruchom({u"list", A});
        EXPECT_EQ(w.kod, 0u);
        std::vector<std::vector<std::string>> linie;
        size_t p = 0, q;
        while ((q = w.wyjscie.find("\r\n", p)) != std::string::npos) {
            std::vector<std::string> pola;
            std::string linia = w.wyjscie.substr(p, q - p), pole;
            // The appended space flushes the last field, and runs of spaces give no empty fields.
            for (char c : linia + " ")
                if (c != ' ')
                    pole += c;
                else if (!pole.empty())
                    pola.push_back(std::move(pole)), pole.clear();
            linie.push_back(pola);
            p = q + 2;
        }
        ASSERT_EQ(linie.size(), 3u);
        EXPECT_EQ(linie[0], (std::vector<std::string>{
                                "Czytaj.txt", "2024-03-15", "10:30:14", "13",
                                std::to_string(ZlibSpakuj(wzor.Czlony[0].Dane).size())}));
        EXPECT_EQ(linie[1], (std::vector<std::string>{
                                "Program.exe", "2025-01-02", "03:04:10", "4000",
                                std::to_string(ZlibSpakuj(wzor.Czlony[1].Dane).size())}));
        // 8 is the size of the zlib stream for empty input: header, empty final block and trailer.
        EXPECT_EQ(linie[2],
                  (std::vector<std::string>{"Pusty.dat", "2024-03-15", "10:30:14", "0", "8"}));

        w = Uruchom({u"test", A});
        EXPECT_EQ(w.kod, 0u);
        EXPECT_EQ(w.wyjscie,
                  "Czytaj.txt: OK\r\nProgram.exe: OK\r\nPusty.dat: OK\r\n3 files, all sound\r\n");
    }
}

TEST_F(JXPakExe, TestNamesEveryUnsoundMember) {
    TPakTestowy pak = PakDemo(false);
    // Three members are appended after the demo members: a wrong size, an unsafe name and a bad
    // stream. The last appended member gets a bad checksum.
    pak.Czlony.push_back({"Zly.bin", "bad"});
    pak.Czlony.push_back({"CON", "device"});
    pak.Czlony.push_back({"A*.txt", "wildcard"});
    pak.Czlony.push_back({"Suma.dat", ""});
    pak.Czlony.back().Strumien = StrumienZSumaZaPierwszymOdczytem(pak.Czlony.back().Dane, true);
    // Czytaj.txt holds 13 bytes but declares 20, and Program.exe holds 4000 but declares 3999.
    pak.Czlony[0].Rozmiar = 20;
    pak.Czlony[1].Rozmiar = 3999;
    // Index 3 is Zly.bin, whose stream is replaced by bytes that are no zlib stream.
    pak.Czlony[3].Strumien = "bad!";
    ZapiszPlik(A, pak.Bajty());
    WynikProgramu w = Uruchom({u"test", A});
    EXPECT_EQ(w.kod, 1u);
    EXPECT_EQ(w.wyjscie, "Czytaj.txt: inflates to 13 bytes, not 20\r\n"
                         "Program.exe: inflates to more than 3999 bytes\r\n"
                         "Pusty.dat: OK\r\n"
                         "Zly.bin: data error\r\n"
                         "CON: unsafe name: it is a device name\r\n"
                         "A*.txt: unsafe name: it holds a wildcard or a reserved character (* ? < > \" |)\r\n"
                         "Suma.dat: data error\r\n"
                         "7 files, 6 damaged\r\n");
    // A file that is not an archive answers 1 with a one-line message.
    ZapiszPlik(A, "not an archive");
    w = Uruchom({u"test", A});
    EXPECT_EQ(w.kod, 1u);
    EXPECT_EQ(w.wyjscie, "miss ID_JXPak_1\r\n");
}

TEST_F(JXPakExe, CreateThatFailsLeavesNoArchive) {
    // The name is 48 characters, 44 of them 'n' plus ".txt", which is more than the old format's
    // limit in the expected message.
    String dlugi = Folder + String(44, u'n') + u".txt";
    ZapiszPlik(dlugi, "x");
    WynikProgramu w = Uruchom({u"create", u"--old", A, dlugi});
    EXPECT_EQ(w.kod, 2u);
    EXPECT_NE(w.bledy.find("the old format holds at most 43"), std::string::npos) << w.bledy;
    EXPECT_FALSE(Istnieje(A));
    // A missing input file also fails with 2, and again no archive is left behind.
    w = Uruchom({u"create", A, Folder + u"brak.txt"});
    EXPECT_EQ(w.kod, 2u);
    EXPECT_EQ(w.bledy, Linie({u"Cannot open file \"" + Folder + u"brak.txt\". " +
                              OpisBleduSystemu(ERROR_FILE_NOT_FOUND)}));
    EXPECT_FALSE(Istnieje(A));
}

} // namespace
