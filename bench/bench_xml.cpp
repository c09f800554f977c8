// The XML form of 100,000 TDaneRejJX records (standard kind, UTF-8): written and read into
// objects by the library, and the same bytes parsed by pugixml into its DOM and that DOM saved
// again, best of seven runs each in one run. Prints the library's times as ratios to pugixml's
// parse and save, and the allocations per record; beside them the same records made with the
// setters, the share of a reading that is the objects' own.
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>

#include "RekordyPomiaru.h"

namespace {

struct TDane {
    TListaDanychRej lista;
    std::string xml;
    std::vector<String> wartosci;
    double zapis = 0, odczyt = 0, pugixml = 0, pugixmlZapis = 0, settery = 0;
    double alokZapisu = 0, alokOdczytu = 0, alokPugixml = 0, alokPugixmlZapisu = 0,
           alokSetterow = 0;
    TDane() {
        WypelnijRekordy(lista);
        xml = lista.ZapiszWStringuXML(tzxStandard, tkxUTF8);
        wartosci = WartosciRekordow(lista);
    }
};
TDane& Dane() {
    static TDane d;
    return d;
}

void WriteXml(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().zapis, Dane().alokZapisu,
                   [] { Dane().xml = Dane().lista.ZapiszWStringuXML(tzxStandard, tkxUTF8); });
}

void ReadXml(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().odczyt, Dane().alokOdczytu, [] {
        TListaDanychRej kopia;
        kopia.WczytajZeStringuXML(Dane().xml, tzxStandard);
        if (kopia.GetIleObiektow() != IleRekordow)
            std::abort();
    });
}

void ParsePugixml(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().pugixml, Dane().alokPugixml, [] {
        pugi::xml_document dokument;
        if (!dokument.load_buffer(Dane().xml.data(), Dane().xml.size()))
            std::abort();
        benchmark::DoNotOptimize(dokument.first_child());
    });
}

// pugixml's save of its DOM of the same document into a string, as the library writes.
void SavePugixml(benchmark::State& stan) {
    pugi::xml_document dokument;
    if (!dokument.load_buffer(Dane().xml.data(), Dane().xml.size()))
        std::abort();
    struct TDoNapisu : pugi::xml_writer {
        std::string tekst;
        void write(const void* dane, size_t ile) override {
            tekst.append(static_cast<const char*>(dane), ile);
        }
    };
    MierzNajlepszy(stan, Dane().pugixmlZapis, Dane().alokPugixmlZapisu, [&] {
        TDoNapisu napis;
        dokument.save(napis, "", pugi::format_raw);
        benchmark::DoNotOptimize(napis.tekst.data());
    });
}

// The floor under the reading: the same records made with the setters, and freed.
void BuildWithSetters(benchmark::State& stan) {
    MierzNajlepszy(stan, Dane().settery, Dane().alokSetterow,
                   [] { ZbudujSetterami(Dane().wartosci); });
}

} // namespace

BENCHMARK(WriteXml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ReadXml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(ParsePugixml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(SavePugixml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BuildWithSetters)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char** argv) {
    Dane();
    UruchomPomiary(argc, argv);
    const TDane& d = Dane();
    std::printf("\n%d TDaneRejJX records, %.1f MB of XML\n", IleRekordow, d.xml.size() / 1e6);
    std::printf("best times (ms): read %.1f, write %.1f, pugixml parse %.1f, save %.1f, setters "
                "%.1f\n",
                d.odczyt * 1e3, d.zapis * 1e3, d.pugixml * 1e3, d.pugixmlZapis * 1e3,
                d.settery * 1e3);
    std::printf("read into objects / pugixml parse: %.2f (goal: at most 4)\n",
                d.odczyt / d.pugixml);
    std::printf("write / pugixml save of the same document: %.2f (goal: at most 2)\n",
                d.zapis / d.pugixmlZapis);
    std::printf("the same records made with the setters and freed / pugixml parse: %.2f (the "
                "objects' own share of a reading)\n",
                d.settery / d.pugixml);
    std::printf("allocations per record: read %.2f, write %.2f; pugixml parse %.2f, save %.2f\n",
                d.alokOdczytu, d.alokZapisu, d.alokPugixml, d.alokPugixmlZapisu);
    return 0;
}
