#pragma once
// Running the programs that the Windows tests start: found beside the test program, their
// output (UTF-8) captured, the wait bounded.
#include <windows.h>

#include <string>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/UchwytTokenu_win.h"
#include "JXFunkcje/WinTekst_win.h"

struct TWynikProcesu {
    DWORD kod = 0xFFFFFFFF;
    std::string wyjscie; // standard output and error together
};

// The folder of the running test program, with a trailing separator.
inline String FolderProgramowTestow() {
    wchar_t bufor[MAX_PATH];
    DWORD dl = GetModuleFileNameW(nullptr, bufor, MAX_PATH);
    String sciezka = ZW(bufor, dl);
    return sciezka.substr(0, sciezka.find_last_of(u'\\') + 1);
}

// A command-line argument in double quotes; backslashes before the closing quote are doubled
// so the quote stays a quote.
inline String Cudzyslow(const String& arg) {
    String wynik = u"\"" + arg;
    for (size_t i = arg.size(); i > 0 && arg[i - 1] == u'\\'; --i)
        wynik.push_back(u'\\');
    return wynik + u"\"";
}

// With a token, the program runs with it (CreateProcessAsUserW). With wejscie the program reads
// these bytes (a few kilobytes at most: they are written whole before its output is read) as its
// standard input, then its end.
inline TWynikProcesu UruchomIPrzechwyc(const String& program, const String& argumenty,
                                       DWORD limitMs = 120000, HANDLE token = nullptr,
                                       const std::string* wejscie = nullptr) {
    TWynikProcesu wynik;
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
    HANDLE czytaj = nullptr, pisz = nullptr;
    if (!CreatePipe(&czytaj, &pisz, &sa, 0))
        return wynik;
    SetHandleInformation(czytaj, HANDLE_FLAG_INHERIT, 0);
    HANDLE wejscieProgramu = nullptr, doProgramu = nullptr;
    if (wejscie) {
        if (!CreatePipe(&wejscieProgramu, &doProgramu, &sa,
                        static_cast<DWORD>(wejscie->size() + 4096)))
            return wynik;
        SetHandleInformation(doProgramu, HANDLE_FLAG_INHERIT, 0);
    }
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = wejscie ? wejscieProgramu : GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = pisz;
    si.hStdError = pisz;
    PROCESS_INFORMATION pi = {};
    String linia = Cudzyslow(program) + u" " + argumenty;
    const BOOL ok = token ? CreateProcessAsUserW(token, W(program), W(linia), nullptr, nullptr, TRUE, 0,
                                                 nullptr, nullptr, &si, &pi)
                          : CreateProcessW(W(program), W(linia), nullptr, nullptr, TRUE, 0, nullptr,
                                           nullptr, &si, &pi);
    CloseHandle(pisz);
    if (wejscie) {
        CloseHandle(wejscieProgramu);
        DWORD zapisano = 0;
        if (ok)
            WriteFile(doProgramu, wejscie->data(), static_cast<DWORD>(wejscie->size()), &zapisano,
                      nullptr);
        CloseHandle(doProgramu);
    }
    if (!ok) {
        CloseHandle(czytaj);
        wynik.wyjscie = "<cannot start " + TekstNaUTF8(program) + ">";
        return wynik;
    }
    CloseHandle(pi.hThread);
    const ULONGLONG koniec = GetTickCount64() + limitMs;
    char bufor[4096];
    bool zakonczony = false;
    for (;;) {
        DWORD dostepne = 0;
        if (!PeekNamedPipe(czytaj, nullptr, 0, nullptr, &dostepne, nullptr))
            break; // every writer has closed the pipe
        if (dostepne > 0) {
            DWORD n = 0;
            if (!ReadFile(czytaj, bufor, sizeof bufor, &n, nullptr))
                break;
            wynik.wyjscie.append(bufor, n);
            continue;
        }
        // Once the program has ended and its output is read, a process it started that holds
        // the pipe (the desktop process Wine starts on first need) must not keep us waiting.
        if (zakonczony)
            break;
        if (GetTickCount64() > koniec) {
            TerminateProcess(pi.hProcess, 0xDEAD);
            wynik.wyjscie += "<time-out>";
            break;
        }
        zakonczony = WaitForSingleObject(pi.hProcess, 10) == WAIT_OBJECT_0;
    }
    WaitForSingleObject(pi.hProcess, 10000);
    GetExitCodeProcess(pi.hProcess, &wynik.kod);
    CloseHandle(pi.hProcess);
    CloseHandle(czytaj);
    return wynik;
}

// The text after "KLUCZ: " up to the line feed, as printed by the helper programs.
inline String PoleWyjscia(const std::string& wyjscie, const std::string& klucz) {
    const std::string znacznik = klucz + ": ";
    size_t p = wyjscie.find(znacznik);
    if (p == std::string::npos)
        return u"<no " + UTF8NaTekst(klucz) + u">";
    p += znacznik.size();
    size_t k = wyjscie.find('\n', p);
    return UTF8NaTekst(wyjscie.substr(p, k == std::string::npos ? std::string::npos : k - p));
}

// A primary token of this user without an administrator's full rights: the limited token linked
// to this process's elevated one (Wine runs every program elevated), or this process's own when
// it is not elevated. Not open when the system gives neither.
inline TUchwytTokenu TokenBezPodniesienia() {
    TUchwytTokenu wlasny = TUchwytTokenu::Procesu(TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY);
    HANDLE zrodlo = wlasny.Uchwyt();
    TUchwytTokenu polaczony;
    if (wlasny.CzyPodniesiony()) {
        TOKEN_LINKED_TOKEN l = {};
        DWORD dl = 0;
        if (!GetTokenInformation(zrodlo, TokenLinkedToken, &l, sizeof l, &dl))
            return TUchwytTokenu();
        polaczony = TUchwytTokenu(l.LinkedToken);
        zrodlo = polaczony.Uchwyt();
    }
    HANDLE glowny = nullptr;
    if (!DuplicateTokenEx(zrodlo, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation, TokenPrimary, &glowny))
        return TUchwytTokenu();
    return TUchwytTokenu(glowny);
}
