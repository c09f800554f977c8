// Crafted inputs of every kind a reader may meet, each at 10^4, 10^5 and 10^6 units: the time
// per unit must not grow with the size (goal: at 10^6 at most twice that at 10^4). A kind
// that is still slow at 10^5 is not tried at 10^6 (the table says so). Times are the reading
// thread's processor time, without freeing what was read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

#include "JXFunkcje/Strumienie.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Listy/TListaWskObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

namespace {

// Declared ahead because TWrogi::GetLista returns it.
class TListaWrogich;

// Test object whose fields span a string, a string list, an integer list, a pointer, a nested
// TWrogi, a list of TWrogi and a pointer list. The enum values are the field numbers used in the
// class description below.
class TWrogi : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Tekst, Linie, Liczby, Wsk, Pod, Lista, Wskazane };
    explicit TWrogi(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    TListaWrogich* GetLista();
    // Stores the target in the pointer field and marks the field as holding a value.
    void UstawWsk(TObiektBazowy* cel) {
        static_cast<TPoleWskObiektu*>(GetPola(Wsk))->UstawWartosc(cel);
        UstawMaWartosc(Wsk, true);
    }
};

// List whose element class, per its description below, is TWrogi.
class TListaWrogich : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TWrogi)
public:
    explicit TListaWrogich(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
};

} // namespace

// Field numbers here must match the enum. Pod is itself a TWrogi, which lets the inputs build
// nested chains through it.
JX_OPIS_KLASY(TWrogi, TMetaTObiektu, u"TWrogi", &TObiekt::Klasa(), FabrykaKlasy<TWrogi>,
              {{TWrogi::Tekst, u"Tekst", TPoleString::Klasa},
               {TWrogi::Linie, u"Linie", []() -> const TMetaPola& { return TPoleStrList::Klasa(); }},
               {TWrogi::Liczby, u"Liczby", []() -> const TMetaPola& { return TPoleIntList::Klasa(); }},
               {TWrogi::Wsk, u"Wsk", TPoleWskObiektu::Klasa},
               {TWrogi::Pod, u"Pod", []() -> const TMetaPola& { return TWrogi::Klasa(); }},
               {TWrogi::Lista, u"Lista", []() -> const TMetaPola& { return TListaWrogich::Klasa(); }},
               {TWrogi::Wskazane, u"Wskazane",
                []() -> const TMetaPola& { return TListaWskObiektow::Klasa(); }}});

JX_OPIS_KLASY(TListaWrogich, TMetaListy, u"TListaWrogich", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaWrogich>, []() -> const TMetaObiektu& { return TWrogi::Klasa(); });

// Gets the Lista field as an object field of class TListaWrogich and casts it to that type.
TListaWrogich* TWrogi::GetLista() {
    return static_cast<TListaWrogich*>(PoleObiektowe(Lista, &TListaWrogich::Klasa()));
}

namespace {

using Dane = std::string;

// Concatenates f(0) to f(n-1): Powtorz(3, i -> "n" + i) gives "n0n1n2".
std::string Powtorz(int n, const std::function<std::string(int)>& f) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += f(i);
    return s;
}

// Chains of nested objects this deep stay within the readers' nesting limit (500).
const int Glebokosc = 400;

// Each reader reads into the given object, freed after the measurement.
void CzytajTekst(const Dane& d, TWrogi& o) {
    o.SetJakoJXAnsiString(d);
}

void CzytajXML(const Dane& d, TWrogi& o, TTypZapisuXML typ) {
    o.WczytajZeStringuXML(d, typ);
}

void CzytajBajty(const Dane& d, TWrogi& o) {
    TJXReadOnlyRawByteStream s(d);
    o.WczytajZeStrumienia(s, nullptr);
}

void CzytajCSV(const Dane& d, TWrogi& o) {
    TJXReadOnlyRawByteStream s(d);
    // Reads CSV from the stream into the object's list, with ';' as separator and UTF-8 text. The
    // empty file name is passed together with the stream.
    o.GetLista()->WczytajZPlikuCSV(u"", {}, {}, ';', false, tkcUTF8, &s);
}

// The processor time of this thread: the other work of the machine does not count.
double CzasWatku() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds plus nanoseconds, as one double.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Serializes an object into the binary form. It is used only to build the inputs for the byte
// readers, outside the timed reading.
std::string Bajty(TObiektBazowy& o) {
    TJXRawByteStringMaker s;
    o.ZapiszWStrumieniu(s, nullptr);
    AnsiString wynik;
    s.DajWynik(wynik);
    return wynik;
}

// One kind of input: its table name, a generator for n units, and the reader it is fed to.
struct TRodzaj {
    const char* nazwa;
    std::function<Dane(int)> dane;
    std::function<void(const Dane&, TWrogi&)> czytaj;
};

// A static vector built on the first call. main registers pointers to its items, which stay valid
// because it never changes.
const std::vector<TRodzaj>& Rodzaje() {
    auto tekst = [](const Dane& d, TWrogi& o) { CzytajTekst(d, o); };
    auto xml = [](const Dane& d, TWrogi& o) { CzytajXML(d, o, tzxStandard); };
    auto celina = [](const Dane& d, TWrogi& o) { CzytajXML(d, o, tzxCelina); };
    static const std::vector<TRodzaj> rodzaje = {
        {"tekst: nieznane nazwy",
         [](int n) {
             return "object TWrogi\n" + Powtorz(n, [](int i) { return "n" + std::to_string(i) + "=1\n"; }) +
                    "end";
         },
         tekst},
        {"tekst: nieznane bloki zagniezdzone",
         [](int n) {
             // n nested unknown blocks, depth n, far beyond the nesting limit of 500 at every
             // size.
             return "object TWrogi\n" + Powtorz(n, [](int) { return std::string("object X\n"); }) +
                    Powtorz(n, [](int) { return std::string("end\n"); }) + "end";
         },
         tekst},
        {"tekst: zagniezdzenie do granicy",
         [](int n) {
             // Each chain opens 400 objects (one list element plus 399 Pod) and closes all 400. n
             // = 10,000 gives 25 chains totalling 10,000 objects.
             std::string lancuch = "object\n" +
                                   Powtorz(Glebokosc - 1, [](int) { return std::string("object Pod\n"); }) +
                                   Powtorz(Glebokosc, [](int) { return std::string("end\n"); });
             return "object TWrogi\nobject Lista\n" +
                    Powtorz(n / Glebokosc, [&](int) { return lancuch; }) + "end\nend";
         },
         tekst},
        {"tekst: wskazniki",
         [](int n) {
             // n list elements whose Wsk numbers run from n + 2 down to 3.
             return "object TWrogi\nobject Lista\n" +
                    Powtorz(n, [n](int i) { return "object Wsk=" + std::to_string(n + 2 - i) + " end\n"; }) +
                    "end\nend";
         },
         tekst},
        {"tekst: lista wskaznikow",
         [](int n) {
             // 1,000 empty list elements, then a pointer list of n numbers cycling through 3 to
             // 1002, broken every 16 entries. A trailing 3 makes n + 1 entries.
             return "object TWrogi\nobject Lista\n" +
                    Powtorz(1000, [](int) { return std::string("object end\n"); }) +
                    "end\nobject Wskazane\n(" +
                    Powtorz(n, [](int i) { return std::to_string(3 + i % 1000) + (i % 16 == 15 ? ",\n" : ","); }) +
                    "3)\nend\nend";
         },
         tekst},
        {"tekst: dlugi tekst",
         [](int n) { return "object TWrogi\nTekst='" + std::string(static_cast<size_t>(n), 'a') + "'\nend"; },
         tekst},
        {"tekst: kody znakow",
         [](int n) {
             // n character codes of three characters each.
             return "object TWrogi\nTekst=" + Powtorz(n, [](int) { return std::string("#65"); }) + "\nend";
         },
         tekst},
        {"xml: nieznane atrybuty",
         [](int n) {
             return "<Wrogi" + Powtorz(n, [](int i) { return " a" + std::to_string(i) + "=\"1\""; }) + "/>";
         },
         xml},
        {"xml: nieznane elementy",
         [](int n) {
             return "<Wrogi>" + Powtorz(n, [](int i) { return "<e" + std::to_string(i) + "/>"; }) +
                    "</Wrogi>";
         },
         xml},
        {"xml: nieznane zagniezdzone",
         [](int n) {
             // n unknown elements nested n deep, again past the nesting limit.
             return "<Wrogi>" + Powtorz(n, [](int) { return std::string("<e>"); }) +
                    Powtorz(n, [](int) { return std::string("</e>"); }) + "</Wrogi>";
         },
         xml},
        {"xml: zagniezdzenie do granicy",
         [](int n) {
             // 400 levels per chain (Lista plus 399 Pod), repeated n / 400 times.
             std::string lancuch = "<Lista>" + Powtorz(Glebokosc - 1, [](int) { return std::string("<Pod>"); }) +
                                   Powtorz(Glebokosc - 1, [](int) { return std::string("</Pod>"); }) +
                                   "</Lista>";
             return "<Wrogi>" + Powtorz(n / Glebokosc, [&](int) { return lancuch; }) + "</Wrogi>";
         },
         xml},
        {"xml: powtorzony element tekstu",
         [](int n) {
             return "<Wrogi>" + Powtorz(n, [](int) { return std::string("<Tekst>abc</Tekst>"); }) +
                    "</Wrogi>";
         },
         xml},
        {"xml: ID i wskazniki",
         [](int n) {
             return "<Wrogi>" + Powtorz(n, [n](int i) {
                        // The first half of the elements refer to IDs that appear later in the
                        // text.
                        return "<Lista ID=\"i" + std::to_string(i) + "\" Wsk=\"i" + std::to_string(n - 1 - i) +
                               "\"/>";
                    }) + "</Wrogi>";
         },
         xml},
        {"xml: lista wskaznikow",
         [](int n) {
             // 1,000 IDs, then n references cycling over them.
             return "<Wrogi>" + Powtorz(1000, [](int i) { return "<Lista ID=\"" + std::to_string(i) + "\"/>"; }) +
                    Powtorz(n, [](int i) { return "<Wskazane Ref=\"" + std::to_string(i % 1000) + "\"/>"; }) +
                    "</Wrogi>";
         },
         xml},
        {"xml: listy wskaznikow elementow",
         [](int n) {
             // Each element carries an ID and a pointer list referring to that same ID.
             return "<Wrogi>" + Powtorz(n, [](int i) {
                        return "<Lista ID=\"" + std::to_string(i) + "\"><Wskazane Ref=\"" +
                               std::to_string(i) + "\"/></Lista>";
                    }) + "</Wrogi>";
         },
         xml},
        {"xml: PozId linii",
         [](int n) {
             // Read with the tzxCelina type, with positions numbered 1 to n.
             return "<Wrogi>" + Powtorz(n, [](int i) {
                        return "<Linie PozId=\"" + std::to_string(i + 1) + "\" Txt=\"x\"/>";
                    }) + "</Wrogi>";
         },
         celina},
        {"xml: PozId liczb",
         [](int n) {
             return "<Wrogi>" + Powtorz(n, [](int i) {
                        return "<Liczby PozId=\"" + std::to_string(i + 1) + "\" Txt=\"7\"/>";
                    }) + "</Wrogi>";
         },
         celina},
        {"xml: PozId wskaznikow",
         [](int n) {
             // One target with ID "a" and n pointer entries referring to it.
             return "<Wrogi><Lista ID=\"a\"/>" + Powtorz(n, [](int i) {
                        return "<Wskazane PozId=\"" + std::to_string(i + 1) + "\" Ref=\"a\"/>";
                    }) + "</Wrogi>";
         },
         celina},
        {"xml: dlugi atrybut",
         [](int n) { return "<Wrogi Tekst=\"" + std::string(static_cast<size_t>(n), 'a') + "\"/>"; },
         xml},
        {"xml: dlugi tekst z encjami",
         [](int n) {
             // n entities of five characters each inside one text element.
             return "<Wrogi><Tekst>" + Powtorz(n, [](int) { return std::string("&amp;"); }) +
                    "</Tekst></Wrogi>";
         },
         xml},
        {"bajty: wskazniki",
         [](int n) {
             // Built in memory and serialized during input generation: n list elements, each
             // pointing to its mirror element.
             TWrogi o;
             TListaWrogich* lista = o.GetLista();
             for (int i = 0; i < n; ++i)
                 lista->DodajElement();
             for (int i = 0; i < n; ++i)
                 lista->Element(i)->UstawWsk(lista->Element(n - 1 - i));
             // Marks the list as set.
             o.UstawMaWartosc(TWrogi::Lista, true);
             return Bajty(o);
         },
         CzytajBajty},
        {"bajty: dlugi tekst",
         [](int n) {
             TWrogi o;
             o.SetTekstPola(TWrogi::Tekst, String(static_cast<size_t>(n), u'a'));
             return Bajty(o);
         },
         CzytajBajty},
        {"csv: wiersze",
         [](int n) { return Powtorz(n, [](int i) { return "a;" + std::to_string(i) + ";5\r\n"; }); },
         CzytajCSV},
        {"csv: dlugie pole",
         [](int n) { return "\"" + std::string(static_cast<size_t>(n), 'a') + "\"\r\n"; },
         CzytajCSV},
    };
    return rodzaje;
}

const int Rozmiary[] = {10000, 100000, 1000000};
// A run slower than this at 10^5 would take minutes at 10^6.
const double MaksCzasPrzed1e6 = 2.0;

// ns per unit by kind and size; absent when not measured.
std::map<std::string, std::map<int, double>>& Wyniki() {
    static std::map<std::string, std::map<int, double>> w;
    return w;
}

// The size n / 10 is measured first because sizes are registered in ascending order. Its ns per
// unit times n / 10 times 1e-9 gives its seconds. At 30,000 ns and 10^5 units that is 3 s, over 2,
// so 10^6 is skipped. The size 10^4 never has a smaller result and always runs.
void Mierz(benchmark::State& stan, const TRodzaj* r, int n) {
    auto& wyniki = Wyniki()[r->nazwa];
    auto wczesniej = wyniki.find(n / 10);
    if (wczesniej != wyniki.end() && wczesniej->second * (n / 10) * 1e-9 > MaksCzasPrzed1e6) {
        stan.SkipWithError("too slow at the smaller size");
        for (auto _ : stan) {
        }
        return;
    }
    // The input is generated before the timed loop.
    Dane d = r->dane(n);
    double najlepszy = 0;
    for (auto _ : stan) {
        // Constructed inside the loop so its destruction, and the freeing of what was read, falls
        // after the time is taken.
        TWrogi o;
        double t0 = CzasWatku();
        r->czytaj(d, o);
        double s = CzasWatku() - t0;
        // Keeps the fastest of the three iterations.
        if (najlepszy == 0 || s < najlepszy)
            najlepszy = s;
        // Reported as manual time, in step with UseManualTime at registration.
        stan.SetIterationTime(s);
    }
    stan.SetItemsProcessed(static_cast<int64_t>(n) * stan.iterations());
    // ns per unit from the best run: 0.05 s at 10^5 units gives 500 ns.
    wyniki[n] = najlepszy * 1e9 / n;
}

} // namespace

int main(int argc, char** argv) {
    // Memory freed stays with the process: the first touches of fresh pages belong to it, not
    // to the reading measured in a later run.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Blocks under 32 MiB come from the heap rather than fresh mappings, so memory freed by one
    // run is reused by the next.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Each kind registers its sizes smallest first, the order Mierz relies on to skip 10^6.
    for (const TRodzaj& r : Rodzaje())
        for (int n : Rozmiary)
            benchmark::RegisterBenchmark((std::string(r.nazwa) + "/" + std::to_string(n)).c_str(),
                                         Mierz, &r, n)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // One row per kind: ns per unit at each size and the ratio of 10^6 to 10^4.
    std::printf("\n%-36s %10s %10s %10s %8s\n", "kind", "ns 1e4", "ns 1e5", "ns 1e6", "1e6/1e4");
    bool wszystkie = true;
    for (const TRodzaj& r : Rodzaje()) {
        const auto& w = Wyniki()[r.nazwa];
        std::printf("%-36s", r.nazwa);
        for (int n : Rozmiary) {
            auto it = w.find(n);
            if (it == w.end())
                std::printf(" %10s", "-");
            else
                std::printf(" %10.1f", it->second);
        }
        auto a = w.find(10000), b = w.find(1000000);
        if (a != w.end() && b != w.end()) {
            // 120 ns against 50 ns gives 2.40, which is flagged and fails the goal.
            double stosunek = b->second / a->second;
            std::printf(" %8.2f%s\n", stosunek, stosunek <= 2 ? "" : "  > 2");
            wszystkie = wszystkie && stosunek <= 2;
        } else {
            // Without a 10^6 result, "too slow" means 10^5 ran and 10^6 was skipped. Either way
            // the goal counts as not met.
            std::printf(" %8s\n", w.count(100000) ? "too slow" : "-");
            wszystkie = false;
        }
    }
    std::printf("\ngoal (time per unit at 10^6 at most twice that at 10^4 for every kind): %s\n",
                wszystkie ? "met" : "NOT met");
    // The exit code is 0 whether or not the goal was met.
    return 0;
}
