// Package archives under Wine: RozpakujPak against the raw zlib inflate of the same members in
// memory (a ratio within one run), and the peak working set while a 1 GiB member is unpacked.
#include <windows.h>
// psapi.h needs windows.h first
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "CzytnikPak.h"
#include "KonwersjaTekstu.h"
#include "PisarzPak.h"
#include "Rozpakowanie_win.h"
#include "StrumienPliku_win.h"
#include "WinTekst_win.h"

namespace {

const double MB = 1e6;
const double MiB = 1024.0 * 1024.0;

double Teraz() {
    static LARGE_INTEGER czestotliwosc = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(czestotliwosc.QuadPart);
}

struct TLosowe {
    uint32_t x;
    uint32_t Nastepna() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
};

String FolderTymczasowy() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return ZW(temp) + u"JXBenchPak_" + IntToStr(GetCurrentProcessId()) + u"\\";
}

void UsunDrzewo(const String& folder) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW(W(folder + u"*"), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            String nazwa = ZW(fd.cFileName);
            if (nazwa == u"." || nazwa == u"..")
                continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                UsunDrzewo(folder + nazwa + u"\\");
            else
                DeleteFileW(W(folder + nazwa));
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryW(W(folder));
}

// Binaries: this program's own image, copy after copy, each copy lightly changed so that no two
// members are alike.
std::string Binarny(const std::string& obraz, size_t rozmiar, TLosowe& los) {
    std::string out;
    out.reserve(rozmiar);
    while (out.size() < rozmiar) {
        std::string kopia = obraz;
        for (size_t i = los.Nastepna() % 4096; i < kopia.size(); i += 4096 + los.Nastepna() % 4096)
            kopia[i] = static_cast<char>(los.Nastepna());
        out += kopia;
    }
    out.resize(rozmiar);
    return out;
}

// Text: the mix of prose, records and SQL that a business program's patch carries.
std::string Tekstowy(size_t rozmiar, TLosowe& los) {
    static const char* const slowa[] = {
        "faktura", "kontrahent", "magazyn",  "dokument",  "pozycja", "netto",
        "brutto",  "VAT",        "termin",   "zapłata",   "przelew", "Kowalski",
        "Nowak",   "invoice",    "customer", "warehouse", "order",   "amount",
        "zażółć",  "gęślą",      "jaźń",     "SELECT",    "FROM",    "WHERE",
        "Id",      "Nazwa",      "Data",     "Kwota",     "Opis",    "Status"};
    const size_t ileSlow = sizeof slowa / sizeof slowa[0];
    std::string out;
    out.reserve(rozmiar + 200);
    char liczba[64];
    while (out.size() < rozmiar) {
        switch (los.Nastepna() % 3) {
        case 0:
            for (int i = 0, n = 5 + static_cast<int>(los.Nastepna() % 12); i < n; ++i) {
                out += slowa[los.Nastepna() % ileSlow];
                out += ' ';
            }
            break;
        case 1:
            std::snprintf(liczba, sizeof liczba, "%u;%s;%u.%02u;2024-%02u-%02u;",
                          los.Nastepna() % 100000, slowa[los.Nastepna() % ileSlow],
                          los.Nastepna() % 10000, los.Nastepna() % 100, 1 + los.Nastepna() % 12,
                          1 + los.Nastepna() % 28);
            out += liczba;
            break;
        default:
            out += "INSERT INTO ";
            out += slowa[los.Nastepna() % ileSlow];
            std::snprintf(liczba, sizeof liczba, " VALUES (%u, '%s');", los.Nastepna() % 1000000,
                          slowa[los.Nastepna() % ileSlow]);
            out += liczba;
        }
        out += "\r\n";
    }
    out.resize(rozmiar);
    return out;
}

std::string CzytajCaly(const String& plik) {
    TZrodloPliku zrodlo(plik);
    std::string out(static_cast<size_t>(zrodlo.Rozmiar()), '\0');
    zrodlo.Czytaj(out.data(), out.size());
    return out;
}

void ZapiszCaly(const String& plik, const std::string& dane) {
    TUjsciePliku ujscie(plik);
    ujscie.Zapisz(dane.data(), dane.size());
}

// A member that is generated, not held: the same short record over and over.
class TZrodloPowtarzane : public IZrodloBajtow {
public:
    explicit TZrodloPowtarzane(int64_t rozmiar) : FRozmiar(rozmiar) {}
    int64_t Rozmiar() const override { return FRozmiar; }
    int64_t Pozycja() const override { return FPozycja; }
    void UstawPozycje(int64_t p) override { FPozycja = p; }
    size_t Czytaj(void* bufor, size_t ile) override {
        static const char wzor[] = "0123456789;faktura;kontrahent;magazyn;2024-03-15;\r\n";
        const size_t dl = sizeof wzor - 1;
        size_t n =
            static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(ile), FRozmiar - FPozycja));
        char* out = static_cast<char*>(bufor);
        for (size_t i = 0; i < n; ++i)
            out[i] = wzor[static_cast<size_t>((FPozycja + static_cast<int64_t>(i)) % dl)];
        FPozycja += static_cast<int64_t>(n);
        return n;
    }

private:
    int64_t FRozmiar;
    int64_t FPozycja = 0;
};

PROCESS_MEMORY_COUNTERS Pamiec() {
    PROCESS_MEMORY_COUNTERS p{};
    p.cb = sizeof p;
    GetProcessMemoryInfo(GetCurrentProcess(), &p, sizeof p);
    return p;
}

// Child process: only the unpack of the big member counts towards its peak.
int RozpakujDuzy(const String& archiwum, const String& folder) {
    PROCESS_MEMORY_COUNTERS przed = Pamiec();
    String log;
    double t0 = Teraz();
    bool wynik = RozpakujPak(archiwum, folder, log, true);
    double czas = Teraz() - t0;
    PROCESS_MEMORY_COUNTERS po = Pamiec();
    std::printf(
        "1 GiB member: unpacked %s in %.2f s; peak working set %.1f MiB (goal under 16 MiB), "
        "working set before unpacking %.1f MiB\n",
        wynik ? "soundly" : "WITH ERRORS", czas, static_cast<double>(po.PeakWorkingSetSize) / MiB,
        static_cast<double>(przed.WorkingSetSize) / MiB);
    return wynik ? 0 : 1;
}

bool UruchomPotomka(const String& argumenty) {
    wchar_t sciezka[MAX_PATH];
    GetModuleFileNameW(nullptr, sciezka, MAX_PATH);
    String linia = u"\"" + ZW(sciezka) + u"\" " + argumenty;
    // The child prints its line on our output.
    std::fflush(stdout);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(sciezka, W(linia), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
        return false;
    DWORD kod = 1;
    if (WaitForSingleObject(pi.hProcess, 600000) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &kod);
    else
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return kod == 0;
}

int Pomiar() {
    const String folder = FolderTymczasowy();
    UsunDrzewo(folder);
    CreateDirectoryW(W(folder), nullptr);

    wchar_t sciezka[MAX_PATH];
    GetModuleFileNameW(nullptr, sciezka, MAX_PATH);
    std::string obraz = CzytajCaly(ZW(sciezka));

    // About 60 MB: binaries and texts of 1 to 5 MB, alternately.
    TLosowe los{20240315};
    std::vector<std::string> dane;
    std::vector<String> nazwy;
    size_t razem = 0;
    for (int k = 0; razem < 60000000; ++k) {
        size_t rozmiar = 1000000 + los.Nastepna() % 4000000;
        rozmiar = std::min(rozmiar, 60000000 - razem);
        bool binarny = k % 2 == 0;
        dane.push_back(binarny ? Binarny(obraz, rozmiar, los) : Tekstowy(rozmiar, los));
        nazwy.push_back((binarny ? u"Modul" : u"Dane") + IntToStr(k) +
                        (binarny ? u".dll" : u".txt"));
        razem += rozmiar;
    }
    std::vector<TZrodloPamieci> zrodla;
    zrodla.reserve(dane.size());
    std::vector<TCzlonDoZapisu> czlony;
    for (size_t k = 0; k < dane.size(); ++k) {
        zrodla.emplace_back(dane[k]);
        czlony.push_back({TekstNaUTF8(nazwy[k]), 0x58AF5000, &zrodla.back()});
    }
    TUjsciePamieci pak;
    ZapiszPak(pak, TFormatPak::fpBiezacy, czlony, Z_BEST_COMPRESSION);
    const String archiwum = folder + u"BENCH.PAK";
    ZapiszCaly(archiwum, pak.Dane());

    TZrodloPamieci zrodloPak(pak.Dane());
    TSpisPak spis = CzytajSpisPak(zrodloPak);
    std::vector<std::string_view> strumienie;
    int64_t p = spis.PoczatekDanych;
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        strumienie.push_back(
            std::string_view(pak.Dane())
                .substr(static_cast<size_t>(p), static_cast<size_t>(spis.Czlon(k).RozmiarSpak)));
        p += spis.Czlon(k).RozmiarSpak;
    }
    std::printf(
        "Members: %zu (binaries and texts), %.1f MB unpacked, %.1f MB packed (zlib level 9)\n",
        dane.size(), static_cast<double>(razem) / MB, static_cast<double>(pak.Dane().size()) / MB);

    const int powtorzenia = 5;
    std::vector<unsigned char> wyjscie(5000000);
    double najlepszyRaw = 1e9;
    for (int r = 0; r < powtorzenia; ++r) {
        double t0 = Teraz();
        for (size_t k = 0; k < strumienie.size(); ++k) {
            uLongf dl = static_cast<uLongf>(wyjscie.size());
            if (uncompress(wyjscie.data(), &dl,
                           reinterpret_cast<const Bytef*>(strumienie[k].data()),
                           static_cast<uLong>(strumienie[k].size())) != Z_OK ||
                dl != dane[k].size()) {
                std::printf("raw inflate failed at member %zu\n", k);
                return 1;
            }
        }
        najlepszyRaw = std::min(najlepszyRaw, Teraz() - t0);
    }

    double najlepszyPak = 1e9;
    for (int r = 0; r < powtorzenia; ++r) {
        String cel = folder + u"cel" + IntToStr(r) + u"\\";
        String log;
        double t0 = Teraz();
        bool wynik = RozpakujPak(archiwum, cel, log, true);
        double czas = Teraz() - t0;
        if (!wynik) {
            std::printf("RozpakujPak failed:\n%s\n", TekstNaUTF8(log).c_str());
            return 1;
        }
        najlepszyPak = std::min(najlepszyPak, czas);
        UsunDrzewo(cel);
    }
    double raw = static_cast<double>(razem) / MB / najlepszyRaw;
    double rozpakowanie = static_cast<double>(razem) / MB / najlepszyPak;
    std::printf("Raw inflate in memory:          %7.1f MB/s (best of %d)\n", raw, powtorzenia);
    std::printf("RozpakujPak into empty folder:  %7.1f MB/s (best of %d)\n", rozpakowanie,
                powtorzenia);
    std::printf("Unpack / raw inflate:           %7.2f (goal 0.8 or more)\n", rozpakowanie / raw);
    std::fflush(stdout);

    // The big member: generated and deflated in pieces, never held whole.
    const String duzy = folder + u"DUZY.PAK";
    {
        TZrodloPowtarzane gigabajt(int64_t{1} << 30);
        TUjsciePliku ujscie(duzy);
        ZapiszPak(ujscie, TFormatPak::fpBiezacy, {{"Duzy.dat", 0x58AF5000, &gigabajt}},
                  Z_BEST_SPEED);
    }
    bool dobrze = UruchomPotomka(u"--duzy \"" + duzy + u"\" \"" + folder + u"duzy\\\\\"");
    UsunDrzewo(folder);
    return dobrze ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 4 && ZW(argv[1]) == u"--duzy")
        return RozpakujDuzy(ZW(argv[2]), ZW(argv[3]));
    return Pomiar();
}
