#pragma once
// The real installer around a patch built for the test, run under Wine on the test display and
// worked from the test's process; the registry of the users it reads cleaned before and after.
#include <memory>
#include <utility>
#include <vector>

#include "AutomatOkna_win.h"
#include "FolderTymczasowy_win.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "PodmianaKonfigu_win.h"
#include "Pomoc.h"
#include "RejestrTestowy_win.h"
#include "UruchomPomocnika_win.h"

inline const Char* const Hive1 = u"S-1-5-21-JXOKNO-1";
inline const Char* const Hive2 = u"S-1-5-21-JXOKNO-2";
inline const String Firma = u"\\Software\\JaxtelSoftware\\";

inline String NazwaUzytkownika() {
    wchar_t n[256];
    DWORD dl = 256;
    GetUserNameW(n, &dl);
    return ZW(n, dl - 1);
}

class OknoAktualizatora : public FolderTymczasowy {
protected:
    void SetUp() override {
        FolderTymczasowy::SetUp();
        Bin = FolderProgramowTestow();
        Sprzatnij();
    }
    void TearDown() override {
        Proces.reset();
        Sprzatnij();
        FolderTymczasowy::TearDown();
    }
    static void Sprzatnij() {
        UsunKlucz(HKEY_USERS, Hive1);
        UsunKlucz(HKEY_USERS, Hive2);
        UsunKlucz(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA");
        UsunKlucz(HKEY_CURRENT_USER, u"Software\\JXTesty");
    }
    // A logged-on user's hive with the VELMORA program.
    void Uzytkownik(const String& hive, const String& nazwa, const String& folder) {
        WpiszRejestr(HKEY_USERS, hive + u"\\Volatile Environment", u"USERNAME", nazwa);
        WpiszRejestr(HKEY_USERS, hive + Firma + u"VELMORA", u"Katalog programu", folder);
    }
    // The installer around a patch of these files (konfig.cfg among them).
    String Zbuduj(const std::vector<std::pair<String, std::string>>& pliki) {
        const String zrodla = Folder + u"zrodla\\";
        CreateDirectoryW(W(zrodla), nullptr);
        for (const auto& [nazwa, dane] : pliki)
            ZapiszPlik(zrodla + nazwa, dane);
        CreateDirectoryW(W(Folder + u"inst"), nullptr);
        const String instalator = Folder + u"inst\\VELMORA_4.40.exe";
        TWynikProcesu b = UruchomIPrzechwyc(Bin + u"JXBudujPoprawke.exe",
                                            u"--program VELMORA --version 4.40 --out " +
                                                Cudzyslow(instalator) + u" " + Cudzyslow(zrodla));
        EXPECT_EQ(b.kod, 0u) << b.wyjscie;
        return instalator;
    }
    // The installer around a konfig.cfg the builder refuses, and the file A.TXT.
    String ZbudujZeZlymKonfigiem(const std::string& konfig) {
        const String instalator =
            Zbuduj({{u"konfig.cfg", "TA.TXT=VELMORA!Katalog programu\r\n"}, {u"A.TXT", "a"}});
        EXPECT_TRUE(PodmienKonfig(instalator, konfig));
        return instalator;
    }
    // The installer without a patch, its version record one byte short.
    String ZKrotkimRekordemWersji() {
        const String uszkodzony = Folder + u"uszk\\InstallPoprawki.exe";
        CreateDirectoryW(W(Folder + u"uszk"), nullptr);
        EXPECT_TRUE(CopyFileW(W(Bin + u"InstallPoprawki.exe"), W(uszkodzony), FALSE));
        HANDLE zasoby = BeginUpdateResourceW(W(uszkodzony), FALSE);
        EXPECT_NE(zasoby, nullptr);
        char rekord[39] = "VELMORA";
        EXPECT_TRUE(UpdateResourceW(zasoby, RT_RCDATA, L"JXVER",
                                    MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), rekord,
                                    sizeof rekord));
        EXPECT_TRUE(EndUpdateResourceW(zasoby, FALSE));
        return uszkodzony;
    }
    String Robocze() const { return Folder + u"inst\\JXPoprawkiNew\\"; }
    // The running user's program folder Ja\ holds A.DLL "MZ stary"; the installer carries
    // VELMORA.PAK with A.DLL "MZ nowy", unpacked there, and the further konfig.cfg lines.
    String ZPakietemDll(const std::string& dalszeLinie = std::string()) {
        WpiszRejestr(HKEY_CURRENT_USER, u"Software\\JaxtelSoftware\\VELMORA", u"Katalog programu",
                     Ja());
        const String czlony = Folder + u"czlony\\";
        CreateDirectoryW(W(czlony), nullptr);
        ZapiszPlik(czlony + u"A.DLL", "MZ nowy");
        CreateDirectoryW(W(Folder + u"zrodla"), nullptr);
        TWynikProcesu pak = UruchomIPrzechwyc(
            Bin + u"JXPak.exe", u"create " + Cudzyslow(Folder + u"zrodla\\VELMORA.PAK") + u" " +
                                    Cudzyslow(czlony + u"A.DLL"));
        EXPECT_EQ(pak.kod, 0u) << pak.wyjscie;
        CreateDirectoryW(W(Ja()), nullptr);
        ZapiszPlik(Ja() + u"A.DLL", "MZ stary");
        return Zbuduj({{u"konfig.cfg", "TVELMORA.PAK=VELMORA!Katalog programu\r\n" + dalszeLinie}});
    }
    String Ja() const { return Folder + u"Ja\\"; }
    // A program that holds Ja\A.DLL open without sharing, until it is ended.
    std::unique_ptr<TProcesOkna> TrzymajDll() {
        auto p = std::make_unique<TProcesOkna>(Bin + u"PomocnikTrzymajPlik.exe",
                                               std::vector<String>{Ja() + u"A.DLL"}, true);
        EXPECT_TRUE(p->CzekajNaWyjscie("trzymam", 120000));
        return p;
    }
    // The log's line that names it.
    static String LiniaTrzymajacego(const TProcesOkna& p, bool english) {
        return (english ? u"The file is used by: PomocnikTrzymajPlik.exe (process "
                        : u"Plik jest używany przez: PomocnikTrzymajPlik.exe (proces ") +
               UIntToStr(p.Pid()) + (english ? u", user " : u", użytkownik ") + NazwaUzytkownika() +
               u")";
    }
    // Starts the installer and waits for its window.
    HWND Uruchom(const String& instalator) {
        Proces = std::make_unique<TProcesOkna>(instalator);
        Okno = CzekajNaOkno(*Proces, NazwaProducenta);
        return Okno;
    }
    HWND Przy(int x, int y, const String& klasa = String()) {
        HWND h = KontrolkaWgPolozenia(Okno, x, y, klasa);
        EXPECT_NE(h, nullptr) << x << "," << y;
        return h;
    }
    HWND Uzytkownicy() { return Przy(16, 96, u"ListBox"); }
    HWND Programy() { return Przy(196, 96, u"ListBox"); }
    HWND Plan() { return Przy(392, 96, u"Edit"); }
    HWND Aktualizuj() { return Przy(679, 244, u"Button"); }
    HWND EtykietaKroniki() { return Przy(16, 287); }
    HWND Kronika() { return Przy(16, 320, u"Edit"); }
    HWND Jezyk() { return Przy(18, 40); }
    void WybierzJezyk(int i) { KliknijPrzycisk(PrzyciskiRadio(Jezyk())[static_cast<size_t>(i)]); }
    // Answers the message box that the window shows next, giving its text.
    String Odpowiedz() {
        HWND k = CzekajNaKomunikat(*Proces);
        String tekst = TekstKomunikatu(k);
        NacisnijPrzyciskKomunikatu(k);
        return tekst;
    }
    bool CzekajNaTekst(HWND h, const String& tekst) {
        return CzekajAz([&] { return TekstOkna(h) == tekst; }, 10000);
    }
    void CzekajNaKoniecProcesu() { ASSERT_TRUE(Proces->CzekajNaKoniec(20000)); }

    String Bin;
    std::unique_ptr<TProcesOkna> Proces;
    HWND Okno = nullptr;
};

// The restart of the test prefix's Windows, which carries out the moves left for it.
inline void RestartWindows() {
    wchar_t system[MAX_PATH];
    const UINT dl = GetSystemDirectoryW(system, MAX_PATH);
    TWynikProcesu w = UruchomIPrzechwyc(ZW(system, dl) + u"\\wineboot.exe", u"-r");
    ASSERT_EQ(w.kod, 0u) << w.wyjscie;
}
