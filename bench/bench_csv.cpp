// The CSV form of 100,000 TDaneRejJX records (UTF-8, header row): written and read into objects
// by the library, and the same bytes split into fields by a plain loop, best of seven runs each
// in one run. Prints the library's times as ratios to the split, and allocations per record;
// beside them the same records made with the setters, the share of a reading that is the
// objects' own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "JXFunkcje/Strumienie.h"
#include "RekordyPomiaru.h"

namespace {

const char Separator = ';';

struct TDane {
    TListaDanychRej lista;
    std::string csv;
    std::vector<String> wartosci;
    double zapis = 0, odczyt = 0, podzial = 0, settery = 0;
    double alokZapisu = 0, alokOdczytu = 0, alokPodzialu = 0, alokSetterow = 0;
    TDane() {
        WypelnijRekordy(lista);
        csv = Zapisz();
        wartosci = WartosciRekordow(lista);
    }
    std::string Zapisz() const {
        TJXRawByteStringMaker s;
        lista.ZapiszWPlikuCSV(u"bench.csv", {}, {}, Separator, true, tkcUTF8, &s);
        std::string wynik;
        s.DajWynik(wynik);
        return wynik;
    }
};
TDane& Dane() {
    static TDane d;
    return d;
}

void WriteCsv(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().zapis, Dane().alokZapisu, [] { Dane().csv = Dane().Zapisz(); });
}

void ReadCsv(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().odczyt, Dane().alokOdczytu, [] {
        TListaDanychRej kopia;
        TJXReadOnlyRawByteStream s(Dane().csv);
        kopia.WczytajZPlikuCSV(u"bench.csv", {}, {}, Separator, true, tkcUTF8, &s);
        if (kopia.GetIleObiektow() != IleRekordow)
            std::abort();
    });
}

// The fields as views into the bytes, cut at the separator and the line ends (the records hold
// no quotes).
void SplitFields(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().podzial, Dane().alokPodzialu, [] {
        const std::string& csv = Dane().csv;
        std::vector<std::string_view> pola;
        size_t od = 0;
        for (size_t i = 0; i < csv.size(); ++i) {
            const char c = csv[i];
            if (c == Separator || c == '\r') {
                pola.emplace_back(csv.data() + od, i - od);
                od = i + (c == '\r' ? 2 : 1);
                i = od - 1;
            }
        }
        if (pola.size() != 4u * (IleRekordow + 1))
            std::abort();
        benchmark::DoNotOptimize(pola.data());
    });
}

// The floor under the reading: the same records made with the setters, and freed.
void BuildWithSetters(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().settery, Dane().alokSetterow,
                   [] { ZbudujSetterami(Dane().wartosci); });
}

} // namespace

BENCHMARK(WriteCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ReadCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(SplitFields)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BuildWithSetters)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char** argv) {
    Dane();
    UruchomPomiary(argc, argv);
    const TDane& d = Dane();
    std::printf("\n%d TDaneRejJX records, %.1f MB of CSV\n", IleRekordow, d.csv.size() / 1e6);
    std::printf("best times (ms): read %.1f, write %.1f, split %.1f, setters %.1f\n",
                d.odczyt * 1e3, d.zapis * 1e3, d.podzial * 1e3, d.settery * 1e3);
    std::printf("read into objects / plain split: %.2f (goal: at most 4)\n", d.odczyt / d.podzial);
    std::printf("write / plain split of the same bytes: %.2f (goal: at most 3)\n",
                d.zapis / d.podzial);
    std::printf("the same records made with the setters and freed / plain split: %.2f (the "
                "objects' own share of a reading)\n",
                d.settery / d.podzial);
    std::printf("allocations per record: read %.2f, write %.2f, split %.2f\n", d.alokOdczytu,
                d.alokZapisu, d.alokPodzialu);
    return 0;
}
