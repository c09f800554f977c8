/*
 * Works out, once per process, the executable's folder, the product name and the data folder, and
 * reads single keys from the INI file beside the executable. WybierzKatalogDanych chooses the data
 * folder by trying the command-line switch, then the INI file, then the registry, and finally the
 * executable's folder. UstalKatalogDanych then creates that folder. DajKatalogDanych caches either
 * the folder or the error, guarded by a mutex.
 */
#include "JXFunkcje/WartosciStartowe_win.h"

#include <windows.h>

#include <shlobj.h>

#include <mutex>
#include <vector>

#include "JXFunkcje/InfoWersji_win.h"
#include "JXFunkcje/LogBledow_win.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/Przelaczniki_win.h"
#include "JXFunkcje/RegDefaults_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

const Char* const NazwaFirmy = u"JaxtelSoftware";
const Char* const BladTworzeniaKatalogu = u"Błąd tworzenia katalogu danych";

String LokalneDaneAplikacji() {
    wchar_t bufor[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, bufor)))
        return String();
    return ZW(bufor);
}

// jawny marks a folder named by the switch or the INI file, and only for such a folder is a
// failure to create it an error.
struct TWyborKatalogu {
    String sciezka;
    bool jawny;
};

TWyborKatalogu WybierzKatalogDanych() {
    String wartosc;
    if (WartoscPrzelacznika(u"KatalogDanych", false, wartosc)) {
        // A switch given with no value means the per-user local application data folder plus a
        // subfolder named by NazwaFirmy.
        if (Trim(wartosc).empty())
            return {LokalneDaneAplikacji() + u"\\" + NazwaFirmy + u"\\", true};
        return {ZSeparatorem(Trim(wartosc)), true};
    }
    if (CzytajParametrIni(u"KatalogDanych", wartosc))
        return {ZSeparatorem(Trim(wartosc)), true};
    wartosc = CzytajWartoscRejestru(u"Katalog danych",
                                    u"Software\\" + String(NazwaFirmy) + u"\\" + DajNazweProgramu(),
                                    HKEY_CURRENT_USER, true);
    if (Trim(wartosc).empty())
        return {DajKatalogExe(), false};
    return {ZSeparatorem(Trim(wartosc)), false};
}

// The folder, and the line for the error log when the registry's folder had to be given up.
String UstalKatalogDanych(String& doLogu) {
    TWyborKatalogu wybor = WybierzKatalogDanych();
    if (UtworzFolderZRodzicami(wybor.sciezka))
        return wybor.sciezka;
    if (wybor.jawny)
        throw JXException(String(BladTworzeniaKatalogu) + u": " + wybor.sciezka + CR +
                          u"Być może uprawnienia użytkownika systemu Windows są niewystarczające" +
                          u".");
    doLogu = String(BladTworzeniaKatalogu) + u": " + wybor.sciezka + CR +
             u"Zmieniono katalog danych na katalog EXE" + u": " + DajKatalogExe();
    return DajKatalogExe();
}

} // namespace

String DajKatalogExe() {
    static const String katalog = [] {
        String sciezka = SciezkaModulu();
        // Keeps everything up to and including the last backslash or slash, so C:\Prog\a.exe gives
        // C:\Prog\. With no separator, find_last_of returns npos, npos + 1 wraps to 0, and the
        // folder is empty.
        return sciezka.substr(0, sciezka.find_last_of(u"\\/") + 1);
    }();
    return katalog;
}

String DajNazweProgramu() {
    static const String nazwa = DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\ProductName", u"");
    return nazwa;
}

String DajKatalogDanych() {
    // Worked out once, the switch, the INI file and the registry read once: a failure is kept
    // and told again to every later caller, not tried anew.
    static std::mutex zamek;
    static bool ustalony = false;
    static String katalog;
    static String blad;
    // Filled only on the call that works the folder out, so the fallback is logged just once.
    String doLogu;
    String wynik;
    {
        std::lock_guard<std::mutex> blokada(zamek);
        if (!ustalony) {
            try {
                katalog = UstalKatalogDanych(doLogu);
            } catch (const Exception& e) {
                blad = e.Message();
            }
            ustalony = true;
        }
        if (!blad.empty())
            throw JXException(blad);
        // The folder is copied under the lock, and the log line is written after the lock is
        // released. A log writer that asks for the data folder again therefore does not wait on
        // this std::mutex, which is not recursive.
        wynik = katalog;
    }
    // Written once the folder is known: the log lives in it.
    if (!doLogu.empty())
        DopiszDoLogu(doLogu);
    return wynik;
}

String DajPlikLoguBledow() { return DajKatalogDanych() + u"Errors.txt"; }

bool CzytajParametrIni(const String& klucz, String& wartosc) {
    const String plik = DajKatalogExe() + DajNazweProgramu() + u".ini";
    if (GetFileAttributesW(W(plik)) == INVALID_FILE_ATTRIBUTES)
        return false;
    std::vector<wchar_t> bufor(4096);
    DWORD dl = GetPrivateProfileStringW(L"Params", W(klucz), L"", bufor.data(),
                                        static_cast<DWORD>(bufor.size()), W(plik));
    // dl excludes the terminating zero. The value is stored even when it is blank, though false is
    // then returned.
    wartosc = ZW(bufor.data(), dl);
    return !Trim(wartosc).empty();
}
