// The demo patch end to end: built by the patch builder around a stand-in for the window, run
// under the prefix's real registry with users in their own hives, checked on disk and in the
// keys that the registrations wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

#include <memory>

#include "Bitowosc_win.h"
#include "FolderTymczasowy_win.h"
#include "PodmianaKonfigu_win.h"
#include "Pomoc.h"
#include "RejestrTestowy_win.h"
#include "UruchomPomocnika_win.h"

using testing::ElementsAreArray;

namespace {

// The three HKEY_USERS subkeys that SetUp fills with users and program folders and
// SprzatnijRejestr deletes before and after each test, so every run of the installer sees exactly
// these hives.
const Char* const HiveAnny = u"S-1-5-21-JXTEST-1";
const Char* const HiveBezNazwy = u"S-1-5-21-JXTEST-2";
const Char* const HiveDrugiejAnny = u"S-1-5-21-JXTEST-3";

// Builds the examples' patch folder from JX_PRZYKLADY behind the drive Z: and turns every '/' into
// '\', so that Windows file names can be appended; e.g. "/a/b" gives "Z:\a\b\poprawka\".
String Przyklady() {
    String s = u"Z:" + UTF8NaTekst(JX_PRZYKLADY) + u"/poprawka/";
    for (Char& c : s)
        if (c == u'/')
            c = u'\\';
    return s;
}

// Local time to the file's last-write time.
void UstawCzasLokalny(const String& plik, WORD rok, WORD miesiac, WORD dzien, WORD godzina) {
    // The fields run year, month, day of week, day, hour, minute, second, milliseconds; the day of
    // week is left 0 because SystemTimeToFileTime ignores it.
    SYSTEMTIME st = {rok, miesiac, 0, dzien, godzina, 0, 0, 0};
    FILETIME lokalny, utc;
    // The SYSTEMTIME is read as local time and then converted to UTC, which is what SetFileTime
    // stores, so a file's stamp matches the given local hour in any time zone.
    SystemTimeToFileTime(&st, &lokalny);
    LocalFileTimeToFileTime(&lokalny, &utc);
    // FILE_WRITE_ATTRIBUTES is enough for SetFileTime; only the last-write time is passed, so
    // creation and access times stay as they were.
    HANDLE h = CreateFileW(W(plik), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    SetFileTime(h, nullptr, nullptr, &utc);
    CloseHandle(h);
}

// The position of a hive in the listing of HKEY_USERS.
int PozycjaHive(const String& hive) {
    // Lists the subkeys of the HKEY_USERS root read-only and returns the index of the hive in
    // GetKeyNames order, matched without regard to case, or -1 when it is absent.
    TRegistry r(KEY_READ);
    r.SetRootKey(HKEY_USERS);
    r.OpenKeyReadOnly(u"");
    std::vector<String> nazwy = r.GetKeyNames();
    for (size_t i = 0; i < nazwy.size(); ++i)
        if (SameText(nazwy[i], hive))
            return static_cast<int>(i);
    return -1;
}

// Splits the captured output at '\n' and keeps, in order, the rest of each line that starts with
// "klucz: ", converted from UTF-8; e.g. "K: a\nB: b\nK: c" with klucz "K" gives {"a", "c"}. A last
// line without '\n' is still read because k falls back to the size, and a '\r' before '\n' would
// stay in the text.
std::vector<String> Wiersze(const std::string& wyjscie, const std::string& klucz) {
    std::vector<String> w;
    const std::string znacznik = klucz + ": ";
    size_t p = 0;
    while (p < wyjscie.size()) {
        size_t k = wyjscie.find('\n', p);
        if (k == std::string::npos)
            k = wyjscie.size();
        if (wyjscie.compare(p, znacznik.size(), znacznik) == 0)
            w.push_back(UTF8NaTekst(wyjscie.substr(p + znacznik.size(), k - p - znacznik.size())));
        p = k + 1;
    }
    return w;
}

// The demo's 32-bit programs folder: under the machine's "Program Files (x86)" whichever the
// installer's own bitness.
String Pf32() { return FolderProgramow32() + u"\\JaxtelDemo\\"; }

} // namespace

// Parameterised by a bool: true runs the installer with the argument "EN", false with "PL", and
// the expected journal lines are chosen in the same language.
class PoprawkaDemo : public FolderTymczasowy, public testing::WithParamInterface<bool> {
protected:
    // The registry is cleared first so that keys left by an aborted run add no users; then the
    // three hives are written: Anna with VELMORA (program and data folders) and KASA, a hive
    // without a user name, and a second Anna with KASA and an empty data folder.
    void SetUp() override {
        FolderTymczasowy::SetUp();
        Bin = FolderProgramowTestow();
        Anna = Folder + u"Anna\\";
        Anna2 = Folder + u"Anna2\\";
        SprzatnijRejestr();
        const String firma = u"\\Software\\JaxtelSoftware\\";
        // USERNAME under Volatile Environment is the value that gives each hive its user name
        // here.
        WpiszRejestr(HKEY_USERS, HiveAnny + String(u"\\Volatile Environment"), u"USERNAME", u"Anna");
        WpiszRejestr(HKEY_USERS, HiveAnny + firma + u"VELMORA", u"Katalog programu", Anna + u"Velmora");
        WpiszRejestr(HKEY_USERS, HiveAnny + firma + u"VELMORA", u"Katalog danych", Anna + u"Dane\\");
        WpiszRejestr(HKEY_USERS, HiveAnny + firma + u"KASA", u"Katalog programu", Anna + u"Kasa");
        // A hive without a user name, its key in other letter case.
        WpiszRejestr(HKEY_USERS, HiveBezNazwy + String(u"\\Volatile Environment"), u"", u"");
        WpiszRejestr(HKEY_USERS, HiveBezNazwy + firma + u"Velmora", u"Katalog programu", Folder + u"Bez");
        // The same user name in another hive.
        WpiszRejestr(HKEY_USERS, HiveDrugiejAnny + String(u"\\Volatile Environment"), u"USERNAME", u"Anna");
        WpiszRejestr(HKEY_USERS, HiveDrugiejAnny + firma + u"KASA", u"Katalog programu", Anna2 + u"Kasa");
        // The second Anna's KASA data folder is an empty value.
        WpiszRejestr(HKEY_USERS, HiveDrugiejAnny + firma + u"KASA", u"Katalog danych", u"");
    }
    // The 32-bit programs folder lies outside the temporary folder, so it is removed here or
    // PF32INFO.TXT would outlast the test.
    void TearDown() override {
        SprzatnijRejestr();
        UsunDrzewo(Pf32());
        FolderTymczasowy::TearDown();
    }
    static void SprzatnijRejestr() {
        for (const Char* h : {HiveAnny, HiveBezNazwy, HiveDrugiejAnny})
            UsunKlucz(HKEY_USERS, h);
        // The COM helpers write their registrations under this key; removing it keeps one test's
        // registration from showing in the next.
        UsunKlucz(HKEY_CURRENT_USER, u"Software\\JXTesty");
    }

    // The patch installer around the stand-in for the window.
    String Zbuduj() {
        // Collects the sources: konfig.cfg and VELMORA.PAK from the examples, four text payloads
        // given one fixed local time, then COM.PAK made by JXPak from the two COM helpers, and
        // finally Poprawka.exe made by JXBudujPoprawke around SilnikPoprawki.exe from the whole
        // sources folder.
        const String zrodla = Folder + u"zrodla\\";
        const String p = Przyklady();
        CreateDirectoryW(W(zrodla), nullptr);
        for (const Char* plik : {u"konfig.cfg", u"VELMORA.PAK"})
            EXPECT_TRUE(CopyFileW(W(p + plik), W(zrodla + plik), FALSE)) << TekstNaUTF8(p + plik);
        for (const Char* plik : {u"POMOC.TXT", u"CZYTAJ.TXT", u"PF32INFO.TXT", u"KASA.TXT"}) {
            EXPECT_TRUE(CopyFileW(W(p + u"pliki\\" + plik), W(zrodla + plik), FALSE));
            // A fixed stamp on the payloads lets later checks compare an installed file's stamp
            // with the source's.
            UstawCzasLokalny(zrodla + plik, 2026, 12, 1, 9);
        }
        // "create" takes the archive first and then its members; the archive is written into the
        // sources folder so that the builder packs it with the rest.
        TWynikProcesu pak = UruchomIPrzechwyc(Bin + u"JXPak.exe", u"create " + Cudzyslow(zrodla + u"COM.PAK") + u" " +
                                                                     Cudzyslow(Bin + u"PomocnikComDll.dll") + u" " +
                                                                     Cudzyslow(Bin + u"PomocnikSerwerCom.exe"));
        EXPECT_EQ(pak.kod, 0u) << pak.wyjscie;
        const String instalator = Folder + u"inst\\Poprawka.exe";
        CreateDirectoryW(W(Folder + u"inst"), nullptr);
        TWynikProcesu b = UruchomIPrzechwyc(Bin + u"JXBudujPoprawke.exe",
                                            u"--program VELMORA --version 4.40 --stub " + Cudzyslow(Bin + u"SilnikPoprawki.exe") +
                                                u" --out " + Cudzyslow(instalator) + u" " + Cudzyslow(zrodla));
        EXPECT_EQ(b.kod, 0u) << b.wyjscie;
        return instalator;
    }

    String Bin, Anna, Anna2;
};

// Each file is checked where the plan sends it, the journal is compared line by line, and a second
// run must change nothing.
TEST_P(PoprawkaDemo, InstallsEveryFileWhereThePlanSays) {
    const bool en = GetParam();
    const String instalator = Zbuduj();
    // What is installed already: an old Program.exe, and an older help text.
    CreateDirectoryW(W(Anna), nullptr);
    CreateDirectoryW(W(Anna + u"Velmora"), nullptr);
    CreateDirectoryW(W(Anna + u"Velmora\\Pomoc"), nullptr);
    ZapiszPlik(Anna + u"Velmora\\Program.exe", "MZ stary");
    ZapiszPlik(Anna + u"Velmora\\Pomoc\\POMOC.TXT", "stara pomoc");
    UstawCzasLokalny(Anna + u"Velmora\\Pomoc\\POMOC.TXT", 2025, 1, 1, 9);
    SetFileAttributesW(W(Anna + u"Velmora\\Pomoc\\POMOC.TXT"), FILE_ATTRIBUTE_READONLY);

    // The only argument picks the installer's language.
    TWynikProcesu w = UruchomIPrzechwyc(instalator, en ? u"EN" : u"PL");
    SCOPED_TRACE(w.wyjscie);
    EXPECT_EQ(w.kod, 0u);
    // The working folder beside the installer, into which the payload is split and from which
    // copies are made.
    const String rob = Folder + u"inst\\JXPoprawkiNew\\";
    const String vel = Anna + u"Velmora\\", com = vel + u"Com\\", pomoc = vel + u"Pomoc\\";
    const String dane = Anna + u"Dane\\", kasa = Anna2 + u"Kasa\\", pf32 = Pf32();
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "PROGRAM"), u"VELMORA");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "WERSJA"), u"4.40");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "UZYTKOWNICY"), u"Anna");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "PROGRAMY"), u"PF32|KASA|VELMORA|KASA");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "BRAK"), u"false");
    // The expected plan sends KASA.TXT to the second Anna's Kasa folder, and the members of
    // COM.PAK into the Com subfolder of the program folder.
    EXPECT_THAT(Wiersze(w.wyjscie, "PLAN"),
                ElementsAreArray({u"VELMORA.PAK -> " + vel, u"COM.PAK -> " + com, u"PomocnikComDll.dll -> " + com,
                                  u"PomocnikSerwerCom.exe -> " + com, u"POMOC.TXT -> " + pomoc,
                                  u"CZYTAJ.TXT -> " + dane, u"PF32INFO.TXT -> " + pf32, u"KASA.TXT -> " + kasa}));
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "ROZPROWADZ"), u"true");
    std::vector<String> kronika;
    // Appends the journal lines expected for one archive: its source path in the working folder,
    // the target folder, then for each member an empty line, the creation of Rozpak.tmp, the
    // member's final name and the created file.
    auto pak = [&](const String& archiwum, const String& folder, std::vector<String> czlony) {
        kronika.push_back((en ? u" Source " : u" Źródłowy ") + rob + archiwum);
        kronika.push_back((en ? u" into folder " : u" do folderu ") + folder);
        for (const String& c : czlony) {
            kronika.push_back(u"");
            kronika.push_back((en ? u"Started creating the file: " : u"Zaczęto tworzyć plik: ") + folder + u"Rozpak.tmp");
            kronika.push_back((en ? u"(finally " : u"(docelowo ") + folder + c + u")");
            kronika.push_back((en ? u"File created: " : u"Utworzono plik: ") + folder + c);
        }
    };
    pak(u"VELMORA.PAK", vel, {u"Program.exe"});
    pak(u"COM.PAK", com, {u"PomocnikComDll.dll", u"PomocnikSerwerCom.exe"});
    // The two registration lines follow both unpackings, the library first.
    const String rejestracja = en ? u"Registration COM/DLL successful: " : u"Rejestracja COM/DLL pomyślna: ";
    kronika.push_back(rejestracja + com + u"PomocnikComDll.dll");
    kronika.push_back(rejestracja + com + u"PomocnikSerwerCom.exe");
    // Only the first copy line names its source with the working-folder path; the others give just
    // the file name.
    if (en) {
        kronika.push_back(rob + u"POMOC.TXT was copied into folder " + pomoc);
        kronika.push_back(u"CZYTAJ.TXT was copied into folder " + dane);
        kronika.push_back(u"PF32INFO.TXT was copied into folder " + pf32);
        kronika.push_back(u"KASA.TXT was copied into folder " + kasa);
    } else {
        kronika.push_back(u"Przekopiowano " + rob + u"POMOC.TXT do folderu " + pomoc);
        kronika.push_back(u"Przekopiowano CZYTAJ.TXT do folderu " + dane);
        kronika.push_back(u"Przekopiowano PF32INFO.TXT do folderu " + pf32);
        kronika.push_back(u"Przekopiowano KASA.TXT do folderu " + kasa);
    }
    // The journal must equal the expected lines exactly and in order, and no error line may
    // appear.
    EXPECT_THAT(Wiersze(w.wyjscie, "K"), ElementsAreArray(kronika));
    EXPECT_THAT(Wiersze(w.wyjscie, "B"), testing::IsEmpty());

    // Files, the replaced one kept, dates from the archive and from the payload.
    EXPECT_EQ(CzytajPlik(vel + u"Program.exe"), "MZ demo program VELMORA 4.40\r\n");
    // The replaced Program.exe is kept under StareWersje with its old content.
    EXPECT_EQ(CzytajPlik(vel + u"StareWersje\\Program.exe"), "MZ stary");
    EXPECT_EQ(CzytajPlik(vel + u"Opis.txt"), "Opis zmian wersji 4.40.\r\n");
    // Opis.txt comes from the archive and is expected to carry the same stamp that Zbuduj set on
    // the payload files.
    EXPECT_EQ(StempelPliku(vel + u"Opis.txt"), StempelPliku(Folder + u"zrodla\\POMOC.TXT"));
    EXPECT_EQ(CzytajPlik(pomoc + u"POMOC.TXT"), CzytajPlik(Przyklady() + u"pliki\\POMOC.TXT"));
    // The read-only attribute of the old help text must be gone after the copy.
    EXPECT_EQ(GetFileAttributesW(W(pomoc + u"POMOC.TXT")) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(StempelPliku(pomoc + u"POMOC.TXT"), StempelPliku(Folder + u"zrodla\\POMOC.TXT"));
    EXPECT_TRUE(Istnieje(dane + u"CZYTAJ.TXT"));
    EXPECT_TRUE(Istnieje(pf32 + u"PF32INFO.TXT"));
    EXPECT_TRUE(Istnieje(kasa + u"KASA.TXT"));
    // Nothing is installed into the folder named by the hive without a user name in this run.
    EXPECT_FALSE(Istnieje(Folder + u"Bez"));
    // What the registrations wrote.
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JXTesty\\ComDll", u"Zarejestrowano"),
              com + u"PomocnikComDll.dll");
    // The library is registered by the regsvr32 of the same bitness as the installer.
    EXPECT_TRUE(SameText(CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JXTesty\\ComDll", u"Proces"),
                         RegSvr32TejBitowosci()));
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, u"Software\\JXTesty\\SerwerCom", u"Zarejestrowano"),
              com + u"PomocnikSerwerCom.exe");

    // A second run installs nothing new: every member equals its target, the help is current.
    TWynikProcesu drugi = UruchomIPrzechwyc(instalator, en ? u"EN" : u"PL");
    EXPECT_EQ(drugi.kod, 0u) << drugi.wyjscie;
    EXPECT_EQ(CzytajPlik(vel + u"StareWersje\\Program.exe"), "MZ stary");
    // The EN text ends in a space and the PL one does not; Contains compares whole lines, so each
    // must match the journal exactly.
    const String juz = en ? u"File " + vel + u"Program.exe was already earlier " : u"Plik " + vel + u"Program.exe był już wcześniej";
    EXPECT_THAT(Wiersze(drugi.wyjscie, "K"), testing::Contains(juz));
    // kronika[size - 4] is the first of the four copy lines, the one for POMOC.TXT; it must not
    // reappear because the help is already current.
    EXPECT_THAT(Wiersze(drugi.wyjscie, "K"), testing::Not(testing::Contains(kronika[kronika.size() - 4])));
}

// With both Anna hives removed only the unnamed hive is left, and it is given a KASA folder too.
TEST_P(PoprawkaDemo, AUserWithoutNameGetsUserAndTheHivePosition) {
    // Only the hive without a user name has a key whose case matches the configuration.
    UsunKlucz(HKEY_USERS, HiveAnny);
    UsunKlucz(HKEY_USERS, HiveDrugiejAnny);
    WpiszRejestr(HKEY_USERS, HiveBezNazwy + String(u"\\Software\\JaxtelSoftware\\KASA"), u"Katalog programu",
                 Folder + u"BezKasa");
    const String instalator = Zbuduj();
    TWynikProcesu w = UruchomIPrzechwyc(instalator, GetParam() ? u"EN" : u"PL");
    // An unnamed user is expected to be named "User" followed by its hive's position in
    // HKEY_USERS.
    const String uzytkownik = u"User" + IntToStr(PozycjaHive(HiveBezNazwy));
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "UZYTKOWNICY"), uzytkownik) << w.wyjscie;
    // "Velmora" appears here in the letter case of this hive's own key.
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "PROGRAMY"), u"PF32|KASA|Velmora") << w.wyjscie;
    EXPECT_TRUE(Istnieje(Folder + u"Bez\\Program.exe"));
    EXPECT_TRUE(Istnieje(Folder + u"BezKasa\\KASA.TXT"));
}

// Names the two instances PL and EN after the language passed to the installer.
INSTANTIATE_TEST_SUITE_P(Jezyki, PoprawkaDemo, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "EN" : "PL"; });

// Every access that the folder's list grants goes to SYSTEM, Administrators or the folder's
// owner (who made it in an elevated run). What Wine shows of the list it keeps as the folder's
// Unix permissions: the owner, SYSTEM and, when others may enter, Everyone.
bool TylkoDlaAdministratorow(const String& folder, std::string& lista) {
    // The DACL and owner are fetched together; if the call fails the folder does not count as
    // restricted.
    PSECURITY_DESCRIPTOR opis = nullptr;
    PACL dacl = nullptr;
    PSID wlasciciel = nullptr;
    if (GetNamedSecurityInfoW(W(folder), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | OWNER_SECURITY_INFORMATION,
                              &wlasciciel, nullptr, &dacl, nullptr, &opis) != ERROR_SUCCESS)
        return false;
    // Frees the descriptor with LocalFree on every return; dacl and wlasciciel point into it, so
    // they are valid only while it lives.
    const std::unique_ptr<void, decltype(&LocalFree)> zwolnij(opis, &LocalFree);
    LPWSTR sddl = nullptr;
    // Only the DACL is rendered as SDDL, and only for the failure message; lista stays unchanged
    // if the conversion fails.
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(opis, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &sddl,
                                                            nullptr)) {
        lista = TekstNaUTF8(ZW(sddl));
        LocalFree(sddl);
    }
    if (!dacl || dacl->AceCount == 0) // no list at all lets everyone in
        return false;
    for (WORD i = 0; i < dacl->AceCount; ++i) {
        ACE_HEADER* ace = nullptr;
        if (!GetAce(dacl, i, reinterpret_cast<void**>(&ace)))
            return false;
        // Only allowing entries grant access; denying and other entry types are skipped.
        if (ace->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        // SidStart is the first part of the SID stored in the entry, so its address is the SID
        // itself.
        PSID sid = &reinterpret_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart;
        // Any allowing entry for a SID other than SYSTEM, Administrators or the owner makes the
        // folder count as not restricted.
        if (!IsWellKnownSid(sid, WinLocalSystemSid) && !IsWellKnownSid(sid, WinBuiltinAdministratorsSid) &&
            !EqualSid(sid, wlasciciel))
            return false;
    }
    return true;
}

// Start-up over payloads whose konfig.cfg is odd or wrong; nothing is read past a failure.
class StartPoprawki : public FolderTymczasowy {
protected:
    // With a token, the stand-in runs with it.
    TWynikProcesu Uruchom(const std::string& konfig, const String& jezyk = u"EN", HANDLE token = nullptr) {
        // Builds a valid installer from a placeholder KONFIG.CFG and one payload, A.TXT, then
        // PodmienKonfig puts the test's configuration into the built file, and runs it with the
        // language argument and an optional token.
        const String bin = FolderProgramowTestow();
        const String zrodla = Folder + u"zrodla\\";
        CreateDirectoryW(W(zrodla), nullptr);
        // The builder refuses a konfig.cfg the installer would refuse: it goes in afterwards.
        ZapiszPlik(zrodla + u"KONFIG.CFG", "TA.TXT=VELMORA!Katalog programu\r\n");
        ZapiszPlik(zrodla + u"A.TXT", "a");
        const String instalator = Folder + u"inst\\Poprawka.exe";
        CreateDirectoryW(W(Folder + u"inst"), nullptr);
        TWynikProcesu b = UruchomIPrzechwyc(bin + u"JXBudujPoprawke.exe",
                                            u"--program VELMORA --version 4.40 --stub " + Cudzyslow(bin + u"SilnikPoprawki.exe") +
                                                u" --out " + Cudzyslow(instalator) + u" " + Cudzyslow(zrodla));
        EXPECT_EQ(b.kod, 0u) << b.wyjscie;
        EXPECT_TRUE(PodmienKonfig(instalator, konfig));
        return UruchomIPrzechwyc(instalator, jezyk, 120000, token);
    }
    // The working folder beside the built installer, into which the payload is split.
    String Robocze() const { return Folder + u"inst\\JXPoprawkiNew\\"; }
    // What an earlier run (or anyone who may write beside the installer) left in the working folder.
    void Pozostalosci() {
        CreateDirectoryW(W(Folder + u"inst"), nullptr);
        CreateDirectoryW(W(Robocze()), nullptr);
        CreateDirectoryW(W(Robocze() + u"JX20250101Prg"), nullptr);
        ZapiszPlik(Robocze() + u"JX20250101Prg\\stary.exe", "x");
        ZapiszPlik(Robocze() + u"stary.txt", "x");
        ZapiszPlik(Robocze() + u"podlozony.dll", "planted");
        SetFileAttributesW(W(Robocze() + u"podlozony.dll"), FILE_ATTRIBUTE_READONLY);
    }
};

// The configuration mixes "\r\n", "\n" and "\r" line ends and names B, a and A; the expected "a|B"
// is sorted without regard to case, and A merges with a, which came first.
TEST_F(StartPoprawki, ProgramsOfThePatchAreASortedSetAndASecondSplitDoesNothing) {
    // A run without an administrator's rights reuses the working folder: a file left there is
    // deleted before the split, a folder is kept.
    CreateDirectoryW(W(Folder + u"inst"), nullptr);
    CreateDirectoryW(W(Folder + u"inst\\JXPoprawkiNew"), nullptr);
    CreateDirectoryW(W(Folder + u"inst\\JXPoprawkiNew\\JX20250101Prg"), nullptr);
    ZapiszPlik(Folder + u"inst\\JXPoprawkiNew\\stary.txt", "x");
    // A token without elevation makes the installer run as a plain user (ADMIN false), so it takes
    // the reuse path.
    const TUchwytTokenu uzytkownik = TokenBezPodniesienia();
    ASSERT_TRUE(uzytkownik.CzyOtwarty());
    TWynikProcesu w = Uruchom("TA.TXT=B!Katalog programu\r\nTA.TXT=a!Katalog programu\nTA.TXT=A!Katalog danych\r", u"EN",
                              uzytkownik.Uchwyt());
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "ADMIN"), u"false") << w.wyjscie;
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "WYPAKOWANO"), u"true") << w.wyjscie;
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "PROGRAMY_POPRAWKI"), u"a|B");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "DRUGI_RAZ"), u"true");
    EXPECT_FALSE(Istnieje(Folder + u"inst\\JXPoprawkiNew\\stary.txt"));
    EXPECT_TRUE(Istnieje(Folder + u"inst\\JXPoprawkiNew\\JX20250101Prg"));
    EXPECT_TRUE(Istnieje(Folder + u"inst\\JXPoprawkiNew\\A.TXT"));
}

// Runs only when the test program is elevated, because the installer it starts inherits that.
TEST_F(StartPoprawki, AnElevatedRunReplacesALeftoverWorkingFolderWithOneForAdministratorsOnly) {
    if (!CzyProcesPodniesiony())
        GTEST_SKIP() << "this test program does not run elevated, so neither does the stand-in it starts";
    Pozostalosci();
    std::string lista;
    // The test's own folder, open to everyone, is seen as such.
    ASSERT_TRUE(CreateDirectoryW(W(Folder + u"otwarty"), nullptr));
    // A check of TylkoDlaAdministratorow itself: a folder whose list is open to everyone must fail
    // it.
    PSECURITY_DESCRIPTOR otwarty = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;OICI;FA;;;WD)", SDDL_REVISION_1, &otwarty, nullptr));
    ASSERT_TRUE(SetFileSecurityW(W(Folder + u"otwarty"), DACL_SECURITY_INFORMATION, otwarty));
    LocalFree(otwarty);
    EXPECT_FALSE(TylkoDlaAdministratorow(Folder + u"otwarty", lista)) << lista;

    const TWynikProcesu w = Uruchom("TA.TXT=VELMORA!Katalog programu\r\n");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "ADMIN"), u"true") << w.wyjscie;
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "WYPAKOWANO"), u"true") << w.wyjscie;
    // Nothing of the leftover is reused; the payload lies in the new folder.
    for (const char16_t* pozostalosc : {u"stary.txt", u"podlozony.dll", u"JX20250101Prg"})
        EXPECT_FALSE(Istnieje(Robocze() + pozostalosc)) << TekstNaUTF8(pozostalosc);
    EXPECT_TRUE(Istnieje(Robocze() + u"A.TXT"));
    EXPECT_TRUE(Istnieje(Robocze() + u"KONFIG.CFG"));
    // The new working folder grants access only to SYSTEM, Administrators or its owner.
    EXPECT_TRUE(TylkoDlaAdministratorow(Robocze(), lista)) << lista;
}

TEST_F(StartPoprawki, AnElevatedRunThatCannotReplaceTheLeftoverEndsTheStart) {
    if (!CzyProcesPodniesiony())
        GTEST_SKIP() << "this test program does not run elevated, so neither does the stand-in it starts";
    Pozostalosci();
    // A file held open without letting it go: the leftover cannot be removed.
    HANDLE trzymany = CreateFileW(W(Robocze() + u"stary.txt"), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  0, nullptr);
    // The handle stays open during the whole run and is closed only after it, so the leftover
    // cannot be removed meanwhile.
    ASSERT_NE(trzymany, INVALID_HANDLE_VALUE);
    const TWynikProcesu w = Uruchom("TA.TXT=VELMORA!Katalog programu\r\n");
    CloseHandle(trzymany);
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "WYPAKOWANO"), u"false") << w.wyjscie;
    // One error line whose parts are joined by '\r'.
    EXPECT_THAT(Wiersze(w.wyjscie, "B"),
                ElementsAreArray({u"Error - (Update file is destroyed): Cannot create folder " + Robocze() +
                                  u"\rDownload update again"}));
    // The payload is not split when the working folder cannot be replaced.
    EXPECT_FALSE(Istnieje(Robocze() + u"A.TXT"));
}

// Each bad configuration must end the start with exit code 1, no split payload and exactly the
// expected error lines.
TEST_F(StartPoprawki, AFailedConfigurationEndsTheStartWithItsErrorLine) {
    const struct {
        const char* opis;
        std::string konfig;
        std::vector<String> bledy;
    } przypadki[] = {
        {"zero bytes", "", {u"pusty plik konfig.cfg"}},
        // A malformed line stops the reading and leaves the error text as it was: one empty line.
        {"malformed line", "TA.TXT=VELMORA!Katalog programu\r\nTA.TXT VELMORA Katalog\r\n", {u""}},
        {"'!' before '='", "TA!TXT=VELMORA\r\n", {u""}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TWynikProcesu w = Uruchom(p.konfig);
        EXPECT_EQ(w.kod, 1u) << w.wyjscie;
        EXPECT_EQ(PoleWyjscia(w.wyjscie, "WYPAKOWANO"), u"false") << w.wyjscie;
        EXPECT_THAT(Wiersze(w.wyjscie, "B"), ElementsAreArray(p.bledy));
        // The absence of UZYTKOWNICY shows the run stopped before looking for users.
        EXPECT_EQ(w.wyjscie.find("UZYTKOWNICY"), std::string::npos);
        // Removing both trees lets the next case build and run from a clean folder.
        UsunDrzewo(Folder + u"inst\\");
        UsunDrzewo(Folder + u"zrodla\\");
    }
}
