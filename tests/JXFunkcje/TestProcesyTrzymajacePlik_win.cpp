// The holders of a file: a helper program holds it open without sharing, and both ways of the
// search are asked about it, about a file nobody holds, and about one only this process holds.
#include <gtest/gtest.h>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/ProcesyTrzymajacePlik_win.h"
#include "JXFunkcje/UchwytJadra_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

namespace {

String UzytkownikTestow() {
    wchar_t n[256];
    DWORD dl = 256;
    GetUserNameW(n, &dl);
    return ZW(n, dl - 1);
}

bool CzyKtosTrzyma(const String& plik) {
    TUchwytJadra h(CreateFileW(W(plik), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr));
    return !h.CzyOtwarty() && GetLastError() == ERROR_SHARING_VIOLATION;
}

// The helper, started and holding the file; ended with the test.
class TrzymajacyPlik : public FolderTymczasowy {
protected:
    void SetUp() override {
        FolderTymczasowy::SetUp();
        Plik = Folder + u"TRZYMANY.DLL";
        ZapiszPlik(Plik, "dll");
        String linia = Cudzyslow(FolderProgramowTestow() + u"PomocnikTrzymajPlik.exe") + u" " +
                       Cudzyslow(Plik);
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        ASSERT_TRUE(CreateProcessW(nullptr, W(linia), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                   nullptr, nullptr, &si, &Proces));
        CloseHandle(Proces.hThread);
        // The first program of a fresh Wine server may take long to start under emulation.
        for (int i = 0; i < 6000 && !CzyKtosTrzyma(Plik); ++i)
            Sleep(20);
        ASSERT_TRUE(CzyKtosTrzyma(Plik));
    }
    void TearDown() override {
        TerminateProcess(Proces.hProcess, 0);
        WaitForSingleObject(Proces.hProcess, 30000);
        CloseHandle(Proces.hProcess);
        FolderTymczasowy::TearDown();
    }
    String Plik;
    PROCESS_INFORMATION Proces = {};
};

} // namespace

TEST_F(TrzymajacyPlik, TheHelperIsNamedWithItsProgramIdAndUser) {
    const std::vector<TProcesTrzymajacy> t = ProcesyTrzymajacePlik(Plik);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Pid, Proces.dwProcessId);
    EXPECT_EQ(t[0].Program, u"PomocnikTrzymajPlik.exe");
    EXPECT_EQ(t[0].Uzytkownik, UzytkownikTestow());
    // The system's handle list finds it on its own, whatever the Restart Manager says.
    EXPECT_EQ(PidyZUchwytowSystemu(Plik), std::vector<DWORD>{Proces.dwProcessId});
    // The move that fails on it fails as a file in use does.
    ASSERT_FALSE(MoveFileExW(W(Plik), W(Folder + u"inny.dll"), MOVEFILE_REPLACE_EXISTING));
    EXPECT_TRUE(CzyBladZajetegoPliku(GetLastError()));
}

TEST_F(TrzymajacyPlik, FilesNobodyElseHoldsHaveNoHolders) {
    const String wolny = Folder + u"WOLNY.DLL";
    ZapiszPlik(wolny, "dll");
    EXPECT_TRUE(ProcesyTrzymajacePlik(wolny).empty());
    // Held by this process alone: it is not among the holders.
    TUchwytJadra wlasny(
        CreateFileW(W(wolny), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(wlasny.CzyOtwarty());
    EXPECT_TRUE(ProcesyTrzymajacePlik(wolny).empty());
    // A file that is not there, and a folder.
    EXPECT_TRUE(ProcesyTrzymajacePlik(Folder + u"BRAK.DLL").empty());
    EXPECT_TRUE(ProcesyTrzymajacePlik(Folder).empty());
}
