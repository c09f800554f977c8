/*
 * Tests DopiszDoLogu, which appends one dated line with the system version to a UTF-8 log and may
 * first cut an oversized log down to its newest whole lines. Tests that trim are skipped in the
 * first ten minutes after system start, where no trim is expected. The last trim's moment is kept
 * per process, so only one test here trims in this program. The others trim in fresh
 * PomocnikKatalogDanych.exe processes, one call per log TEXT FILE LIMIT group. Other cases cover a
 * limit of -1, a file locked by another handle, and several threads writing at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/LogBledow_win.h"
#include "JXFunkcje/WersjaSystemu_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

using DopiszDoLogu_ = FolderTymczasowy;

namespace {

// A fixed moment is passed to every call, so expected lines can be built exactly.
const TDateTime Chwila = EncodeDate(2026, 7, 5) + EncodeTime(8, 9, 7, 0);

std::string Linia(const std::string& tekst) {
    // The expected form of one log line: marker, stamp, tab, V and the system version, tab, the
    // text, CRLF.
    return "-> 2026-07-05 08:09:07\tV " + TekstNaUTF8(DajWersjeSystemu().VersionAll) + "\t" + tekst + "\r\n";
}

// A UTF-8 mark, then old entries until the size reaches ile; the last entry may cross it, so the
// result is at least ile bytes.
std::string DuzyLog(size_t ile) {
    std::string s = "\xEF\xBB\xBF";
    for (int n = 0; s.size() < ile; ++n)
        s += "-> 2026-01-01 00:00:00\tV 10.0\tstary wpis " + std::to_string(n) + "\r\n";
    return s;
}

} // namespace

TEST_F(DopiszDoLogu_, MakesAUtf8FileAndAppendsLines) {
    const String plik = Folder + u"log.txt";
    EXPECT_TRUE(DopiszDoLogu(u"Błąd pierwszy", plik, 0, Chwila));
    EXPECT_TRUE(DopiszDoLogu(u"drugi", plik, -1, Chwila));
    // Only the first write puts the UTF-8 mark; the second appends after it, and the Polish
    // letters are stored as their UTF-8 bytes.
    EXPECT_EQ(CzytajPlik(plik), "\xEF\xBB\xBF" + Linia("B\xC5\x82\xC4\x85" "d pierwszy") + Linia("drugi"));
}

TEST_F(DopiszDoLogu_, WithoutALimitABigFileOnlyGrows) {
    const String plik = Folder + u"log.txt";
    const std::string duzy = DuzyLog(3 * 1024 * 1024);
    ZapiszPlik(plik, duzy);
    // -1 sets no limit, so the 3 MiB file only grows.
    EXPECT_TRUE(DopiszDoLogu(u"nowy", plik, -1, Chwila));
    EXPECT_EQ(CzytajPlik(plik), duzy + Linia("nowy"));
}

// The moment of the last trim is the process's: this is the only trim in this test program.
TEST_F(DopiszDoLogu_, BigFileIsTrimmedOnceThenOnlyAppended) {
    if (GetTickCount64() <= 600000)
        GTEST_SKIP() << "no trim in the first 10 minutes after the system started";
    const String plik = Folder + u"log.txt";
    const std::string duzy = DuzyLog(3 * 1024 * 1024);
    ZapiszPlik(plik, duzy);
    // Limit 0 here trims a 3 MiB log to at most 512 KiB before appending.
    EXPECT_TRUE(DopiszDoLogu(u"po przycięciu", plik, 0, Chwila));
    std::string log = CzytajPlik(plik);
    const std::string nowa = Linia("po przyci\xC4\x99" "ciu");
    ASSERT_TRUE(log.ends_with(nowa));
    const std::string reszta = log.substr(0, log.size() - nowa.size());
    // 524288 is 512 KiB; keeping more than 500000 bytes shows that the cut fills nearly all of
    // that room rather than emptying the log.
    EXPECT_LE(reszta.size(), 524288u);
    EXPECT_GT(reszta.size(), 500000u);
    EXPECT_EQ(reszta.substr(0, 6), "\xEF\xBB\xBF-> ");
    // The kept text starts with the mark and a line's opening, so the cut falls between lines.
    EXPECT_TRUE(duzy.ends_with(reszta.substr(3))); // whole lines from the end

    // Over the limit again a minute later: appended without a trim.
    const std::string znowuDuzy = DuzyLog(3 * 1024 * 1024);
    // The same process does not trim again within its interval, so the whole new 3 MiB file stays.
    ZapiszPlik(plik, znowuDuzy);
    EXPECT_TRUE(DopiszDoLogu(u"bez przycinania", plik, 0, Chwila));
    EXPECT_EQ(CzytajPlik(plik), znowuDuzy + Linia("bez przycinania"));
}

TEST_F(DopiszDoLogu_, OwnLimitTrimsToHalfOfItInAFreshProcess) {
    if (GetTickCount64() <= 600000)
        GTEST_SKIP() << "no trim in the first 10 minutes after the system started";
    const String plik = Folder + u"maly.log";
    // 3000 bytes against a limit of 1000: the helper should keep at most half the limit, 500
    // bytes, plus the new line, with 20 bytes of slack.
    ZapiszPlik(plik, DuzyLog(3000));
    const TWynikProcesu w = UruchomIPrzechwyc(FolderProgramowTestow() + u"PomocnikKatalogDanych.exe",
                                              u"log nowy " + Cudzyslow(plik) + u" 1000");
    // The helper prints each call's result under LOG, with 1 for true.
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "LOG"), u"1");
    const std::string log = CzytajPlik(plik);
    EXPECT_LE(log.size(), 500 + Linia("nowy").size() + 20) << log;
    EXPECT_TRUE(log.ends_with("\tnowy\r\n"));
}

// Each "log TEXT FILE LIMIT" of the helper is one call, in one fresh process.
TWynikProcesu LogiWPomocniku(const String& argumenty) {
    return UruchomIPrzechwyc(FolderProgramowTestow() + u"PomocnikKatalogDanych.exe", argumenty);
}

TEST_F(DopiszDoLogu_, AFailedTrimIsRememberedAndTheLineIsWrittenAllTheSame) {
    if (GetTickCount64() <= 600000)
        GTEST_SKIP() << "no trim in the first 10 minutes after the system started";
    const String zablokowany = Folder + u"zablokowany.log", drugi = Folder + u"drugi.log";
    const std::string duzy = DuzyLog(3000);
    ZapiszPlik(zablokowany, duzy);
    ZapiszPlik(drugi, duzy);
    // The trim's working file beside the log cannot be made: a folder holds its name.
    ASSERT_TRUE(CreateDirectoryW(W(zablokowany + u".tmp"), nullptr));
    const TWynikProcesu w = LogiWPomocniku(u"log pierwszy " + Cudzyslow(zablokowany) + u" 1000 log drugi " +
                                           Cudzyslow(drugi) + u" 1000 log trzeci " + Cudzyslow(zablokowany) +
                                           u" 1000");
    // All three calls report true although the first trim fails.
    EXPECT_NE(w.wyjscie.find("LOG: 1\nLOG: 1\nLOG: 1\n"), std::string::npos) << w.wyjscie;
    // Nothing lost, and the log's handle went with the first call: the third wrote after it.
    const std::string zapis = CzytajPlik(zablokowany);
    EXPECT_TRUE(zapis.starts_with(duzy));
    // The log grows by exactly two lines, so it was never trimmed.
    EXPECT_EQ(zapis.size(), duzy.size() + Linia("pierwszy").size() + Linia("trzeci").size());
    EXPECT_NE(zapis.find("\tpierwszy\r\n"), std::string::npos);
    EXPECT_TRUE(zapis.ends_with("\ttrzeci\r\n"));
    // The failed trim counts as one: the other log over its limit is not trimmed in its interval.
    EXPECT_EQ(CzytajPlik(drugi).substr(0, duzy.size()), duzy);
    // The blocking folder is still there after the failed trim.
    EXPECT_TRUE(Istnieje(zablokowany + u".tmp"));
}

TEST_F(DopiszDoLogu_, ALogBeyond4GiBIsTrimmedWithoutReadingItWhole) {
    if (GetTickCount64() <= 600000)
        GTEST_SKIP() << "no trim in the first 10 minutes after the system started";
    const String plik = Folder + u"wielki.log";
    // Begins with CRLF, so the zeros before it end as a line of their own and the lines after it
    // are whole.
    std::string ogon = "\r\n";
    for (int n = 0; n < 40; ++n)
        ogon += "-> 2026-01-01 00:00:00\tV 10.0\twpis " + std::to_string(n) + "\r\n";
    {
        // 4 GiB of zeros written by a seek past the end (on Wine's Linux disks they take no
        // space), then the lines.
        HANDLE h = CreateFileW(W(plik), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD n = 0;
        LARGE_INTEGER p;
        // 2^32 bytes, so the file size does not fit in 32 bits.
        p.QuadPart = int64_t{1} << 32;
        SetFilePointerEx(h, p, nullptr, FILE_BEGIN);
        WriteFile(h, ogon.data(), static_cast<DWORD>(ogon.size()), &n, nullptr);
        CloseHandle(h);
    }
    const TWynikProcesu w = LogiWPomocniku(u"log nowy " + Cudzyslow(plik) + u" 1000");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "LOG"), u"1") << w.wyjscie;
    const std::string log = CzytajPlik(plik);
    // The log is cut to within its limit of 1000 bytes.
    ASSERT_LE(log.size(), 1000u) << log.size();
    EXPECT_EQ(log.substr(0, 3), "\xEF\xBB\xBF");
    // Between the mark and the new line lies only a tail of ogon; none of the zeros is kept.
    EXPECT_TRUE(ogon.ends_with(log.substr(3, log.size() - 3 - Linia("nowy").size()))) << log;
    EXPECT_TRUE(log.ends_with("\tnowy\r\n"));
}

TEST_F(DopiszDoLogu_, AFileHeldByAnotherGivesFalseAfterItsAttempts) {
    const String plik = Folder + u"zajety.log";
    ZapiszPlik(plik, "x");
    // Share mode 0 refuses any other open while h is held.
    HANDLE h = CreateFileW(W(plik), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(DopiszDoLogu(u"stracony", plik, 0, Chwila));
    CloseHandle(h);
    // The file is unchanged, so a failed call writes no part of the line.
    EXPECT_EQ(CzytajPlik(plik), "x");
}

TEST_F(DopiszDoLogu_, LinesFromSeveralThreadsNeverInterleave) {
    const String plik = Folder + u"watki.log";
    std::vector<std::thread> watki;
    for (int t = 0; t < 4; ++t)
        watki.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i)
                DopiszDoLogu(u"wątek " + IntToStr(t) + u" wpis " + IntToStr(i) + String(200, u'x'), plik, -1, Chwila);
        });
    for (auto& w : watki)
        w.join();
    const std::string log = CzytajPlik(plik);
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 50; ++i)
            EXPECT_NE(log.find(Linia("w\xC4\x85tek " + std::to_string(t) + " wpis " + std::to_string(i) + std::string(200, 'x'))),
                      std::string::npos);
    // 4 threads times 50 lines gives 200 lines, each sized here with a two-digit index. Indices 0
    // to 9 are one byte shorter in each of the 4 threads, hence minus 40. Add 3 for the mark.
    EXPECT_EQ(log.size(), 3 + 200 * Linia("w\xC4\x85tek 0 wpis 00" + std::string(200, 'x')).size() - 4 * 10);
}
