#pragma once
// The records the stored-form benchmarks write and read: 100,000 TDaneRejJX with Polish letters
// and paths, the same in every program; and the best of the timed runs of one operation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "InstallPoprawki/Silnik/DaneRejJX.h"
#include "LicznikAlokacji.h"

const int IleRekordow = 100000;

inline String LosowyTekst(std::mt19937& los, int dl) {
    String s;
    for (int i = 0; i < dl; ++i)
        s.push_back(static_cast<Char>(i % 7 == 3 ? u'ą' : u'a' + los() % 26));
    return s;
}

inline void WypelnijRekordy(TListaDanychRej& lista) {
    std::mt19937 los(7);
    lista.SetPojemnoscListy(IleRekordow);
    for (int i = 0; i < IleRekordow; ++i) {
        TDaneRejJX* r = lista.DodajWpisRejestru();
        r->SetTekstPola(0, LosowyTekst(los, 8));
        r->SetTekstPola(1, LosowyTekst(los, 10));
        r->SetTekstPola(2, u"C:\\Program Files\\" + LosowyTekst(los, 12) + u"\\");
        r->SetTekstPola(3, u"C:\\Dane\\" + LosowyTekst(los, 14) + u"\\");
    }
}

// The records' values in order, to make the same records again with the setters.
inline std::vector<String> WartosciRekordow(const TListaDanychRej& lista) {
    std::vector<String> wartosci;
    for (const TDaneRejJX* r : lista)
        for (NrPola k = 0; k < 4; ++k)
            wartosci.push_back(r->GetTekstPola(k));
    return wartosci;
}

// The records made with the setters from those values and freed, as a reading makes and frees
// them: what the objects cost by themselves, under every reading of a stored form.
inline void ZbudujSetterami(const std::vector<String>& p_Wartosci) {
    TListaDanychRej lista;
    size_t i = 0;
    for (size_t n = 0; n < p_Wartosci.size() / 4; ++n) {
        TDaneRejJX* r = lista.DodajWpisRejestru();
        for (NrPola k = 0; k < 4; ++k)
            r->SetTekstPola(k, p_Wartosci[i++]);
    }
    if (lista.GetIleObiektow() != IleRekordow)
        std::abort();
}

// Runs the operation for each iteration of the state and keeps its best time in p_Najlepszy
// (the first touches of fresh memory belong to the process, not to the operation) and its
// allocations per record in p_Alokacje.
inline void MierzNajlepszy(benchmark::State& p_Stan, double& p_Najlepszy, double& p_Alokacje,
                           const std::function<void()>& p_Praca) {
    for (auto _ : p_Stan) {
        size_t alokacje = LicznikAlokacji::Ile();
        auto t0 = std::chrono::steady_clock::now();
        p_Praca();
        double sekundy =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        p_Alokacje = static_cast<double>(LicznikAlokacji::Ile() - alokacje) / IleRekordow;
        if (p_Najlepszy == 0 || sekundy < p_Najlepszy)
            p_Najlepszy = sekundy;
        p_Stan.SetIterationTime(sekundy);
    }
    p_Stan.SetItemsProcessed(static_cast<int64_t>(IleRekordow) * p_Stan.iterations());
}

// Google Benchmark's run of the registered benchmarks.
inline void UruchomPomiary(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
