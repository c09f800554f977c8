// The payload split under Wine: an installer carrying a ~100 MB file (made by the patch builder
// into the build tree at run time) splits it out, against CopyFileW of the same bytes; the ratio
// of throughputs is the measure. The split runs in the installer's own process: this program
// is its own stub and, when it carries a payload, splits it and reports.
#include <windows.h>
// psapi.h needs windows.h first
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "InstallPoprawki/Podzial/OperacjePakRozpak_win.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// Payload size in bytes for the main measurement. 100,000,000 is decimal MB, which is why wmain
// divides by 1e6 to get MB/s. It is a uint32_t because ZapiszWzor counts the bytes it writes in
// uint32_t.
const uint32_t WielkoscDanych = 100 * 1000 * 1000;
// Each of the split and the copy runs this many times, alternating, and only the fastest time of
// each is kept.
const int Powtorzenia = 5;

// Divides the performance counter by its frequency, giving seconds from an arbitrary origin. Only
// differences of two calls mean anything.
double Sekundy() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Binary mebibytes, unlike the decimal MB used for throughput: 104,857,600 bytes gives 100.0.
double MiB(SIZE_T bajty) {
    return static_cast<double>(bajty) / (1024.0 * 1024.0);
}

// Full path of the running executable, taking the length GetModuleFileNameW reports. A path of
// MAX_PATH characters or more comes back truncated.
String SciezkaWlasna() {
    wchar_t bufor[MAX_PATH];
    DWORD dl = GetModuleFileNameW(nullptr, bufor, MAX_PATH);
    return ZW(bufor, dl);
}

// The installer's side: split into the folder and print the time and the peak memory.
int Rozdziel(const String& folder) {
    String program, wersja, bledy;
    // Working set before the split, so the report can separate what loading the image and its
    // resources already cost from what the split adds.
    PROCESS_MEMORY_COUNTERS przed = {};
    przed.cb = sizeof(przed);
    GetProcessMemoryInfo(GetCurrentProcess(), &przed, sizeof(przed));
    const double start = Sekundy();
    bool ok = false;
    try {
        // An Exception is turned into the error text, so the report line is still printed and the
        // exit code becomes 1.
        ok = RozdzielPoprawke(folder, program, wersja, true, bledy);
    } catch (const Exception& e) {
        bledy = e.Message();
    }
    const double czas = Sekundy() - start;
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    // One line of five space-separated fields: status, seconds, peak working set, peak pagefile
    // use and working set before. Zmierz parses them in this order. On failure the status is the
    // error text, whose first word is not "ok", so Zmierz rejects the run.
    std::printf("%s %.6f %.1f %.1f %.1f\n", ok ? "ok" : TekstNaUTF8(bledy).c_str(), czas,
                MiB(pmc.PeakWorkingSetSize), MiB(pmc.PeakPagefileUsage), MiB(przed.WorkingSetSize));
    // 0 means split, 1 means failed. wmain returns 2 when no folder argument is given.
    return ok ? 0 : 1;
}

// Writes exactly wielkosc bytes of xorshift32 output in 1 MiB chunks. The state carries across
// chunks, so chunks differ, and the fixed seed makes every call produce the same file.
bool ZapiszWzor(const String& plik, uint32_t wielkosc) {
    HANDLE h = CreateFileW(W(plik), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    std::string kawalek(1 << 20, '\0');
    // The seed must be non-zero: a xorshift state of 0 stays 0 for ever.
    uint32_t x = 2463534242u;
    bool ok = true;
    for (uint32_t zapisano = 0; ok && zapisano < wielkosc;) {
        for (char& c : kawalek) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = static_cast<char>(x);
        }
        // The last chunk is cut short. For 100,000,000 bytes that is 95 full chunks of 1,048,576
        // (99,614,720) and then 385,280. For 1,000,000 bytes it is a single write of 1,000,000.
        const DWORD ile =
            std::min<uint32_t>(static_cast<uint32_t>(kawalek.size()), wielkosc - zapisano);
        DWORD n = 0;
        // A short write counts as failure and ends the loop on its next test.
        ok = WriteFile(h, kawalek.data(), ile, &n, nullptr) && n == ile;
        zapisano += ile;
    }
    CloseHandle(h);
    return ok;
}

// Replaces any existing file with the string in one WriteFile. Returns false if the open fails or
// fewer bytes were written.
bool ZapiszTekst(const String& plik, const std::string& tekst) {
    HANDLE h = CreateFileW(W(plik), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD n = 0;
    const bool ok = WriteFile(h, tekst.data(), static_cast<DWORD>(tekst.size()), &n, nullptr) &&
                    n == tekst.size();
    CloseHandle(h);
    return ok;
}

// Runs a program to its end; its first output line comes back in wyjscie.
bool Uruchom(const String& linia, std::string& wyjscie) {
    // Inheritable handles, so the child can receive the write end as its stdout and stderr.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
    HANDLE czytaj, pisz;
    if (!CreatePipe(&czytaj, &pisz, &sa, 0))
        return false;
    // The read end is kept out of the child, so that only this process holds it.
    SetHandleInformation(czytaj, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = pisz;
    si.hStdError = pisz;
    PROCESS_INFORMATION pi;
    // CreateProcessW may write into its command line buffer, so it gets a copy rather than linia
    // itself.
    String kopia = linia;
    const BOOL ok =
        CreateProcessW(nullptr, W(kopia), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    // The parent's copy of the write end must be closed before reading. While it stays open,
    // ReadFile never sees the pipe end and the loop below would block after the child exits.
    CloseHandle(pisz);
    if (ok) {
        char bufor[4096];
        DWORD n;
        // Drains all output, not only the first line, until the child's end closes, appending to
        // wyjscie, which is not cleared first.
        while (ReadFile(czytaj, bufor, sizeof bufor, &n, nullptr) && n > 0)
            wyjscie.append(bufor, n);
        // The wait comes after draining, so a child blocked on a full pipe buffer is never waited
        // on.
        WaitForSingleObject(pi.hProcess, INFINITE);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    CloseHandle(czytaj);
    // Reports only whether the process started, not its exit code. Callers judge success from the
    // output or from the files it leaves.
    return ok;
}

// Times start at 1e9 so the first std::min replaces them. Memory figures start at 0 for std::max.
struct TPomiar {
    double procesu = 1e9, podzialu = 1e9, kopii = 1e9;
    double szczytRoboczy = 0, szczytPrywatny = 0, przedPodzialem = 0;
};

// Builds an installer of this program carrying the file, then splits it and copies the file
// the same number of times, alternating; the best of each counts.
bool Zmierz(const String& robocze, uint32_t wielkosc, TPomiar& pomiar) {
    String bin = SciezkaWlasna();
    // The builder is looked for beside this executable. If the path has no backslash, npos + 1
    // wraps to 0 and the bare name is used.
    const String builder = bin.substr(0, bin.find_last_of(u'\\') + 1) + u"JXBudujPoprawke.exe";
    const String zrodlo = robocze + u"zrodlo\\";
    UtworzFolderZRodzicami(zrodlo);
    // Clears leftovers from a previous run before the new files are written.
    UsunPlikiWgMaski(zrodlo, u"*.*", false);
    // A plain file the size of a big package: the builder's check tests whatever is a package.
    const String plik = zrodlo + u"VELMORA.BIN";
    if (!ZapiszTekst(zrodlo + u"konfig.cfg", "TVELMORA.BIN=BENCH!Katalog programu\r\n") ||
        !ZapiszWzor(plik, wielkosc))
        return false;
    const String setup = robocze + u"setup_bench.exe";
    std::string wyjscie;
    // --stub names this very executable, so the produced setup is this program with a payload and,
    // when run, takes the Rozdziel path in wmain.
    if (!Uruchom(u"\"" + builder + u"\" --program BENCH --version 1.0 --stub \"" + bin +
                     u"\" --out \"" + setup + u"\" \"" + robocze + u"zrodlo\"",
                 wyjscie) ||
        GetFileAttributesW(W(setup)) == INVALID_FILE_ATTRIBUTES) {
        std::printf("the builder failed: %s\n", wyjscie.c_str());
        return false;
    }
    const String cel = robocze + u"cel\\";
    const String kopia = robocze + u"kopia.pak";
    for (int i = 0; i < Powtorzenia; ++i) {
        // Like the copy, the split writes into a place with nothing to delete first.
        if (CzyFolderIstnieje(cel))
            UsunPlikiWgMaski(cel, u"*.*", false);
        std::string raport;
        const double start = Sekundy();
        // cel already ends in a backslash; one more is added before the closing quote. Under the
        // usual argv rules, two backslashes before a quote become one backslash and the quote
        // closes the argument. A single backslash would escape the quote instead.
        Uruchom(u"\"" + setup + u"\" \"" + cel + u"\\\"", raport);
        // Whole process time: start, image load, split and exit. It is kept apart from the
        // in-process split time in the report.
        const double proces = Sekundy() - start;
        char stan[512] = {};
        double podzial = 0, roboczy = 0, prywatny = 0, przed = 0;
        // %511s bounds the status word to stan. Fewer than five fields, or a first word other than
        // "ok", fails the whole measurement.
        if (std::sscanf(raport.c_str(), "%511s %lf %lf %lf %lf", stan, &podzial, &roboczy,
                        &prywatny, &przed) != 5 ||
            std::string(stan) != "ok") {
            std::printf("the split failed: %s\n", raport.c_str());
            return false;
        }
        // Times keep the fastest run. Memory keeps the largest across runs.
        pomiar.procesu = std::min(pomiar.procesu, proces);
        pomiar.podzialu = std::min(pomiar.podzialu, podzial);
        pomiar.szczytRoboczy = std::max(pomiar.szczytRoboczy, roboczy);
        pomiar.szczytPrywatny = std::max(pomiar.szczytPrywatny, prywatny);
        pomiar.przedPodzialem = std::max(pomiar.przedPodzialem, przed);

        // The old copy is removed so CopyFileW creates a new file each time, matching the split
        // into emptied folders.
        DeleteFileW(W(kopia));
        const double startKopii = Sekundy();
        if (!CopyFileW(W(plik), W(kopia), FALSE))
            return false;
        pomiar.kopii = std::min(pomiar.kopii, Sekundy() - startKopii);
    }
    // Cleanup runs only after full success; the early returns above leave work files, which the
    // next run clears first.
    if (CzyFolderIstnieje(cel))
        UsunPlikiWgMaski(cel, u"*.*", false);
    RemoveDirectoryW(W(cel));
    UsunPlikiWgMaski(zrodlo, u"*.*", false);
    RemoveDirectoryW(W(zrodlo));
    DeleteFileW(W(kopia));
    DeleteFileW(W(setup));
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Suppresses system error dialogs, so an unattended run is not stopped waiting on one.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    const uint8_t* adres;
    uint32_t wielkosc;
    // A JXVER resource marks a built installer carrying a payload. That is what sends this run to
    // Rozdziel instead of the measurement.
    CzytajZasob(u"JXVER", adres, wielkosc);
    if (adres)
        return argc > 1 ? Rozdziel(ZW(argv[1])) : 2;

    // The build tree's own folder for the work files.
    String bin = SciezkaWlasna();
    // Strips the executable name, then its folder. For example C:\b\bin\x.exe becomes C:\b\bin and
    // then C:\b\bench_podzial\.
    bin = bin.substr(0, bin.find_last_of(u'\\'));
    const String robocze = bin.substr(0, bin.find_last_of(u'\\') + 1) + u"bench_podzial\\";

    TPomiar maly, duzy;
    // The 1 MB run gives the fixed per-process cost shown in the report. If it fails, the 100 MB
    // run is skipped.
    if (!Zmierz(robocze, 1000 * 1000, maly) || !Zmierz(robocze, WielkoscDanych, duzy))
        return 1;
    // Succeeds only if the folder is empty, which Zmierz ensures by removing its subfolders.
    RemoveDirectoryW(W(robocze));
    // Throughput is mb divided by the best seconds. With a copy of 0.5 s and a split of 0.625 s
    // this gives 200 and 160 MB/s, a ratio of 0.80.
    const double mb = WielkoscDanych / 1e6;
    std::printf("payload split of %.0f MB, best of %d runs, against CopyFileW of the same file\n",
                mb, Powtorzenia);
    std::printf("  CopyFileW                      %8.1f MB/s\n", mb / duzy.kopii);
    std::printf("  split (RozdzielPoprawke)       %8.1f MB/s   ratio %.2f   (goal: 0.70 or more)\n",
                mb / duzy.podzialu, duzy.kopii / duzy.podzialu);
    std::printf("  whole installer process        %8.1f MB/s   ratio %.2f   (with a 1 MB payload "
                "it takes %.0f ms:\n"
                "                                 starting a process and loading its image)\n",
                mb / duzy.procesu, duzy.kopii / duzy.procesu, maly.procesu * 1000);
    std::printf("  working set as the split began %8.1f MiB (payload of 1 MB: %.1f MiB)\n",
                duzy.przedPodzialem, maly.przedPodzialem);
    std::printf("  peak working set               %8.1f MiB (payload of 1 MB: %.1f MiB)\n",
                duzy.szczytRoboczy, maly.szczytRoboczy);
    std::printf("  peak private bytes             %8.1f MiB (payload of 1 MB: %.1f MiB)\n",
                duzy.szczytPrywatny, maly.szczytPrywatny);
    return 0;
}
