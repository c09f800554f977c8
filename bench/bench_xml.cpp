// The XML form of 100,000 TDaneRejJX records (standard kind, UTF-8): written and read into
// objects by the library, and the same bytes parsed by pugixml into its DOM, best of three runs
// each in one run. Prints the library's times as ratios to pugixml's parse.
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>

#include "RekordyPomiaru.h"

namespace {

struct TDane {
    TListaDanychRej lista;
    std::string xml;
    double zapis = 0, odczyt = 0, pugixml = 0;
    TDane() {
        WypelnijRekordy(lista);
        xml = lista.ZapiszWStringuXML(tzxStandard, tkxUTF8);
    }
};
TDane& Dane() {
    static TDane d;
    return d;
}

void WriteXml(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().zapis,
                   [] { Dane().xml = Dane().lista.ZapiszWStringuXML(tzxStandard, tkxUTF8); });
}

void ReadXml(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().odczyt, [] {
        TListaDanychRej kopia;
        kopia.WczytajZeStringuXML(Dane().xml, tzxStandard);
        if (kopia.GetIleObiektow() != IleRekordow)
            std::abort();
    });
}

void ParsePugixml(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().pugixml, [] {
        pugi::xml_document dokument;
        if (!dokument.load_buffer(Dane().xml.data(), Dane().xml.size()))
            std::abort();
        benchmark::DoNotOptimize(dokument.first_child());
    });
}

} // namespace

BENCHMARK(WriteXml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReadXml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ParsePugixml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    Dane();
    UruchomPomiary(argc, argv);
    const TDane& d = Dane();
    std::printf("\n%d TDaneRejJX records, %.1f MB of XML\n", IleRekordow, d.xml.size() / 1e6);
    std::printf("read into objects / pugixml parse: %.2f (goal: at most 4)\n",
                d.odczyt / d.pugixml);
    std::printf("write / pugixml parse of the same bytes: %.2f (goal: below 1)\n",
                d.zapis / d.pugixml);
    return 0;
}
