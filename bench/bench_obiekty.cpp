// Numbered-field records against a plain struct of four texts: bytes per record and time per
// field write and read, for 1,000,000 records. Reports the ratios of one run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "InstallPoprawki/Silnik/DaneRejJX.h"
#include "JXFunkcje/PulaPamieci.h"
#include "LicznikAlokacji.h"

namespace {

// One million records per iteration of the record benchmarks.
const int IleRekordow = 1000000;

struct ZwyklyRekord {
    String UzytkWindows, ProgramJX, KatalogProgramu, KatalogDanych;
};

// Every record gets these four values, in field order 0 to 3.
const String Wartosci[4] = {u"Administrator", u"VELMORA", u"C:\\Program Files\\Jaxtel\\Velmora",
                            u"C:\\ProgramData\\Jaxtel\\Velmora"};

// Figures of this run, for the ratios printed at the end.
double BajtyZwykle = 0, BajtyObiekty = 0, CzasZwykle = 0, CzasObiekty = 0;
double AlokacjeZwykle = 0, AlokacjeObiekty = 0;

// What malloc holds, without what the allocation counter adds to each block, with the blocks the
// memory pool hands out in place of its slabs.
size_t ZajetaPamiec() {
    // uordblks is the count of bytes malloc has handed out and not yet freed. The 16-byte header
    // the counter puts on each live block is taken off: 1,000 live blocks remove 16,000 bytes. The
    // pool's slabs are then swapped for the part of them it has handed out.
    return mallinfo2().uordblks - LicznikAlokacji::Naglowek * LicznikAlokacji::Zywe() -
           PulaPamieci::Plyty() + PulaPamieci::Uzywane();
}

double AlokacjeNaRekord(size_t przed, size_t ile) {
    // For example, 3,000,000 allocations over 1,000,000 records gives 3.00.
    return static_cast<double>(LicznikAlokacji::Ile() - przed) / static_cast<double>(ile);
}

void PlainStruct(benchmark::State& stan) {
    for (auto _ : stan) {
        size_t przed = ZajetaPamiec();
        std::vector<std::unique_ptr<ZwyklyRekord>> rekordy;
        rekordy.reserve(IleRekordow);
        // The count is read after reserve, so the vector's own allocation is not charged to the
        // records.
        size_t alokacje = LicznikAlokacji::Ile();
        for (int i = 0; i < IleRekordow; ++i) {
            auto r = std::make_unique<ZwyklyRekord>();
            r->UzytkWindows = Wartosci[0];
            r->ProgramJX = Wartosci[1];
            r->KatalogProgramu = Wartosci[2];
            r->KatalogDanych = Wartosci[3];
            rekordy.push_back(std::move(r));
        }
        AlokacjeZwykle = AlokacjeNaRekord(alokacje, IleRekordow);
        size_t dlugosc = 0;
        // Every field is read back and the lengths are summed behind DoNotOptimize, so the reads
        // are not dropped.
        for (const auto& r : rekordy)
            dlugosc += r->UzytkWindows.size() + r->ProgramJX.size() + r->KatalogProgramu.size() +
                       r->KatalogDanych.size();
        benchmark::DoNotOptimize(dlugosc);
        // Measured while the records are still alive, since rekordy is freed only at the end of
        // the iteration. The reserved pointer array is subtracted so that only the records count.
        BajtyZwykle =
            static_cast<double>(ZajetaPamiec() - przed - IleRekordow * sizeof(void*)) / IleRekordow;
        stan.counters["bytes_per_record"] = BajtyZwykle;
    }
    // The count is four writes and four reads per record. kIsRate divides it by the run's time and
    // kInvert turns that into time per field.
    stan.counters["ns_per_field"] =
        benchmark::Counter(static_cast<double>(stan.iterations()) * IleRekordow * 8,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Same steps as PlainStruct, so the memory, allocation and time figures compare one to one.
void TDaneRejJXRecords(benchmark::State& stan) {
    for (auto _ : stan) {
        size_t przed = ZajetaPamiec();
        std::vector<std::unique_ptr<TDaneRejJX>> rekordy;
        rekordy.reserve(IleRekordow);
        size_t alokacje = LicznikAlokacji::Ile();
        for (int i = 0; i < IleRekordow; ++i) {
            auto r = std::make_unique<TDaneRejJX>();
            for (NrPola n = 0; n < 4; ++n)
                r->SetTekstPola(n, Wartosci[n]);
            rekordy.push_back(std::move(r));
        }
        AlokacjeObiekty = AlokacjeNaRekord(alokacje, IleRekordow);
        size_t dlugosc = 0;
        for (const auto& r : rekordy)
            for (NrPola n = 0; n < 4; ++n)
                dlugosc += r->GetTekstPola(n).size();
        benchmark::DoNotOptimize(dlugosc);
        BajtyObiekty =
            static_cast<double>(ZajetaPamiec() - przed - IleRekordow * sizeof(void*)) / IleRekordow;
        stan.counters["bytes_per_record"] = BajtyObiekty;
    }
    stan.counters["ns_per_field"] =
        benchmark::Counter(static_cast<double>(stan.iterations()) * IleRekordow * 8,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// An object with many described fields and few values stays small.
void SparseRecord(benchmark::State& stan) {
    for (auto _ : stan) {
        size_t przed = ZajetaPamiec();
        std::vector<std::unique_ptr<TDaneRejJX>> rekordy;
        rekordy.reserve(IleRekordow / 10);
        // Only one field of each of 100,000 records is set; only bytes per record are reported
        // here.
        for (int i = 0; i < IleRekordow / 10; ++i) {
            auto r = std::make_unique<TDaneRejJX>();
            r->SetTekstPola(TDaneRejJX::ProgramJX, Wartosci[1]);
            rekordy.push_back(std::move(r));
        }
        stan.counters["bytes_per_record"] =
            static_cast<double>(ZajetaPamiec() - przed - IleRekordow / 10 * sizeof(void*)) /
            (IleRekordow / 10);
    }
}

} // namespace

// Keeps the CPU time of each run for the ratio.
class Zbieracz : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // The CPU time is in the benchmark's unit, which is milliseconds here. Multiplying by
            // 1e6 gives nanoseconds, then dividing by 8,000,000 field operations gives time per
            // field: 400 ms becomes 50 ns.
            double ns = r.GetAdjustedCPUTime() * 1e6 / (IleRekordow * 8.0); // ms per iteration
            // Names are matched by prefix, because a fixed iteration count adds a suffix to the
            // reported name.
            if (r.benchmark_name().rfind("PlainStruct", 0) == 0)
                CzasZwykle = ns;
            else if (r.benchmark_name().rfind("TDaneRejJXRecords", 0) == 0)
                CzasObiekty = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Each benchmark runs three iterations; the byte and allocation globals keep the last iteration's
// figure.
BENCHMARK(PlainStruct)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TDaneRejJXRecords)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SparseRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Zbieracz zbieracz;
    benchmark::RunSpecifiedBenchmarks(&zbieracz);
    // A benchmark that did not run leaves its globals at 0, which makes these ratios infinite or
    // NaN.
    std::printf("records: memory %.2f x the plain struct (goal <= 1.2), time %.2f x (goal <= 1.2)\n",
                BajtyObiekty / BajtyZwykle, CzasObiekty / CzasZwykle);
    std::printf("allocations per record made by setters: %.2f (goal <= 2), plain struct %.2f\n",
                AlokacjeObiekty, AlokacjeZwykle);
    benchmark::Shutdown();
    return 0;
}
