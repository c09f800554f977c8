/*
 * Checks UruchomProces, which starts a program with arguments, a time-out in seconds and a
 * show-window mode. It puts either the exit code in decimal or a Polish error text into its output
 * string. A start failure and a time-out both return false with text opening "Błąd uruchomienia:",
 * the program's path and a carriage return. A program that outlives its time-out keeps running, so
 * the test finds it through the pid the helper wrote and ends it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/Procesy_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

using UruchomProces_ = FolderTymczasowy;

TEST_F(UruchomProces_, ReportsTheExitCodeInDecimal) {
    const String program = FolderProgramowTestow() + u"PomocnikKodWyjscia.exe";
    // 3000000000 does not fit a signed 32-bit int, so the code must come back printed as unsigned.
    for (const char* kod : {"0", "7", "3000000000"}) {
        String wynik;
        EXPECT_TRUE(UruchomProces(program, AsciiNaTekst(kod), wynik, 30, SW_HIDE));
        EXPECT_EQ(wynik, AsciiNaTekst(kod));
    }
    String wynik;
    // A limit of -1 with a normal window still yields the exit code.
    EXPECT_TRUE(UruchomProces(program, u"12", wynik, -1, SW_SHOWNORMAL));
    EXPECT_EQ(wynik, u"12");
}

TEST_F(UruchomProces_, AStartFailureIsDescribedInPolish) {
    const String program = Folder + u"nie ma takiego.exe";
    String wynik;
    EXPECT_FALSE(UruchomProces(program, u"", wynik, 3, SW_HIDE));
    const String poczatek = u"Błąd uruchomienia:\r" + program + u"\r";
    EXPECT_EQ(wynik.substr(0, poczatek.size()), poczatek);
    EXPECT_GT(wynik.size(), poczatek.size()); // the system's description follows
    EXPECT_EQ(wynik.find(u"Czas minął"), String::npos);
}

TEST_F(UruchomProces_, TimeOutLeavesTheProgramRunning) {
    const String program = FolderProgramowTestow() + u"PomocnikCzekaj.exe";
    const String plikPid = Folder + u"pid.txt";
    const ULONGLONG start = GetTickCount64();
    String wynik;
    EXPECT_FALSE(UruchomProces(program, u"10 \"" + plikPid + u"\"", wynik, 3, SW_HIDE));
    // The 100 ms margin below 3 s allows for the tick counter's coarseness.
    EXPECT_GE(GetTickCount64() - start, 2900u);
    EXPECT_EQ(wynik, u"Błąd uruchomienia:\r" + program + u"\rCzas minął (TimeOut = 3 sek.)");

    // The helper writes its pid to the file so the test can reach the process UruchomProces left
    // behind.
    const DWORD pid = static_cast<DWORD>(std::stoul(CzytajPlik(plikPid)));
    HANDLE h = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
    ASSERT_NE(h, nullptr);
    // A zero wait returning WAIT_TIMEOUT means the process has not ended.
    EXPECT_EQ(WaitForSingleObject(h, 0), static_cast<DWORD>(WAIT_TIMEOUT)); // still running
    TerminateProcess(h, 0);
    WaitForSingleObject(h, 10000);
    CloseHandle(h);
}

TEST_F(UruchomProces_, ATimeOutBeyondWhatADwordOfMillisecondsHoldsWaitsForTheProgram) {
    const String program = FolderProgramowTestow() + u"PomocnikCzekaj.exe";
    // 4294968 s is 4294968000 ms: kept in 32 bits it would be a wait of 0.7 s.
    for (int limit : {4294968, INT_MAX}) {
        String wynik;
        EXPECT_TRUE(UruchomProces(program, u"2 \"" + Folder + u"pid.txt\"", wynik, limit, SW_HIDE)) << limit;
        // The helper ends on its own with code 0, so the long limit did not cut the wait short.
        EXPECT_EQ(wynik, u"0") << limit;
    }
}
