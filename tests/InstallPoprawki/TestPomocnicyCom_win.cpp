// The COM components of the registration tests, registered the way the installer does it: the
// system's regsvr32 for the library, the program's own switch for the servers.
#include <gtest/gtest.h>

#include "Bitowosc_win.h"
#include "FolderTymczasowy_win.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/Procesy_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

namespace {

const wchar_t* const Podklucze[] = {L"ComDll", L"SerwerCom", L"SerwerComWolny"};

class PomocnicyCom : public FolderTymczasowy {
protected:
    void SetUp() override {
        FolderTymczasowy::SetUp();
        UsunKlucze();
        // A blank and a Polish letter in the path: the quoting has to hold.
        Podfolder = Folder + u"Folder z odstępem\\";
        ASSERT_TRUE(CreateDirectoryW(W(Podfolder), nullptr));
    }
    void TearDown() override {
        UsunKlucze();
        FolderTymczasowy::TearDown();
    }

    static void UsunKlucze() {
        for (const wchar_t* p : Podklucze)
            RegDeleteKeyW(HKEY_CURRENT_USER, (std::wstring(L"Software\\JXTesty\\") + p).c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\JXTesty"); // only when nothing else is in it
    }
    // The path a component registered (or with p_Wartosc "Proces", the program that registered
    // it), or "<none>".
    static String Zarejestrowano(const wchar_t* p_Podklucz, const wchar_t* p_Wartosc = L"Zarejestrowano") {
        const std::wstring klucz = std::wstring(L"Software\\JXTesty\\") + p_Podklucz;
        wchar_t bufor[32768];
        DWORD wielkosc = sizeof bufor;
        if (RegGetValueW(HKEY_CURRENT_USER, klucz.c_str(), p_Wartosc, RRF_RT_REG_SZ, nullptr, bufor,
                         &wielkosc) != ERROR_SUCCESS)
            return u"<none>";
        return ZW(bufor);
    }
    // A copy of a helper in the test's folder, so that each test registers its own file.
    String Kopia(const String& nazwa) {
        const String cel = Podfolder + nazwa;
        EXPECT_TRUE(CopyFileW(W(FolderProgramowTestow() + nazwa), W(cel), FALSE));
        return cel;
    }
    static String RegSvr32() { return FolderWindows() + u"System32\\RegSvr32.exe"; }

    String Podfolder;
};

} // namespace

TEST_F(PomocnicyCom, RegSvr32RegistersAndUnregistersTheLibrary) {
    const String dll = Kopia(u"PomocnikComDll.dll");
    String wynik;
    EXPECT_TRUE(UruchomProces(RegSvr32(), u"\"" + dll + u"\" /s", wynik, 3, SW_SHOW));
    EXPECT_EQ(wynik, u"0");
    EXPECT_EQ(Zarejestrowano(L"ComDll"), dll);
    // System32 as a 32-bit process names it is the system's 32-bit folder: a 32-bit library is
    // registered by the 32-bit regsvr32, as on Windows.
    EXPECT_TRUE(SameText(Zarejestrowano(L"ComDll", L"Proces"), RegSvr32TejBitowosci()))
        << TekstNaUTF8(Zarejestrowano(L"ComDll", L"Proces"));

    EXPECT_TRUE(UruchomProces(RegSvr32(), u"/u \"" + dll + u"\" /s", wynik, 3, SW_SHOW));
    EXPECT_EQ(wynik, u"0");
    EXPECT_EQ(Zarejestrowano(L"ComDll"), u"<none>");
}

TEST_F(PomocnicyCom, TheLibraryRefusesWhenOdmowLiesBesideIt) {
    const String dll = Kopia(u"PomocnikComDll.dll");
    ZapiszPlik(Podfolder + u"odmow.txt", "");
    String wynik;
    EXPECT_TRUE(UruchomProces(RegSvr32(), u"\"" + dll + u"\" /s", wynik, 3, SW_SHOW));
    EXPECT_EQ(wynik, u"5"); // the tool's code for a failed DllRegisterServer
    EXPECT_EQ(Zarejestrowano(L"ComDll"), u"<none>");
}

TEST_F(PomocnicyCom, TheServerRegistersOnlyWithItsSwitchAndUnregistersWithTheOther) {
    const String serwer = Kopia(u"PomocnikSerwerCom.exe");
    String wynik;
    EXPECT_TRUE(UruchomProces(serwer, u"/inny", wynik, 3, SW_SHOW));
    EXPECT_EQ(wynik, u"1");
    EXPECT_EQ(Zarejestrowano(L"SerwerCom"), u"<none>");

    EXPECT_TRUE(UruchomProces(serwer, u"  /regserver ", wynik, 3, SW_SHOW));
    EXPECT_EQ(wynik, u"0");
    EXPECT_EQ(Zarejestrowano(L"SerwerCom"), serwer);
    EXPECT_EQ(Zarejestrowano(L"SerwerCom", L"Proces"), serwer);

    EXPECT_TRUE(UruchomProces(serwer, u"  /unregserver ", wynik, 3, SW_SHOW));
    EXPECT_EQ(wynik, u"0");
    EXPECT_EQ(Zarejestrowano(L"SerwerCom"), u"<none>");
}

TEST_F(PomocnicyCom, TheSlowServerOutlivesTheWaitAndRegistersLater) {
    // Started from the test folder: the copy could not be removed while it runs.
    const String serwer = FolderProgramowTestow() + u"PomocnikSerwerComWolny.exe";
    String wynik;
    EXPECT_FALSE(UruchomProces(serwer, u"  /regserver ", wynik, 3, SW_SHOW));
    EXPECT_EQ(wynik, u"Błąd uruchomienia:\r" + serwer + u"\rCzas minął (TimeOut = 3 sek.)");
    // Not yet registered. A copy that an earlier test left running may have written its own
    // path meanwhile, so the value is compared with this program's path.
    EXPECT_NE(Zarejestrowano(L"SerwerComWolny"), serwer);

    // It goes on and registers; waiting for that also keeps its key from outliving the test.
    const ULONGLONG koniec = GetTickCount64() + 60000;
    while (Zarejestrowano(L"SerwerComWolny") != serwer && GetTickCount64() < koniec)
        Sleep(50);
    EXPECT_EQ(Zarejestrowano(L"SerwerComWolny"), serwer);
}
