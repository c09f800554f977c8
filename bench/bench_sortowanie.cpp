// Sorting a list of 1,000,000 records by one and by two text fields, and 100,000 halving
// searches, each beside std::stable_sort / std::lower_bound over the same keys extracted into a
// vector. Prints the ratios of one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "InstallPoprawki/Silnik/DaneRejJX.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"

namespace {

// Number of records sorted and searched in the benchmarks.
const int IleRekordow = 1000000;
// Number of halving searches each search benchmark makes.
const int IleKluczy = 100000;

// Random lowercase text of dl letters, drawn from the shared generator.
String Losowy(std::mt19937& los, int dl) {
    String s;
    for (int i = 0; i < dl; ++i)
        s.push_back(static_cast<Char>(u'a' + los() % 26));
    return s;
}

// Four text fields per record from a fixed seed, so every benchmark sees identical data. Field 0
// has 3 letters, only 26^3 = 17,576 values, so each value repeats about 57 times among 1,000,000
// records.
struct Dane {
    std::vector<std::array<String, 4>> rekordy;
    Dane() {
        std::mt19937 los(42);
        rekordy.resize(IleRekordow);
        for (auto& r : rekordy)
            for (int k = 0; k < 4; ++k)
                r[k] =
                    Losowy(los, k == 0 ? 3 : 10); // field 0 repeats often, so the second key counts
    }
};
// Built once, on the first call inside a paused preparation, so generation never enters a timed
// section.
const Dane& DaneTestowe() {
    static Dane d;
    return d;
}

// Reserves room for all records, then adds one entry per record with its four fields.
void Wypelnij(TListaDanychRej& l) {
    l.SetPojemnoscListy(IleRekordow);
    for (const auto& r : DaneTestowe().rekordy) {
        TDaneRejJX* e = l.DodajWpisRejestru();
        for (NrPola k = 0; k < 4; ++k)
            e->SetTekstPola(k, r[k]);
    }
}

// Elapsed seconds of the last iteration of each benchmark, by the index passed to Mierz. main
// divides the list times by the vector times.
double Czas[6];

// Timing is paused during przygotuj, and the steady_clock readings wrap only praca, so Czas[nr]
// excludes preparation. With Iterations(1) it holds that single run.
void Mierz(benchmark::State& stan, int nr, const std::function<void()>& przygotuj,
           const std::function<void()>& praca) {
    for (auto _ : stan) {
        stan.PauseTiming();
        przygotuj();
        stan.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        praca();
        Czas[nr] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

void SortJedenKluczLista(benchmark::State& stan) {
    std::unique_ptr<TListaDanychRej> l;
    Mierz(
        stan, 0,
        [&] {
            l = std::make_unique<TListaDanychRej>();
            Wypelnij(*l);
        },
        [&] { l->PosortujWgPol({1}, rlRozmLiterWazny, rsRosnaco, 0); });
}

void SortJedenKluczWektor(benchmark::State& stan) {
    std::vector<String> klucze;
    Mierz(
        stan, 1,
        [&] {
            klucze.clear();
            for (const auto& r : DaneTestowe().rekordy)
                klucze.push_back(r[1]);
        },
        [&] { std::stable_sort(klucze.begin(), klucze.end()); });
}

void SortDwaKluczeLista(benchmark::State& stan) {
    std::unique_ptr<TListaDanychRej> l;
    Mierz(
        stan, 2,
        [&] {
            l = std::make_unique<TListaDanychRej>();
            Wypelnij(*l);
        },
        [&] {
            l->PosortujWgPol({0, 1}, {rsRosnaco}, rlRozmLiterWazny, 0);
        });
}

// std::pair compares field 0, then field 1, matching the two-field sort of the list.
void SortDwaKluczeWektor(benchmark::State& stan) {
    std::vector<std::pair<String, String>> klucze;
    Mierz(
        stan, 3,
        [&] {
            klucze.clear();
            for (const auto& r : DaneTestowe().rekordy)
                klucze.emplace_back(r[0], r[1]);
        },
        [&] { std::stable_sort(klucze.begin(), klucze.end()); });
}

void SzukajLista(benchmark::State& stan) {
    std::unique_ptr<TListaDanychRej> l;
    size_t znalezione = 0;
    Mierz(
        stan, 4,
        [&] {
            l = std::make_unique<TListaDanychRej>();
            Wypelnij(*l);
            // Sorting is done in preparation, so only the searches are timed.
            l->PosortujWgPol({1}, rlRozmLiterWazny, rsRosnaco, 0);
        },
        [&] {
            const auto& r = DaneTestowe().rekordy;
            for (int i = 0; i < IleKluczy; ++i) {
                int gdzie;
                znalezione +=
                    l->WyszukajWgPol({1}, {r[static_cast<size_t>(i) * 7 % IleRekordow][1]}, gdzie,
                                     rlRozmLiterWazny, rsRosnaco, 0);
            }
        });
    // Keeps the hit count observed, so the searches cannot be dropped.
    benchmark::DoNotOptimize(znalezione);
}

void SzukajWektor(benchmark::State& stan) {
    std::vector<String> klucze;
    size_t znalezione = 0;
    Mierz(
        stan, 5,
        [&] {
            klucze.clear();
            for (const auto& r : DaneTestowe().rekordy)
                klucze.push_back(r[1]);
            std::stable_sort(klucze.begin(), klucze.end());
        },
        [&] {
            const auto& r = DaneTestowe().rekordy;
            for (int i = 0; i < IleKluczy; ++i) {
                const String& k = r[static_cast<size_t>(i) * 7 % IleRekordow][1];
                auto it = std::lower_bound(klucze.begin(), klucze.end(), k);
                // lower_bound gives the first key not less than k. Only an equal key counts as a
                // hit.
                znalezione += it != klucze.end() && *it == k;
            }
        });
    benchmark::DoNotOptimize(znalezione);
}

} // namespace

// One iteration each, so Czas holds exactly one run per benchmark.
BENCHMARK(SortJedenKluczLista)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SortJedenKluczWektor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SortDwaKluczeLista)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SortDwaKluczeWektor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SzukajLista)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SzukajWektor)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A benchmark left out by a filter keeps its Czas at 0, which makes the affected ratio
    // meaningless.
    std::printf("sort by one text field: %.2f x std::stable_sort (goal <= 3)\n", Czas[0] / Czas[1]);
    std::printf("sort by two fields:     %.2f x std::stable_sort (goal <= 3)\n", Czas[2] / Czas[3]);
    std::printf("100,000 halving searches: %.2f x std::lower_bound (goal <= 4)\n",
                Czas[4] / Czas[5]);
    benchmark::Shutdown();
    return 0;
}
