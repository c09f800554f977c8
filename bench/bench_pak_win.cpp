// Package archives under Wine: RozpakujPak against the raw zlib inflate of the same members in
// memory (a ratio within one run), and the peak working set while a 1 GiB member is unpacked,
// alone and between large random members and many small ones.
#include <windows.h>
// psapi.h needs windows.h first
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/InflacjaCala.h"
#include "ArchiwumPak/PisarzPak.h"
#include "ArchiwumPak/Rozpakowanie_win.h"
#include "ArchiwumPak/StrumienPliku_win.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/WinTekst_win.h"

#include "PomiarPak_win.h"

using namespace pomiary;

namespace {

// A member that is generated, not held: the same short record over and over.
class TZrodloPowtarzane : public IZrodloBajtow {
public:
    // A source of a given length whose bytes are worked out from their position, so a member of
    // any size can be read without ever being stored.
    explicit TZrodloPowtarzane(int64_t rozmiar) : FRozmiar(rozmiar) {}
    int64_t Rozmiar() const override { return FRozmiar; }
    int64_t Pozycja() const override { return FPozycja; }
    void UstawPozycje(int64_t p) override { FPozycja = p; }
    size_t Czytaj(void* bufor, size_t ile) override {
        static const char wzor[] = "0123456789;faktura;kontrahent;magazyn;2024-03-15;\r\n";
        const size_t dl = sizeof wzor - 1;
        // Returns whichever is smaller, ile or the bytes left; at the end it returns 0.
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
    // Zeroed and given cb, as GetProcessMemoryInfo requires; on a failed call the fields stay
    // zero.
    PROCESS_MEMORY_COUNTERS p{};
    p.cb = sizeof p;
    GetProcessMemoryInfo(GetCurrentProcess(), &p, sizeof p);
    return p;
}

// Child process: only the unpack of the archive counts towards its peak.
int RozpakujDuzy(const String& opis, const String& archiwum, const String& folder) {
    // The peak working set is a whole-process figure, so this runs in a fresh child that does
    // nothing else. The figure taken before shows what the process already held.
    PROCESS_MEMORY_COUNTERS przed = Pamiec();
    String log;
    double t0 = Teraz();
    bool wynik = RozpakujPak(archiwum, folder, log, true);
    double czas = Teraz() - t0;
    PROCESS_MEMORY_COUNTERS po = Pamiec();
    std::printf("%s: unpacked %s in %.2f s; peak working set %.1f MiB (goal under 16 MiB), "
                "working set before unpacking %.1f MiB\n",
                TekstNaUTF8(opis).c_str(), wynik ? "soundly" : "WITH ERRORS", czas,
                static_cast<double>(po.PeakWorkingSetSize) / MiB,
                static_cast<double>(przed.WorkingSetSize) / MiB);
    // This becomes the child's exit code, which UruchomPotomka checks.
    return wynik ? 0 : 1;
}

// Bytes that do not compress: what large random members are made of.
std::string Losowe(size_t ile, uint32_t ziarno) {
    std::mt19937 los(ziarno);
    std::string dane(ile, '\0');
    // Four bytes are written at a time, so when ile is not a multiple of 4 the last 1 to 3 bytes
    // stay zero: ile 10 leaves bytes 8 and 9 at zero.
    for (size_t i = 0; i + 4 <= ile; i += 4) {
        const uint32_t w = los();
        std::memcpy(&dane[i], &w, 4);
    }
    return dane;
}

// The 1 GiB member between random members of 4 to 8 MiB (inflated whole as far as the memory
// budget lets them) and many small ones, text and random.
void ZapiszMieszane(const String& plik) {
    std::vector<std::string> dane;
    std::vector<std::string> nazwy;
    std::mt19937 los(5);
    for (int i = 0; i < 6; ++i) {
        // The sizes range from 4 MiB to just under 8 MiB.
        dane.push_back(Losowe((4u << 20) + los() % (4u << 20), static_cast<uint32_t>(i)));
        nazwy.push_back("Losowy" + std::to_string(i) + ".bin");
    }
    for (int i = 0; i < 1500; ++i) {
        // Small members are 100 to 60,099 bytes. Two in three are r repeated letters followed by
        // r/4 random bytes; every third is r random bytes. Every fifth is named .dll.
        const size_t r = 100 + los() % 60000;
        dane.push_back(i % 3 ? std::string(r, static_cast<char>('a' + i % 26)) + Losowe(r / 4, i)
                             : Losowe(r, static_cast<uint32_t>(i)));
        nazwy.push_back("Maly" + std::to_string(i) + (i % 5 ? ".txt" : ".dll"));
    }
    std::vector<TZrodloPamieci> zrodla;
    zrodla.reserve(dane.size());
    for (const std::string& d : dane)
        zrodla.emplace_back(d);
    TZrodloPowtarzane gigabajt(int64_t{1} << 30);
    std::vector<TCzlonDoZapisu> czlony;
    for (size_t k = 0; k < dane.size(); ++k) {
        // The 1 GiB member goes before the fourth random member, so the order is three random
        // members, Duzy.dat, three random members, then the small ones.
        if (k == 3)
            czlony.push_back({"Duzy.dat", 0x58AF5000, &gigabajt});
        czlony.push_back({nazwy[k], 0x58AF5000, &zrodla[k]});
    }
    TUjsciePliku ujscie(plik);
    // zlib's fastest level is used.
    ZapiszPak(ujscie, TFormatPak::fpBiezacy, czlony, Z_BEST_SPEED);
}

bool UruchomPotomka(const String& argumenty) {
    wchar_t sciezka[MAX_PATH];
    GetModuleFileNameW(nullptr, sciezka, MAX_PATH);
    // The child is this same executable, started with the given arguments.
    String linia = u"\"" + ZW(sciezka) + u"\" " + argumenty;
    // The child prints its line on our output.
    std::fflush(stdout);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    // With handle inheritance on, the child writes to our console and pipes. The flush before this
    // makes our buffered text come out ahead of the child's.
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(sciezka, W(linia), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
        return false;
    DWORD kod = 1;
    // The wait is at most 600,000 ms. On a timeout the child is killed and kod stays 1, so the
    // call reports failure.
    if (WaitForSingleObject(pi.hProcess, 600000) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &kod);
    else
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return kod == 0;
}

int Pomiar() {
    const String folder = FolderTymczasowy(u"JXBenchPak_");
    // Leftovers from an earlier run are removed before the folder is made again.
    UsunDrzewo(folder);
    CreateDirectoryW(W(folder), nullptr);

    TCzlonyPomiaru c = ZrobCzlonyPomiaru();
    std::vector<std::string>& dane = c.dane;
    std::vector<String>& nazwy = c.nazwy;
    const size_t razem = c.razem;
    std::vector<TZrodloPamieci> zrodla;
    // The reserve is needed because czlony keeps &zrodla.back(); a reallocation would leave those
    // pointers dangling.
    zrodla.reserve(dane.size());
    std::vector<TCzlonDoZapisu> czlony;
    for (size_t k = 0; k < dane.size(); ++k) {
        zrodla.emplace_back(dane[k]);
        // Names are passed to the writer as UTF-8.
        czlony.push_back({TekstNaUTF8(nazwy[k]), 0x58AF5000, &zrodla.back()});
    }
    TUjsciePamieci pak;
    ZapiszPak(pak, TFormatPak::fpBiezacy, czlony, Z_BEST_COMPRESSION);
    const String archiwum = folder + u"BENCH.PAK";
    ZapiszCaly(archiwum, pak.Dane());

    std::vector<std::string_view> strumienie = StrumienieCzlonow(pak.Dane());
    std::printf(
        "Members: %zu (binaries and texts), %.1f MB unpacked, %.1f MB packed (zlib level 9)\n",
        dane.size(), static_cast<double>(razem) / MB, static_cast<double>(pak.Dane().size()) / MB);

    const int powtorzenia = 5;
    std::vector<size_t> rozmiary;
    for (const std::string& d : dane)
        rozmiary.push_back(d.size());
    const double najlepszyRaw = NajlepszyRawInflate(strumienie, rozmiary, powtorzenia);
    if (najlepszyRaw < 0)
        return 1;

    double najlepszyPak = 1e9;
    for (int r = 0; r < powtorzenia; ++r) {
        // Each repetition unpacks into its own new folder, cel0 to cel4, and deletes it
        // afterwards, so every run writes into an empty folder.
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
    // Both rates are worked out from the unpacked total. For example, a raw rate of 300 MB/s and
    // an unpack rate of 270 MB/s print 0.90.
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
    // The folder argument ends in two backslashes and a quote. By the command-line rules this
    // passes one backslash and closes the quote, while a single backslash would escape the quote
    // instead.
    bool dobrze =
        UruchomPotomka(u"--duzy \"1 GiB member\" \"" + duzy + u"\" \"" + folder + u"duzy\\\\\"");
    // Each big archive and its output are deleted before the next is written.
    DeleteFileW(W(duzy));
    UsunDrzewo(folder + u"duzy\\");
    const String mieszany = folder + u"MIESZANY.PAK";
    ZapiszMieszane(mieszany);
    // The call comes before && so the second child runs even if the first failed, while an earlier
    // failure still makes dobrze false.
    dobrze = UruchomPotomka(u"--duzy \"1 GiB member among random and small ones\" \"" + mieszany +
                            u"\" \"" + folder + u"mieszany\\\\\"") &&
             dobrze;
    UsunDrzewo(folder);
    return dobrze ? 0 : 1;
}

// The raw inflate of a given archive's members in memory, on one core: the floor that the
// side-by-side comparison with other unpackers quotes. Prints the mean of the runs in ms.
int InflacjaArchiwum(const String& archiwum) {
    const std::string pak = CzytajCaly(archiwum);
    TZrodloPamieci zrodlo(pak);
    const TSpisPak spis = CzytajSpisPak(zrodlo);
    // A damaged directory stops the run before any inflate.
    if (spis.Blad != TBladPak::bpBrak) {
        std::printf("damaged archive\n");
        return 1;
    }
    std::vector<size_t> rozmiary;
    for (int k = 0; k < spis.IleCzlonow(); ++k)
        rozmiary.push_back(static_cast<size_t>(spis.Czlon(k).RozmiarPliku));
    const std::vector<std::string_view> strumienie = StrumienieCzlonow(pak);
    const int powtorzenia = 10;
    // Two passes are run and thrown away before timing starts.
    NajlepszyRawInflate(strumienie, rozmiary, 2); // warm-up
    double razem = 0;
    for (int r = 0; r < powtorzenia; ++r) {
        // Each pass is a single run; the ten are summed and averaged, not reduced to the best one.
        const double czas = NajlepszyRawInflate(strumienie, rozmiary, 1);
        if (czas < 0)
            return 1;
        razem += czas;
    }
    // The same members through the whole-member inflate, one core.
    TInflacjaCala cala;
    std::vector<unsigned char> wy(*std::max_element(rozmiary.begin(), rozmiary.end()) + 1);
    double razemCala = 0;
    for (int r = 0; r < powtorzenia; ++r) {
        const double t0 = Teraz();
        for (size_t k = 0; k < strumienie.size(); ++k)
            if (!cala.Inflatuj(strumienie[k].data(), strumienie[k].size(), wy.data(),
                               rozmiary[k])) {
                std::printf("whole inflate failed at member %zu\n", k);
                return 1;
            }
        razemCala += Teraz() - t0;
    }
    // Prints two bare numbers: the mean ms of zlib's uncompress, then that of TInflacjaCala.
    std::printf("%.1f %.1f\n", razem / powtorzenia * 1000, razemCala / powtorzenia * 1000);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Picks the mode from the arguments: --duzy with three arguments is the memory child,
    // --inflacja with an archive times that archive's members, and anything else runs the full
    // measurement.
    if (argc == 5 && ZW(argv[1]) == u"--duzy")
        return RozpakujDuzy(ZW(argv[2]), ZW(argv[3]), ZW(argv[4]));
    if (argc == 3 && ZW(argv[1]) == u"--inflacja")
        return InflacjaArchiwum(ZW(argv[2]));
    return Pomiar();
}
