/*
 * Runs the patch builder JXBudujPoprawke.exe and the installers it makes as separate processes,
 * then checks what they print and leave on disk. Helpers in the anonymous namespace make UTC file
 * times, patterned bytes, and scrambled version records and file tables. A test can either build a
 * payload with the builder or write raw RCDATA resources straight into a copy of the stub through
 * ZrobInstalator. The PodzialPoprawki fixture works in the temporary Folder: Buduj runs the
 * builder, Rozdziel runs an installer against a target folder and splits its output into fields,
 * and TabelaInstalatora reads a built file table back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "FolderTymczasowy_win.h"
#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "InstallPoprawki/Podzial/OperacjePakRozpak_win.h"
#include "JXFunkcje/InfoWersji_win.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

using OperacjePakRozpak::TOpisPliku;

namespace {

using TZasoby = std::vector<std::pair<String, std::string>>;

// Takes the components as UTC, so the expected values do not depend on the machine's zone. If
// SystemTimeToFileTime rejects a date, the zero-initialised FILETIME is returned unchanged.
FILETIME CzasUTC(int r, int m, int d, int g, int min = 0, int s = 0) {
    SYSTEMTIME st = {};
    st.wYear = static_cast<WORD>(r);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    st.wHour = static_cast<WORD>(g);
    st.wMinute = static_cast<WORD>(min);
    st.wSecond = static_cast<WORD>(s);
    FILETIME ft = {};
    SystemTimeToFileTime(&st, &ft);
    return ft;
}

// Joins the two 32-bit halves into one count of 100-nanosecond intervals, so two times compare
// with a single EXPECT_EQ.
uint64_t NaLiczbe(const FILETIME& ft) { return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime; }

// Opens with FILE_WRITE_ATTRIBUTES only, because changing the time needs no read or write access
// to the contents.
bool UstawCzasZapisu(const String& plik, const FILETIME& ft) {
    HANDLE h = CreateFileW(W(plik), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    // Both null pointers leave the creation and last-access times alone; only the last-write time,
    // which the unpacker restores, is set.
    const bool ok = SetFileTime(h, nullptr, nullptr, &ft) != 0;
    CloseHandle(h);
    return ok;
}

// A failed query leaves the zeroed structure, so a missing file reads as time 0 and fails the
// comparison rather than crashing.
FILETIME CzasZapisu(const String& plik) {
    WIN32_FILE_ATTRIBUTE_DATA a = {};
    GetFileAttributesExW(W(plik), GetFileExInfoStandard, &a);
    return a.ftLastWriteTime;
}

// Makes dl deterministic bytes from a seed, so the same seed always gives the same data and a
// byte-for-byte comparison can find a shift or a dropped piece.
std::string Wzor(size_t dl, unsigned ziarno) {
    std::string s(dl, '\0');
    // The seed is mixed before the loop, so neighbouring seeds such as 1 and 2 do not start from
    // nearby states.
    uint32_t x = ziarno * 2654435761u + 1;
    for (char& c : s) {
        x = x * 1103515245u + 12345u;
        // Keeps bits 23 to 30 of the state; the char cast drops the higher ones.
        c = static_cast<char>(x >> 23);
    }
    return s;
}

// Takes the string by value and scrambles that copy, leaving the caller's data untouched.
// TabelaInstalatora applies the same MaskujBufor to read a table back, so one call both scrambles
// and unscrambles here.
std::string Zamaskowane(std::string dane) {
    MaskujBufor(dane.data(), static_cast<uint32_t>(dane.size()));
    return dane;
}

// The buffer has exactly WielkoscRekorduWersji zero bytes; the damaged-payload test trims one byte
// off it or adds one to it to get the sizes the unpacker rejects.
std::string RekordWersji(const std::string& wersja, const std::string& program) {
    std::string r(WielkoscRekorduWersji, '\0');
    ZapiszRekordWersji(wersja, program, reinterpret_cast<uint8_t*>(r.data()));
    return r;
}

// The default of -2 means "use the real length of nazwa"; any other value is stored as given, so a
// test can declare a length the name does not have, such as 65.
TOpisPliku Opis(const std::string& nazwa, TDateTime data, int64_t wielkosc, int32_t dlNazwy = -2) {
    TOpisPliku o;
    o.DlNazwy = dlNazwy == -2 ? static_cast<int32_t>(nazwa.size()) : dlNazwy;
    // Copies at most sizeof o.Nazwa bytes, so an over-long name is cut rather than spilling past
    // the field.
    std::memcpy(o.Nazwa, nazwa.data(), std::min<size_t>(nazwa.size(), sizeof o.Nazwa));
    o.Data = data;
    o.wielkosc = wielkosc;
    return o;
}

// The scrambled file table, as a payload stores it.
std::string Tabela(const std::vector<TOpisPliku>& opisy) {
    // Each description takes a fixed WielkoscOpisuPliku bytes at offset i times that size, so a
    // table of n entries is n times that long. The whole table is scrambled once, after all
    // entries are written.
    std::string t(opisy.size() * WielkoscOpisuPliku, '\0');
    for (size_t i = 0; i < opisy.size(); ++i)
        ZapiszOpisPliku(opisy[i], reinterpret_cast<uint8_t*>(t.data()) + i * WielkoscOpisuPliku);
    return Zamaskowane(t);
}

// A line the builder's check lets through that needs no file of the folder: a registration.
const std::string KonfigBezPlikow = "RX.DLL=VELMORA!Katalog programu\r\n";

// Holds the installer's exit code and the WYNIK, PROGRAM, WERSJA and TEKST fields taken from its
// output.
struct TWynikPodzialu {
    DWORD kod;
    String wynik, program, wersja, tekst;
};

} // namespace

// Every test builds and unpacks inside the fixture's temporary Folder, so their files do not meet.
class PodzialPoprawki : public FolderTymczasowy {
protected:
    // The builder, the stub and InstallPoprawki.exe are all looked up in this folder.
    String Bin() const { return FolderProgramowTestow(); }

    // Quotes every path and value, so folders with spaces still arrive as single arguments. An
    // empty stub means the StubPoprawki.exe in the tests' folder, not the builder's own default.
    TWynikProcesu Buduj(const String& folderZrodlowy, const String& wyjscie, const String& program = u"VELMORA",
                        const String& wersja = u"4.40", const String& stub = String()) {
        return UruchomIPrzechwyc(Bin() + u"JXBudujPoprawke.exe",
                                 u"--program " + Cudzyslow(program) + u" --version " + Cudzyslow(wersja) +
                                     u" --stub " + Cudzyslow(stub.empty() ? Bin() + u"StubPoprawki.exe" : stub) +
                                     u" --out " + Cudzyslow(wyjscie) + u" " + Cudzyslow(folderZrodlowy));
    }

    // The second argument picks the message language: EN gives English texts, PL gives Polish. A
    // field missing from the output comes back through PoleWyjscia unchanged.
    static TWynikPodzialu Rozdziel(const String& instalator, const String& cel, bool english) {
        TWynikProcesu w = UruchomIPrzechwyc(instalator, Cudzyslow(cel) + (english ? u" EN" : u" PL"));
        return {w.kod, PoleWyjscia(w.wyjscie, "WYNIK"), PoleWyjscia(w.wyjscie, "PROGRAM"),
                PoleWyjscia(w.wyjscie, "WERSJA"), PoleWyjscia(w.wyjscie, "TEKST")};
    }

    // A copy of the stub carrying exactly these RCDATA resources, put there directly.
    String ZrobInstalator(const String& nazwa, const TZasoby& zasoby) {
        // Bypasses the builder entirely, so payloads it would refuse, such as a 39-byte version
        // record or a ".." file name, can still reach the unpacker.
        const String exe = Folder + nazwa;
        EXPECT_TRUE(CopyFileW(W(Bin() + u"StubPoprawki.exe"), W(exe), FALSE));
        // FALSE keeps the stub's existing resources; only the listed names are added or replaced
        // under type 10, language neutral.
        HANDLE h = BeginUpdateResourceW(W(exe), FALSE);
        EXPECT_NE(h, nullptr);
        for (const auto& [nazwaZasobu, dane] : zasoby)
            EXPECT_TRUE(UpdateResourceW(h, MAKEINTRESOURCEW(10), W(nazwaZasobu), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                        const_cast<char*>(dane.data()), static_cast<DWORD>(dane.size())));
        // FALSE commits the changes; nothing is written to the file until this call.
        EXPECT_TRUE(EndUpdateResourceW(h, FALSE));
        return exe;
    }

    // The unscrambled file table of a made installer.
    static std::vector<TOpisPliku> TabelaInstalatora(const String& exe) {
        std::vector<TOpisPliku> opisy;
        // Loaded as a data file, so none of the installer's code runs while its resources are
        // read.
        HMODULE m = LoadLibraryExW(W(exe), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        // A file that will not load gives an empty table, which the callers' size assertions then
        // report.
        if (!m)
            return opisy;
        HRSRC r = FindResourceW(m, L"INFOFILE", MAKEINTRESOURCEW(10));
        if (r) {
            // The resource memory is read-only, so the bytes are first copied into a vector that
            // MaskujBufor can unscramble in place.
            const uint8_t* p = static_cast<const uint8_t*>(LockResource(LoadResource(m, r)));
            std::vector<uint8_t> t(p, p + SizeofResource(m, r));
            MaskujBufor(t.data(), static_cast<uint32_t>(t.size()));
            opisy = CzytajOpisyPlikow(t.data(), static_cast<uint32_t>(t.size()));
        }
        FreeLibrary(m);
        return opisy;
    }
};

// Covers an empty file, a non-ASCII name, a one-letter name and a file spanning several pieces,
// each with its own write time.
TEST_F(PodzialPoprawki, BuiltInstallerSplitsEveryFileByteForByteWithItsDate) {
    const String zrodlo = Folder + u"zrodlo\\";
    ASSERT_TRUE(CreateDirectoryW(W(zrodlo), nullptr));
    struct {
        String nazwa;
        std::string dane;
        FILETIME czas;
    } pliki[] = {
        {u"Konfig.Cfg", KonfigBezPlikow, CzasUTC(2026, 7, 15, 10)},
        {u"VELMORA.PAK", Wzor(2 * WielkoscKawalkaPodzialu + 1003, 1), CzasUTC(2026, 1, 15, 11)}, // three pieces, a tail
        {u"zażółć.dll", Wzor(7, 2), CzasUTC(2019, 3, 31, 1, 30, 2)},
        {u"pusty.txt", "", CzasUTC(2001, 9, 9, 1, 46, 40)},
        {u"x", "y", CzasUTC(2026, 10, 25, 3, 0, 0)},
    };
    // The write time is set after the contents, because writing the file would change it again.
    for (const auto& p : pliki) {
        ZapiszPlik(zrodlo + p.nazwa, p.dane);
        ASSERT_TRUE(UstawCzasZapisu(zrodlo + p.nazwa, p.czas));
    }
    const String setup = Folder + u"setup.exe";
    const TWynikProcesu budowa = Buduj(zrodlo, setup);
    ASSERT_EQ(budowa.kod, 0u) << budowa.wyjscie;

    // The files are stored scrambled and the table's dates are local times of this machine.
    const std::vector<TOpisPliku> tabela = TabelaInstalatora(setup);
    // Every source file, konfig.cfg and the empty one included, gets an entry in the table.
    ASSERT_EQ(tabela.size(), std::size(pliki));
    HMODULE m = LoadLibraryExW(W(setup), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(m, nullptr);
    // Looked up in lower case while the table holds "VELMORA.PAK": resource names match regardless
    // of case.
    HRSRC r = FindResourceW(m, L"velmora.pak", MAKEINTRESOURCEW(10));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(LoadResource(m, r))), SizeofResource(m, r)),
              Zamaskowane(pliki[1].dane));
    // An empty file gets no resource of its own, yet the loop below still expects it restored as
    // an empty file with its date.
    EXPECT_EQ(FindResourceW(m, L"PUSTY.TXT", MAKEINTRESOURCEW(10)), nullptr); // nothing to store
    FreeLibrary(m);

    // This folder does not exist yet; the installer creates it.
    const String cel = Folder + u"JXPoprawkiNew\\";
    const TWynikPodzialu w = Rozdziel(setup, cel, false);
    EXPECT_EQ(w.kod, 0u);
    EXPECT_EQ(w.wynik, u"true") << TekstNaUTF8(w.tekst);
    EXPECT_EQ(w.program, u"VELMORA");
    EXPECT_EQ(w.wersja, u"4.40");
    EXPECT_EQ(w.tekst, u"");
    // Contents and write times must both come back exactly; the times compare as 100-nanosecond
    // counts.
    for (const auto& p : pliki) {
        EXPECT_EQ(CzytajPlik(cel + p.nazwa), p.dane) << TekstNaUTF8(p.nazwa);
        EXPECT_EQ(NaLiczbe(CzasZapisu(cel + p.nazwa)), NaLiczbe(p.czas)) << TekstNaUTF8(p.nazwa);
    }
    // The count matches the source files, so the installer leaves nothing extra behind in the
    // target.
    EXPECT_EQ(Zawartosc(cel).size(), std::size(pliki));
}

// The target starts with a hidden file, an old konfig.cfg and a subfolder holding a file.
TEST_F(PodzialPoprawki, FilesAlreadyInTheFolderGoAndSubfoldersStay) {
    const String zrodlo = Folder + u"zrodlo\\";
    ASSERT_TRUE(CreateDirectoryW(W(zrodlo), nullptr));
    ZapiszPlik(zrodlo + u"konfig.cfg", KonfigBezPlikow);
    const String cel = Folder + u"cel\\";
    ASSERT_TRUE(CreateDirectoryW(W(cel), nullptr));
    ASSERT_TRUE(CreateDirectoryW(W(cel + u"Awaryjny"), nullptr));
    ZapiszPlik(cel + u"stary.txt", "stary");
    ZapiszPlik(cel + u"konfig.cfg", "stary konfig");
    ZapiszPlik(cel + u"Awaryjny\\plik.txt", "zostaje");
    // The hidden attribute does not save the file: it is still removed, as the listing below
    // shows.
    SetFileAttributesW(W(cel + u"stary.txt"), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_EQ(Buduj(zrodlo, Folder + u"setup.exe").kod, 0u);

    const TWynikPodzialu w = Rozdziel(Folder + u"setup.exe", cel, true);
    EXPECT_EQ(w.wynik, u"true") << TekstNaUTF8(w.tekst);
    // Zawartosc lists recursively and marks folders with a trailing backslash. Only the subfolder,
    // its file and the new konfig.cfg remain.
    EXPECT_EQ(Zawartosc(cel), (std::vector<String>{u"Awaryjny\\", u"Awaryjny\\plik.txt", u"konfig.cfg"}));
    EXPECT_EQ(CzytajPlik(cel + u"konfig.cfg"), KonfigBezPlikow);
    EXPECT_EQ(CzytajPlik(cel + u"Awaryjny\\plik.txt"), "zostaje");
}

// Converts local dates with a fixed zone record, so the result does not depend on the zone of the
// machine running the test.
TEST_F(PodzialPoprawki, SetsTheDateByAFixedCentralEuropeanRecordInEverySeason) {
    TStrefaCzasowa cet;
    // UTC is local time plus Bias, plus DaylightBias in summer. On 15 July 12:00 local: 12:00 +
    // (-60) + (-60) minutes gives 10:00 UTC. On 15 January: 12:00 - 60 minutes gives 11:00 UTC.
    cet.Bias = -60;
    cet.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    cet.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    cet.DaylightBias = -60;
    const String plik = Folder + u"plik.txt";
    ZapiszPlik(plik, "x");
    HANDLE h = CreateFileW(W(plik), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // Adding 0.5 to the day number is noon. A return of 0 means success; otherwise it is a system
    // error code, as the last check shows.
    EXPECT_EQ(UstawCzasPliku(h, EncodeDate(2026, 7, 15) + 0.5, cet), 0u);
    FILETIME z = {};
    GetFileTime(h, nullptr, nullptr, &z);
    EXPECT_EQ(NaLiczbe(z), NaLiczbe(CzasUTC(2026, 7, 15, 10)));
    EXPECT_EQ(UstawCzasPliku(h, EncodeDate(2026, 1, 15) + 0.5, cet), 0u);
    GetFileTime(h, nullptr, nullptr, &z);
    EXPECT_EQ(NaLiczbe(z), NaLiczbe(CzasUTC(2026, 1, 15, 11)));

    // The machine's own record gives what its rule gives.
    TStrefaCzasowa maszyna;
    DWORD kod;
    ASSERT_TRUE(DajStrefeCzasowaSystemu(maszyna, kod));
    const TDateTime data = EncodeDate(2026, 7, 15) + 0.5;
    EXPECT_EQ(UstawCzasPliku(h, data), 0u);
    GetFileTime(h, nullptr, nullptr, &z);
    FILETIME oczekiwany;
    ASSERT_TRUE(DataCzasNaFileTime(CzasLokalnyNaUTC(data, maszyna), oczekiwany));
    EXPECT_EQ(NaLiczbe(z), NaLiczbe(oczekiwany));

    // A date a file time cannot hold is the system's error.
    EXPECT_EQ(UstawCzasPliku(h, -200000.0, cet), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    CloseHandle(h);
}

// Run by ctest once more with TZ set to Central European time; skipped elsewhere.
TEST_F(PodzialPoprawki, DatesSurviveTheRoundTripInStrefaCET) {
    // Runs only when the machine's own rule matches the fixed record above, because the builder
    // stores local times from the machine.
    TIME_ZONE_INFORMATION tzi;
    GetTimeZoneInformation(&tzi);
    if (tzi.Bias != -60 || tzi.DaylightBias != -60 || tzi.DaylightDate.wMonth != 3 || tzi.StandardDate.wMonth != 10)
        GTEST_SKIP() << "this machine is not in Central European time";

    const String zrodlo = Folder + u"zrodlo\\";
    ASSERT_TRUE(CreateDirectoryW(W(zrodlo), nullptr));
    ZapiszPlik(zrodlo + u"konfig.cfg", KonfigBezPlikow);
    ZapiszPlik(zrodlo + u"zima.pak", "zima");
    ASSERT_TRUE(UstawCzasZapisu(zrodlo + u"konfig.cfg", CzasUTC(2026, 7, 15, 10)));
    ASSERT_TRUE(UstawCzasZapisu(zrodlo + u"zima.pak", CzasUTC(2026, 1, 15, 11)));
    ASSERT_EQ(Buduj(zrodlo, Folder + u"setup.exe").kod, 0u);

    // Both were written at 12:00 on the local clock.
    const std::vector<TOpisPliku> tabela = TabelaInstalatora(Folder + u"setup.exe");
    // Two files give two entries. Files 0 and 1 are konfig.cfg and zima.pak, in the order the
    // checks below assume.
    ASSERT_EQ(tabela.size(), 2u);
    // 10:00 UTC in summer and 11:00 UTC in winter both read 12:00 on the local clock, so the table
    // holds local time.
    EXPECT_EQ(DataCzasNaTekst(tabela[0].Data), u"2026-07-15 12:00:00");
    EXPECT_EQ(DataCzasNaTekst(tabela[1].Data), u"2026-01-15 12:00:00");

    const String cel = Folder + u"cel\\";
    EXPECT_EQ(Rozdziel(Folder + u"setup.exe", cel, true).wynik, u"true");
    // Unpacking turns the stored local 12:00 back into the original UTC times, through both
    // seasons.
    EXPECT_EQ(NaLiczbe(CzasZapisu(cel + u"konfig.cfg")), NaLiczbe(CzasUTC(2026, 7, 15, 10)));
    EXPECT_EQ(NaLiczbe(CzasZapisu(cel + u"zima.pak")), NaLiczbe(CzasUTC(2026, 1, 15, 11)));
}

// Each case is a stub copy with hand-made resources. A case whose result is "wyjatek" expects the
// bare message. A "false" case expects the message wrapped by TekstBleduRozdzielenia, plus the
// program and version, because the version record was read before the failure.
TEST_F(PodzialPoprawki, DamagedPayloadsGiveTheErrorsInBothLanguages) {
    // A valid version record is 40 bytes, since trimming one byte gives the 39 named below and
    // adding one gives 41.
    const std::string wersja = RekordWersji("4.40", "VELMORA");
    const TDateTime data = EncodeDate(2026, 7, 15) + 0.5;
    const std::string konfig = "KONFIG";
    // Taken from the system at run time, because its wording depends on the language of Windows.
    const String opisBledu = OpisBleduSystemu(ERROR_INVALID_PARAMETER);
    struct {
        const char* co;
        TZasoby zasoby;
        String wynik, en, pl;
    } przypadki[] = {
        {"no version record", {}, u"wyjatek", u"Resource doesn't exist  JXVER size= 0", u"Brak zasobu JXVER wielkość= 0"},
        {"version record of 39 bytes", {{u"JXVER", wersja.substr(0, 39)}}, u"wyjatek",
         u"Resource doesn't exist  JXVER size= 39", u"Brak zasobu JXVER wielkość= 39"},
        {"version record of 41 bytes", {{u"JXVER", wersja + "X"}}, u"wyjatek", u"Resource doesn't exist  JXVER size= 41",
         u"Brak zasobu JXVER wielkość= 41"},
        {"no file table", {{u"JXVER", wersja}}, u"wyjatek", u"Resource doesn't exist  INFOFILE size= 0",
         u"Brak zasobu INFOFILE"},
        {"file table of 85 bytes",
         {{u"JXVER", wersja}, {u"INFOFILE", Tabela({Opis("KONFIG.CFG", data, 6)}) + "X"}},
         u"wyjatek", u"INFOFILE - bad size", u"INFOFILE - zła wielkość"},
        {"missing file resource",
         {{u"JXVER", wersja}, {u"INFOFILE", Tabela({Opis("KONFIG.CFG", data, 6), Opis("VELMORA.PAK", data, 10)})},
          {u"KONFIG.CFG", Zamaskowane(konfig)}},
         u"false", u"Resource doesn't exist  VELMORA.PAK", u"Brak zasobu VELMORA.PAK"},
        {"name \"..\"",
         {{u"JXVER", wersja}, {u"INFOFILE", Tabela({Opis("KONFIG.CFG", data, 6), Opis("..", data, 6)})},
          {u"KONFIG.CFG", Zamaskowane(konfig)}, {u"..", Zamaskowane(konfig)}},
         u"false", u"INFOFILE - bad file name ..: it names the folder or its parent (\".\", \"..\")",
         u"INFOFILE - zła nazwa pliku ..: wskazuje folder lub folder nadrzędny (\".\", \"..\")"},
        {"name with a path",
         {{u"JXVER", wersja}, {u"INFOFILE", Tabela({Opis("..\\evil.txt", data, 6)})}, {u"..\\evil.txt", Zamaskowane(konfig)}},
         u"false", u"INFOFILE - bad file name ..\\evil.txt: it holds a path separator",
         u"INFOFILE - zła nazwa pliku ..\\evil.txt: zawiera separator ścieżki"},
        {"name length 65",
         {{u"JXVER", wersja}, {u"INFOFILE", Tabela({Opis("KONFIG.CFG", data, 6, 65)})}, {u"KONFIG.CFG", Zamaskowane(konfig)}},
         u"false", u"INFOFILE - bad file name length 65", u"INFOFILE - zła długość nazwy pliku 65"},
        {"date before 1601",
         {{u"JXVER", wersja}, {u"INFOFILE", Tabela({Opis("KONFIG.CFG", -200000.0, 6)})}, {u"KONFIG.CFG", Zamaskowane(konfig)}},
         u"false", u"Cannot change file date " + opisBledu, u"Nie mogę zmienić daty pliku " + opisBledu},
    };
    const String cel = Folder + u"cel\\";
    int nr = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        // The case number goes into the file name, so each case has its own installer and no file
        // is replaced while still open.
        const String exe = ZrobInstalator(u"uszkodzony" + IntToStr(++nr) + u".exe", p.zasoby);
        // Both languages are run against the same installer.
        for (bool english : {true, false}) {
            const TWynikPodzialu w = Rozdziel(exe, cel, english);
            EXPECT_EQ(w.wynik, p.wynik);
            const String& komunikat = english ? p.en : p.pl;
            if (p.wynik == u"wyjatek")
                EXPECT_EQ(w.tekst, komunikat);
            else
                EXPECT_EQ(w.tekst, TekstBleduRozdzielenia(komunikat, english));
            if (p.wynik == u"false") {
                EXPECT_EQ(w.program, u"VELMORA");
                EXPECT_EQ(w.wersja, u"4.40");
            }
        }
        // The target is deleted after each case, so every run starts without the folder.
        UsunDrzewo(cel);
    }
    // Nothing was written beside the working folder.
    EXPECT_FALSE(Istnieje(Folder + u"evil.txt"));
    EXPECT_FALSE(Istnieje(Folder + u"KONFIG.CFG"));
}

// The table's second entry is "..", and the target already holds a file.
TEST_F(PodzialPoprawki, DamagedTableIsFoundBeforeTheFolderIsTouched) {
    const TDateTime data = EncodeDate(2026, 7, 15) + 0.5;
    const String exe = ZrobInstalator(u"uszkodzony.exe", {{u"JXVER", RekordWersji("1", "P")},
                                                          {u"INFOFILE", Tabela({Opis("KONFIG.CFG", data, 1), Opis("..", data, 1)})},
                                                          {u"KONFIG.CFG", Zamaskowane("k")},
                                                          {u"..", Zamaskowane("k")}});
    const String cel = Folder + u"cel\\";
    ASSERT_TRUE(CreateDirectoryW(W(cel), nullptr));
    ZapiszPlik(cel + u"stary.txt", "stary");
    // The first entry is sound, yet the whole table is checked before the target is cleaned or
    // written.
    const TWynikPodzialu w = Rozdziel(exe, cel, true);
    EXPECT_EQ(w.wynik, u"false");
    EXPECT_EQ(w.program, u"P");
    EXPECT_EQ(w.wersja, u"1");
    // The old file is still there and nothing was unpacked, so the refusal came before any change
    // to the folder.
    EXPECT_EQ(Zawartosc(cel), std::vector<String>{u"stary.txt"});
}

// Only unpacking fails here: the payload itself is sound.
TEST_F(PodzialPoprawki, FolderOrFileThatCannotBeMade) {
    const String zrodlo = Folder + u"zrodlo\\";
    ASSERT_TRUE(CreateDirectoryW(W(zrodlo), nullptr));
    ZapiszPlik(zrodlo + u"konfig.cfg", KonfigBezPlikow);
    const String setup = Folder + u"setup.exe";
    ASSERT_EQ(Buduj(zrodlo, setup).kod, 0u);

    // The parent "brak" does not exist, and the installer does not create missing parents.
    const String bezRodzica = Folder + u"brak\\cel\\";
    EXPECT_EQ(Rozdziel(setup, bezRodzica, true).tekst,
              u"Error - (Update file is destroyed): Cannot create folder " + bezRodzica + u"\rDownload update again");
    EXPECT_EQ(Rozdziel(setup, bezRodzica, false).tekst,
              u"Błąd rozdzielenia - (plik poprawki uszkodzony): Nie mogę utworzyć katalogu " + bezRodzica +
                  u"\rSpróbuj jeszcze raz pobrać plik poprawki");

    // A folder in the way of a file: the file-creation error's own message.
    const String cel = Folder + u"cel\\";
    // A folder named konfig.cfg survives cleaning, since subfolders stay, and so it blocks writing
    // the file of that name.
    ASSERT_TRUE(CreateDirectoryW(W(cel), nullptr));
    ASSERT_TRUE(CreateDirectoryW(W(cel + u"konfig.cfg"), nullptr));
    const TWynikPodzialu w = Rozdziel(setup, cel, false);
    EXPECT_EQ(w.wynik, u"false");
    // Only the start and end are compared, because the middle holds the system's error text, whose
    // wording depends on the language of Windows.
    const String poczatek = u"Błąd rozdzielenia - (plik poprawki uszkodzony): Cannot create file \"" + cel + u"konfig.cfg\". ";
    EXPECT_EQ(w.tekst.substr(0, poczatek.size()), poczatek) << TekstNaUTF8(w.tekst);
    EXPECT_TRUE(w.tekst.ends_with(u"\rSpróbuj jeszcze raz pobrać plik poprawki"));
}

// Each case first writes "poprzedni" to the output path. The checks then prove a refused build
// neither touches an earlier output nor leaves its .tmp behind.
TEST_F(PodzialPoprawki, BuilderRefusesBadInputAndLeavesNoOutput) {
    const String zrodlo = Folder + u"zrodlo\\";
    ASSERT_TRUE(CreateDirectoryW(W(zrodlo), nullptr));
    ZapiszPlik(zrodlo + u"KONFIG.cfg", KonfigBezPlikow);
    const String bezKonfigu = Folder + u"bezkonfigu\\";
    ASSERT_TRUE(CreateDirectoryW(W(bezKonfigu), nullptr));
    ZapiszPlik(bezKonfigu + u"konfig.txt", "k");
    const String dlugaNazwa = Folder + u"dluganazwa\\";
    ASSERT_TRUE(CreateDirectoryW(W(dlugaNazwa), nullptr));
    ZapiszPlik(dlugaNazwa + u"konfig.cfg", KonfigBezPlikow);
    // "ą" takes 2 UTF-8 bytes: 2 + 59 + 4 for ".pak" gives 65, one more than the 64 that fit.
    ZapiszPlik(dlugaNazwa + u"ą" + String(59, u'a') + u".pak", "p"); // 65 UTF-8 bytes
    ZapiszPlik(Folder + u"nie_exe.exe", "MZ? not really");
    // Files named like the payload's own resources or the unpacker's own file.
    const String zasob = Folder + u"zasob\\";
    ASSERT_TRUE(CreateDirectoryW(W(zasob), nullptr));
    ZapiszPlik(zasob + u"konfig.cfg", KonfigBezPlikow);
    // "jxVer" differs in case from the version resource yet is still refused, since resource names
    // match regardless of case.
    ZapiszPlik(zasob + u"jxVer", std::string(40, 'v'));
    const String roboczy = Folder + u"roboczy\\";
    ASSERT_TRUE(CreateDirectoryW(W(roboczy), nullptr));
    ZapiszPlik(roboczy + u"konfig.cfg", KonfigBezPlikow);
    ZapiszPlik(roboczy + u"Rozpak.tmp", "t");
    const String wyjscie = Folder + u"setup.exe";

    struct {
        const char* co;
        String folder, program, wersja, stub;
        std::string komunikat;
    } przypadki[] = {
        {"program code of 33 bytes", zrodlo, String(33, u'P'), u"4.40", u"",
         "The program code \"" + std::string(33, 'P') + "\" has 33 UTF-8 bytes; at most 32 fit"},
        {"program code of 33 UTF-8 bytes", zrodlo, String(16, u'ą') + u"A", u"4.40", u"", "has 33 UTF-8 bytes; at most 32 fit"},
        {"version of 9 bytes", zrodlo, u"VELMORA", u"4.40.1234", u"",
         "The version \"4.40.1234\" has 9 UTF-8 bytes; at most 8 fit"},
        {"file name of 65 bytes", dlugaNazwa, u"VELMORA", u"4.40", u"", "ma 65 bajtów UTF-8; mieści się najwyżej 64"},
        {"no konfig.cfg", bezKonfigu, u"VELMORA", u"4.40", u"", "Błąd: Wśród plików nie ma konfig.cfg"},
        {"a file named like a resource", zasob, u"VELMORA", u"4.40", u"",
         "Błąd: Pliku o nazwie \"jxVer\" nie da się zapisać w poprawce: jest nazwą zasobu samej poprawki"},
        {"a file named like the temporary file", roboczy, u"VELMORA", u"4.40", u"",
         "Błąd: Pliku o nazwie \"Rozpak.tmp\" nie da się wypakować: jest nazwą roboczą rozpakowania"},
        {"unreadable stub", zrodlo, u"VELMORA", u"4.40", Folder + u"brak.exe", "Cannot read " + TekstNaUTF8(Folder) + "brak.exe"},
        {"stub that is no program", zrodlo, u"VELMORA", u"4.40", Folder + u"nie_exe.exe", "is not a Windows program"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        ZapiszPlik(wyjscie, "poprzedni");
        const TWynikProcesu w = Buduj(p.folder, wyjscie, p.program, p.wersja, p.stub);
        // Every refusal exits with 2, and the message is searched for, not matched whole.
        EXPECT_EQ(w.kod, 2u);
        EXPECT_NE(w.wyjscie.find(p.komunikat), std::string::npos) << w.wyjscie;
        EXPECT_EQ(CzytajPlik(wyjscie), "poprzedni");
        EXPECT_FALSE(Istnieje(wyjscie + u".tmp"));
    }
    // Without an output and a source folder the builder prints usage and exits with 2.
    const TWynikProcesu bezArgumentow = UruchomIPrzechwyc(Bin() + u"JXBudujPoprawke.exe", u"--program X");
    EXPECT_EQ(bezArgumentow.kod, 2u);
    EXPECT_NE(bezArgumentow.wyjscie.find("Usage: JXBudujPoprawke --program CODE"), std::string::npos);
}

// No --stub is passed, so the builder takes InstallPoprawki.exe from its own folder.
TEST_F(PodzialPoprawki, WithoutAStubTheBuilderTakesTheInstallerBesideIt) {
    const String zrodlo = Folder + u"zrodlo\\";
    CreateDirectoryW(W(zrodlo), nullptr);
    ZapiszPlik(zrodlo + u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n");
    ZapiszPlik(zrodlo + u"A.TXT", "a");
    const String wyjscie = Folder + u"Poprawka.exe";
    const TWynikProcesu w = UruchomIPrzechwyc(Bin() + u"JXBudujPoprawke.exe", u"--program VELMORA --version 4.40 --out " +
                                                                                Cudzyslow(wyjscie) + u" " + Cudzyslow(zrodlo));
    ASSERT_EQ(w.kod, 0u) << w.wyjscie;
    // The output carries the same ProductName as the installer beside the builder.
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\ProductName", wyjscie), u"Jaxtel-Software");
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\ProductName", Bin() + u"InstallPoprawki.exe"), u"Jaxtel-Software");
}

// --sprawdz only checks a source folder and prints the findings and a summary; nothing is built.
TEST_F(PodzialPoprawki, TheCheckAloneAndBeforeEveryBuild) {
    const String zrodlo = Folder + u"zrodlo\\";
    ASSERT_TRUE(CreateDirectoryW(W(zrodlo), nullptr));
    ZapiszPlik(zrodlo + u"A.TXT", "a");
    // The three configurations are the same length: 33 bytes each, with the CR LF.
    const std::string dobry = "TA.TXT=VELMORA!Katalog programu\r\n";
    const std::string zKodemX = "XA.TXT=VELMORA!Katalog programu\r\n";
    const std::string bezPliku = "TB.TXT=VELMORA!Katalog programu\r\n";
    const std::string ostrzezenie =
        "Ostrzeżenie, linia 1: Kod operacji \"X\" nic nie zrobi z plikiem \"A.TXT\", który nie jest "
        "pakietem (działają T, N, R, C)\r\n";
    // "files: 2" counts A.TXT and konfig.cfg; 33 bytes of konfig plus 1 byte of A.TXT give the 34
    // bytes.
    const std::string podsumowanie = "Programy: VELMORA; linii: 1, plików: 2, pakietów: 0, rozmiar po "
                                     "rozpakowaniu: 34 bajtów; błędów: %d, ostrzeżeń: %d\r\n";
    // Replaces the first %d with the errors and the next with the warnings.
    auto suma = [&](int bledy, int ostrzezenia) {
        std::string s = podsumowanie;
        s.replace(s.find("%d"), 2, std::to_string(bledy));
        s.replace(s.find("%d"), 2, std::to_string(ostrzezenia));
        return s;
    };
    struct {
        const char* co;
        std::string konfig;
        String argumenty;
        DWORD kod;
        std::string wyjscie;
    } przypadki[] = {
        {"a sound folder", dobry, u"", 0, suma(0, 0)},
        {"a warning", zKodemX, u"", 0, ostrzezenie + suma(0, 1)},
        {"a warning, strictly", zKodemX, u" --scisle", 2, ostrzezenie + suma(0, 1)},
        {"an error", bezPliku, u"", 2,
         "Ostrzeżenie: Pliku \"A.TXT\" nie wymienia żadna linia konfig.cfg: pojedzie na darmo\r\n"
         "Błąd, linia 1: Pliku \"B.TXT\" nie ma w folderze poprawki\r\n" +
             suma(1, 1)},
        {"an error in English", bezPliku, u" --en", 2,
         "Warning: No line of konfig.cfg names the file \"A.TXT\": it would travel for nothing\r\n"
         "Error, line 1: The file \"B.TXT\" is not in the patch folder\r\nPrograms: VELMORA; lines: "
         "1, files: 2, packages: 0, unpacked size: 34 bytes; errors: 1, warnings: 1\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        ZapiszPlik(zrodlo + u"konfig.cfg", p.konfig);
        const TWynikProcesu w = UruchomIPrzechwyc(Bin() + u"JXBudujPoprawke.exe",
                                                  u"--sprawdz " + Cudzyslow(zrodlo) + p.argumenty);
        EXPECT_EQ(w.kod, p.kod);
        EXPECT_EQ(w.wyjscie, p.wyjscie);
    }
    // A source folder that cannot be read is an error with exit code 2.
    const TWynikProcesu brak = UruchomIPrzechwyc(Bin() + u"JXBudujPoprawke.exe",
                                                 u"--sprawdz " + Cudzyslow(Folder + u"brak"));
    EXPECT_EQ(brak.kod, 2u);
    EXPECT_NE(brak.wyjscie.find("Błąd: Nie można odczytać folderu: "), std::string::npos) << brak.wyjscie;
    // --sprawdz does not take --out; the pair is refused with usage.
    const TWynikProcesu zWyjsciem = UruchomIPrzechwyc(
        Bin() + u"JXBudujPoprawke.exe", u"--sprawdz --out x.exe " + Cudzyslow(zrodlo));
    EXPECT_EQ(zWyjsciem.kod, 2u);
    EXPECT_NE(zWyjsciem.wyjscie.find("Usage: "), std::string::npos) << zWyjsciem.wyjscie;

    // A build checks first: an error, or a warning with --scisle, leaves no output at all.
    const String wyjscie = Folder + u"setup.exe";
    // The option string ends with a space because it is joined directly before the quoted folder.
    struct {
        const char* co;
        std::string konfig;
        String argumenty;
        DWORD kod;
        std::string komunikat;
    } budowy[] = {
        {"an error", bezPliku, u"", 2, "Błąd, linia 1: Pliku \"B.TXT\" nie ma w folderze poprawki"},
        {"a warning, strictly", zKodemX, u"--scisle ", 2, ostrzezenie},
        {"a warning", zKodemX, u"", 0, ostrzezenie},
    };
    for (const auto& p : budowy) {
        SCOPED_TRACE(p.co);
        ZapiszPlik(zrodlo + u"konfig.cfg", p.konfig);
        const TWynikProcesu w = UruchomIPrzechwyc(
            Bin() + u"JXBudujPoprawke.exe",
            u"--program VELMORA --version 4.40 --stub " + Cudzyslow(Bin() + u"StubPoprawki.exe") +
                u" --out " + Cudzyslow(wyjscie) + u" " + p.argumenty + Cudzyslow(zrodlo));
        EXPECT_EQ(w.kod, p.kod) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(p.komunikat), std::string::npos) << w.wyjscie;
        // An output appears only when the build exits with 0, so a warning without --scisle still
        // builds.
        EXPECT_EQ(Istnieje(wyjscie), p.kod == 0);
        EXPECT_FALSE(Istnieje(wyjscie + u".tmp"));
    }
}
