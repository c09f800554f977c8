// The class kernel and the text fields against plain C++: describing a class (the first
// request builds it, later ones find it), the field number by name over a class of 50 fields
// (against a std::unordered_map look-up), and two text fields compared under locale 0
// (against a std::u16string comparison). Reports the ratios of one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Klasy/TListaOpisowKlas.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {

// This class adds nothing to TObiekt except its own class; the description that follows gives it
// 50 text fields.
class TKlasa50 : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    using TObiekt::TObiekt;
};

// W(n) joins the literal and the number into the field's name: W(7) gives
// WlTekst(u"PoleOpisaneNr7", 7).
#define W(n) WlTekst(u"PoleOpisaneNr" #n, n)
JX_OPIS_KLASY(TKlasa50, TMetaTObiektu, u"TKlasa50", &TObiekt::Klasa(), FabrykaKlasy<TKlasa50>,
              u"bench_jadro",
              {W(0),  W(1),  W(2),  W(3),  W(4),  W(5),  W(6),  W(7),  W(8),  W(9),
               W(10), W(11), W(12), W(13), W(14), W(15), W(16), W(17), W(18), W(19),
               W(20), W(21), W(22), W(23), W(24), W(25), W(26), W(27), W(28), W(29),
               W(30), W(31), W(32), W(33), W(34), W(35), W(36), W(37), W(38), W(39),
               W(40), W(41), W(42), W(43), W(44), W(45), W(46), W(47), W(48), W(49)});
#undef W

// These names are built the same way as in W, so index i holds field i's name.
std::vector<String> Nazwy() {
    std::vector<String> n;
    for (int i = 0; i < 50; ++i)
        n.push_back(u"PoleOpisaneNr" + IntToStr(i));
    return n;
}

// Nanoseconds per operation of this run, by benchmark name.
std::map<std::string, double> Czasy;

void DescribeFirstRequest(benchmark::State& stan) {
    for (auto _ : stan) {
        // A new list for every iteration makes each request build the description again, rather
        // than find it already built.
        auto* lista = new TListaOpisowKlas();
        benchmark::DoNotOptimize(lista->GetOpisKlasy(&TKlasa50::Klasa()));
        lista->Zwolnij();
    }
}

void DescribeCached(benchmark::State& stan) {
    TJadroKlas& j = JadroKlas();
    // One call before the loop builds the description, so only calls that find it are timed.
    j.OpisKlasy(&TKlasa50::Klasa());
    for (auto _ : stan)
        benchmark::DoNotOptimize(j.OpisKlasy(&TKlasa50::Klasa()));
}

void PlainPointerMapLookUp(benchmark::State& stan) {
    // As many classes as a program describes.
    std::vector<int> klasy(40);
    std::unordered_map<const void*, const void*> mapa;
    for (int& k : klasy)
        mapa.emplace(&k, &k);
    // The key is the 18th of 40 addresses. Passing it through DoNotOptimize on every pass stops
    // the compiler from treating the look-up as constant.
    const void* szukana = &klasy[17];
    for (auto _ : stan) {
        benchmark::DoNotOptimize(szukana);
        benchmark::DoNotOptimize(mapa.find(szukana)->second);
    }
}

void FieldNumberByName(benchmark::State& stan) {
    std::vector<String> nazwy = Nazwy();
    TKlasaTObiekt k = &TKlasa50::Klasa();
    size_t i = 0;
    for (auto _ : stan) {
        benchmark::DoNotOptimize(k->NrPolaONazwie(nazwy[i]));
        // The index cycles through 0 to 49, so every field name is looked up in turn rather than
        // one hot name.
        i = i == 49 ? 0 : i + 1;
    }
}

void PlainNameMapLookUp(benchmark::State& stan) {
    std::vector<String> nazwy = Nazwy();
    // The same names in the same order as FieldNumberByName, so both benchmarks look up identical
    // keys.
    std::unordered_map<String, int> mapa;
    for (int n = 0; n < 50; ++n)
        mapa.emplace(nazwy[static_cast<size_t>(n)], n);
    size_t i = 0;
    for (auto _ : stan) {
        benchmark::DoNotOptimize(mapa.find(nazwy[i])->second);
        i = i == 49 ? 0 : i + 1;
    }
}

// The two texts differ only in their last letter, so comparing them runs over the whole shared
// prefix.
const String TekstA = u"Katalog programu Velmora, wersja 2024, użytkownik A";
const String TekstB = u"Katalog programu Velmora, wersja 2024, użytkownik B";

void CompareTextFields(benchmark::State& stan) {
    TPoleString a, b;
    a.Wartosc = TekstA;
    b.Wartosc = TekstB;
    for (auto _ : stan)
        benchmark::DoNotOptimize(a.Porownaj(&b, nullptr));
}

void PlainU16StringCompare(benchmark::State& stan) {
    String a = TekstA, b = TekstB;
    for (auto _ : stan) {
        // Passing a through DoNotOptimize on every pass stops the comparison of two fixed strings
        // from being computed once.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.compare(b));
    }
}

} // namespace

// Keeps the time of each benchmark for the ratios.
class Zbieracz : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            Czasy[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

BENCHMARK(DescribeFirstRequest);
BENCHMARK(DescribeCached);
BENCHMARK(PlainPointerMapLookUp);
BENCHMARK(FieldNumberByName);
BENCHMARK(PlainNameMapLookUp);
BENCHMARK(CompareTextFields);
BENCHMARK(PlainU16StringCompare);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Zbieracz zbieracz;
    benchmark::RunSpecifiedBenchmarks(&zbieracz);
    // Czasy's operator[] inserts 0 for a name that did not run, for example one left out by a
    // filter, so its ratio turns into an infinity or NaN.
    std::printf("describing a class: first request %.0f x the cached one\n",
                Czasy["DescribeFirstRequest"] / Czasy["DescribeCached"]);
    std::printf("cached description: %.2f x an unordered_map look-up (goal <= 3)\n",
                Czasy["DescribeCached"] / Czasy["PlainPointerMapLookUp"]);
    std::printf("NrPolaONazwie over 50 fields: %.2f x an unordered_map look-up (goal <= 3)\n",
                Czasy["FieldNumberByName"] / Czasy["PlainNameMapLookUp"]);
    std::printf("Porownaj of two text fields, locale 0: %.2f x a u16string comparison\n",
                Czasy["CompareTextFields"] / Czasy["PlainU16StringCompare"]);
    benchmark::Shutdown();
    return 0;
}
