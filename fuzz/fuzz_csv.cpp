// The CSV reader from any bytes: the first byte chooses the separator, the header, the encoding
// and the columns (none, by number, by header name, paths into a class with a field of every
// kind). Errors are the system's; nothing may crash, and a list of texts read without an error
// is written and read back to equal rows.
#include <cstdint>
#include <memory>
#include <string>

#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyXML.h"
#include "KlasyZapisu.h"
#include "ZapisStaly.h"

namespace {

struct TZwalniacz {
    void operator()(TObiektBazowy* o) const { o->Zwolnij(); }
};

struct TWybor {
    bool pelne; // the class with a field of every kind, else four texts
    TListaWartosci pola, kolumny;
    bool zglosBrakKol;
};

const TWybor Wybory[8] = {
    {false, {}, {}, false},
    {false, {}, {3, 0, 7}, false},
    {false, {}, {u"program", u"Dane", u"brak"}, true},
    {false, {u"Dane", 1}, {u"Program", 5}, false},
    {true, {}, {}, false},
    {true, {u"Tekst", u"Pod.Calkowita", u"Pod.Pod.Chwila", u"Linie", u"Liczby"}, {}, false},
    {true, {0, 3, 11, 13, u"Pod"}, {4, 3, 2, 1, 0}, true},
    {false, {0, 1}, {0}, false},
};

std::string Zapis(const TListaBazowa& l, char separator, bool naglowek, TTypKodowaniaCSV k) {
    TJXRawByteStringMaker s;
    l.ZapiszWPlikuCSV(u"fuzz.csv", {}, {}, separator, naglowek, k, &s);
    std::string wynik;
    s.DajWynik(wynik);
    return wynik;
}

void Czytaj(TListaObiektow& l, const std::string& dane, char separator, bool naglowek,
            TTypKodowaniaCSV k, const TWybor& wybor) {
    TJXReadOnlyRawByteStream s(dane);
    l.WczytajZPlikuCSV(u"fuzz.csv", wybor.pola, wybor.kolumny, separator, naglowek, k, &s,
                       wybor.zglosBrakKol);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const char separator = ";,\t|"[data[0] & 3];
    const bool naglowek = data[0] & 4;
    const auto kodowanie = static_cast<TTypKodowaniaCSV>((data[0] >> 3) & 3);
    const TWybor& wybor = Wybory[data[0] >> 5];
    const std::string wejscie(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::unique_ptr<TListaObiektow, TZwalniacz> lista(
        wybor.pelne ? static_cast<TListaObiektow*>(new TListaPelnych()) : new TListaRekordowXML());
    try {
        Czytaj(*lista, wejscie, separator, naglowek, kodowanie, wybor);
    } catch (const Exception&) {
        return 0;
    }
    if (wybor.pelne)
        return 0;
    // The reader skips a leading EF BB BF in every encoding, so an 8-bit first value that
    // begins with those bytes cannot come back whole.
    if (kodowanie != tkcUTF8 &&
        Zapis(*lista, separator, naglowek, kodowanie).rfind("\xEF\xBB\xBF", 0) == 0)
        return 0;
    // The first writing may change bytes the encoding cannot carry.
    SprawdzZapisStaly([&] { return Zapis(*lista, separator, naglowek, kodowanie); },
                      [&](const std::string& zapis) {
                          lista.reset(new TListaRekordowXML());
                          Czytaj(*lista, zapis, separator, naglowek, kodowanie, TWybor{});
                      });
    return 0;
}
