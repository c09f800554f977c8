/*
 * Finds which other processes hold a file open and describes each one. ProcesyTrzymajacePlik asks
 * the Restart Manager first, and searches the system's handles only when that gives no ids. It
 * then sorts the ids, drops repeats and this process, and passes each id to OpiszProces.
 * OpiszProces opens the process with limited query rights and fills in the program's file name and
 * the account name from its token. A step that fails leaves its field empty rather than raising.
 */
#include "JXFunkcje/ProcesyTrzymajacePlik_win.h"

#include <algorithm>

#include "JXFunkcje/UchwytJadra_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

String ProgramProcesu(HANDLE p_Proces) {
    wchar_t sciezka[MAX_PATH * 2];
    DWORD dl = MAX_PATH * 2;
    if (!QueryFullProcessImageNameW(p_Proces, 0, sciezka, &dl))
        return String();
    return NazwaPlikuZeSciezki(ZW(sciezka, dl));
}

String UzytkownikProcesu(HANDLE p_Proces) {
    HANDLE h = nullptr;
    if (!OpenProcessToken(p_Proces, TOKEN_QUERY, &h))
        return String();
    TUchwytJadra token(h, u"tokenu");
    DWORD dl = 0;
    // This first call, with no buffer, only reports the size the TokenUser record needs, so its
    // failure is expected; a size of 0 means the token cannot be read.
    GetTokenInformation(h, TokenUser, nullptr, 0, &dl);
    if (dl == 0)
        return String();
    std::vector<unsigned char> dane(dl);
    if (!GetTokenInformation(h, TokenUser, dane.data(), dl, &dl))
        return String();
    const PSID sid = reinterpret_cast<TOKEN_USER*>(dane.data())->User.Sid;
    wchar_t nazwa[256], domena[256];
    DWORD dlNazwy = 256, dlDomeny = 256;
    SID_NAME_USE rodzaj;
    if (!LookupAccountSidW(nullptr, sid, nazwa, &dlNazwy, domena, &dlDomeny, &rodzaj))
        return String();
    return ZW(nazwa, dlNazwy);
}

TProcesTrzymajacy OpiszProces(DWORD p_Pid) {
    TProcesTrzymajacy p;
    p.Pid = p_Pid;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, p_Pid);
    if (!h)
        return p;
    TUchwytJadra proces(h, u"procesu");
    p.Program = ProgramProcesu(h);
    p.Uzytkownik = UzytkownikProcesu(h);
    return p;
}

} // namespace

bool CzyBladZajetegoPliku(DWORD p_Kod) {
    // A file open without sharing gives a sharing violation; some systems and file systems
    // answer access denied instead, which only the search itself can tell from a true refusal.
    return p_Kod == ERROR_SHARING_VIOLATION || p_Kod == ERROR_LOCK_VIOLATION ||
           p_Kod == ERROR_ACCESS_DENIED;
}

std::vector<TProcesTrzymajacy> ProcesyTrzymajacePlik(const String& p_Plik) {
    std::vector<DWORD> pidy = PidyZMenedzeraRestartu(p_Plik);
    if (pidy.empty())
        pidy = PidyZUchwytowSystemu(p_Plik);
    std::sort(pidy.begin(), pidy.end());
    pidy.erase(std::unique(pidy.begin(), pidy.end()), pidy.end());
    std::vector<TProcesTrzymajacy> wynik;
    for (DWORD pid : pidy)
        if (pid != GetCurrentProcessId())
            wynik.push_back(OpiszProces(pid));
    return wynik;
}
