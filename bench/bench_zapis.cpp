// Writing and reading a list of 100,000 TDaneRejJX records in the text form and in the byte
// form (best of seven runs): throughput in MB/s of the stored form and records per second, the
// peak memory each operation takes beside the list as a ratio to the list's own size, and the
// readings against making the same records with the setters, and allocations per record (all in
// one run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "JXFunkcje/Strumienie.h"
#include "RekordyPomiaru.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"

namespace {

struct TPomiar {
    double sekundy = 0;
    size_t bajty = 0;
    size_t szczyt = 0; // beside what was taken before the operation
    double alokacje = 0; // per record
};

struct TDane {
    TListaDanychRej lista;
    size_t rozmiarListy = 0;
    std::string tekst, bajty;
    TPomiar pomiary[5];
    TDane() {
        size_t przed = LicznikAlokacji::Zajete();
        WypelnijRekordy(lista);
        rozmiarListy = LicznikAlokacji::Zajete() - przed;
        // The forms to read, also when a reading is run alone.
        TJXRawByteStringMaker t, b;
        {
            TZapisywaczTekstu z(t);
            z.ZapiszObiekt(&lista);
        }
        t.DajWynik(tekst);
        lista.ZapiszWStrumieniu(b, nullptr);
        b.DajWynik(bajty);
    }
};
TDane& Dane() {
    static TDane d;
    return d;
}

// One timed operation; its peak of memory beside what was taken before it.
void Mierz(benchmark::State& stan, int nr, const std::function<size_t()>& praca) {
    size_t bajty = 0;
    for (auto _ : stan) {
        size_t przed = LicznikAlokacji::Zajete();
        LicznikAlokacji::ZerujSzczyt();
        size_t alokacje = LicznikAlokacji::Ile();
        auto t0 = std::chrono::steady_clock::now();
        bajty = praca();
        auto t1 = std::chrono::steady_clock::now();
        // The best of the runs: the first touches of fresh memory belong to the process, not to
        // the operation.
        TPomiar& p = Dane().pomiary[nr];
        double sekundy = std::chrono::duration<double>(t1 - t0).count();
        if (p.sekundy == 0 || sekundy < p.sekundy)
            p.sekundy = sekundy;
        p.bajty = bajty;
        p.szczyt = std::max(p.szczyt, LicznikAlokacji::Szczyt() - przed);
        p.alokacje = static_cast<double>(LicznikAlokacji::Ile() - alokacje) / IleRekordow;
        stan.SetIterationTime(sekundy);
    }
    // Totals over every run, as the library divides them by the time of all runs.
    stan.SetBytesProcessed(static_cast<int64_t>(bajty) * stan.iterations());
    stan.SetItemsProcessed(static_cast<int64_t>(IleRekordow) * stan.iterations());
}

// The same records made with the setters: what the objects cost without any stored form.
void BuildList(benchmark::State& stan) {
    Mierz(stan, 4, [] {
        TListaDanychRej kopia;
        for (const TDaneRejJX* r : Dane().lista) {
            TDaneRejJX* nowy = kopia.DodajWpisRejestru();
            for (NrPola k = 0; k < 4; ++k)
                nowy->SetTekstPola(k, r->GetTekstPola(k));
        }
        return Dane().bajty.size();
    });
}

void WriteText(benchmark::State& stan) {
    Mierz(stan, 0, [] {
        TJXRawByteStringMaker s;
        {
            TZapisywaczTekstu z(s);
            z.ZapiszObiekt(&Dane().lista);
        }
        Dane().tekst.clear();
        s.DajWynik(Dane().tekst);
        return Dane().tekst.size();
    });
}

void ReadText(benchmark::State& stan) {
    Mierz(stan, 1, [] {
        TListaDanychRej kopia;
        TJXReadOnlyRawByteStream s(Dane().tekst);
        kopia.WczytajTekstowoZeStrumienia(s);
        if (kopia.GetIleObiektow() != IleRekordow)
            std::abort();
        return Dane().tekst.size();
    });
}

void WriteBytes(benchmark::State& stan) {
    Mierz(stan, 2, [] {
        TJXRawByteStringMaker s;
        Dane().lista.ZapiszWStrumieniu(s, nullptr);
        Dane().bajty.clear();
        s.DajWynik(Dane().bajty);
        return Dane().bajty.size();
    });
}

void ReadBytes(benchmark::State& stan) {
    Mierz(stan, 3, [] {
        TListaDanychRej kopia;
        TJXReadOnlyRawByteStream s(Dane().bajty);
        kopia.WczytajZeStrumienia(s, nullptr);
        if (kopia.GetIleObiektow() != IleRekordow)
            std::abort();
        return Dane().bajty.size();
    });
}

} // namespace

BENCHMARK(BuildList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(WriteText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ReadText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(WriteBytes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ReadBytes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char** argv) {
    Dane();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const char* nazwy[] = {"write text", "read text", "write bytes", "read bytes", "setters"};
    std::printf("\n%d TDaneRejJX records; the list itself takes %.1f MB\n", IleRekordow,
                Dane().rozmiarListy / 1e6);
    std::printf("%-12s %10s %10s %14s %22s %14s\n", "operation", "form MB", "MB/s", "records/s",
                "peak memory / list", "allocs/record");
    for (int i = 0; i < 5; ++i) {
        const TPomiar& p = Dane().pomiary[i];
        std::printf("%-12s %10.1f %10.1f %14.0f %22.2f %14.2f\n", nazwy[i], p.bajty / 1e6,
                    p.bajty / 1e6 / p.sekundy, IleRekordow / p.sekundy,
                    static_cast<double>(p.szczyt) / static_cast<double>(Dane().rozmiarListy),
                    p.alokacje);
    }
    const double ustawienia = Dane().pomiary[4].sekundy;
    std::printf("reading against making the same records with the setters: text %.2f, bytes %.2f\n",
                Dane().pomiary[1].sekundy / ustawienia, Dane().pomiary[3].sekundy / ustawienia);
    return 0;
}
