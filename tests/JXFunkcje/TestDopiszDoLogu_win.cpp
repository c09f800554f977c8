#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../InstallPoprawki/FolderTymczasowy_win.h"
#include "LogBledow_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"
#include "WersjaSystemu_win.h"

using DopiszDoLogu_ = FolderTymczasowy;

namespace {

const TDateTime Chwila = EncodeDate(2026, 7, 5) + EncodeTime(8, 9, 7, 0);

std::string Linia(const std::string& tekst) {
    return "-> 2026-07-05 08:09:07\tV " + TekstNaUTF8(DajWersjeSystemu().VersionAll) + "\t" + tekst + "\r\n";
}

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
    EXPECT_EQ(CzytajPlik(plik), "\xEF\xBB\xBF" + Linia("B\xC5\x82\xC4\x85" "d pierwszy") + Linia("drugi"));
}

TEST_F(DopiszDoLogu_, WithoutALimitABigFileOnlyGrows) {
    const String plik = Folder + u"log.txt";
    const std::string duzy = DuzyLog(3 * 1024 * 1024);
    ZapiszPlik(plik, duzy);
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
    EXPECT_TRUE(DopiszDoLogu(u"po przycięciu", plik, 0, Chwila));
    std::string log = CzytajPlik(plik);
    const std::string nowa = Linia("po przyci\xC4\x99" "ciu");
    ASSERT_TRUE(log.ends_with(nowa));
    const std::string reszta = log.substr(0, log.size() - nowa.size());
    EXPECT_LE(reszta.size(), 524288u);
    EXPECT_GT(reszta.size(), 500000u);
    EXPECT_EQ(reszta.substr(0, 6), "\xEF\xBB\xBF-> ");
    EXPECT_TRUE(duzy.ends_with(reszta.substr(3))); // whole lines from the end

    // Over the limit again a minute later: appended without a trim.
    const std::string znowuDuzy = DuzyLog(3 * 1024 * 1024);
    ZapiszPlik(plik, znowuDuzy);
    EXPECT_TRUE(DopiszDoLogu(u"bez przycinania", plik, 0, Chwila));
    EXPECT_EQ(CzytajPlik(plik), znowuDuzy + Linia("bez przycinania"));
}

TEST_F(DopiszDoLogu_, OwnLimitTrimsToHalfOfItInAFreshProcess) {
    if (GetTickCount64() <= 600000)
        GTEST_SKIP() << "no trim in the first 10 minutes after the system started";
    const String plik = Folder + u"maly.log";
    ZapiszPlik(plik, DuzyLog(3000));
    const TWynikProcesu w = UruchomIPrzechwyc(FolderProgramowTestow() + u"PomocnikKatalogDanych.exe",
                                              u"log nowy " + Cudzyslow(plik) + u" 1000");
    EXPECT_EQ(PoleWyjscia(w.wyjscie, "LOG"), u"1");
    const std::string log = CzytajPlik(plik);
    EXPECT_LE(log.size(), 500 + Linia("nowy").size() + 20) << log;
    EXPECT_TRUE(log.ends_with("\tnowy\r\n"));
}

TEST_F(DopiszDoLogu_, AFileHeldByAnotherGivesFalseAfterItsAttempts) {
    const String plik = Folder + u"zajety.log";
    ZapiszPlik(plik, "x");
    HANDLE h = CreateFileW(W(plik), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(DopiszDoLogu(u"stracony", plik, 0, Chwila));
    CloseHandle(h);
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
    EXPECT_EQ(log.size(), 3 + 200 * Linia("w\xC4\x85tek 0 wpis 00" + std::string(200, 'x')).size() - 4 * 10);
}
