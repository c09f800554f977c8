#include "LogBledow.h"

#include "KonwersjaTekstu.h"

namespace {

const std::string_view ZnacznikUTF8 = "\xEF\xBB\xBF";

String DekodujLinie(std::string_view bajty, TDekoderAnsi dekoder) {
    return JestPoprawnymUTF8(bajty) ? UTF8NaTekst(bajty) : dekoder(bajty);
}

} // namespace

std::vector<String> LinieLogu(std::string_view bajty, TDekoderAnsi dekoder) {
    if (bajty.starts_with(ZnacznikUTF8))
        bajty.remove_prefix(ZnacznikUTF8.size());
    std::vector<String> linie;
    size_t poczatek = 0;
    for (;;) {
        size_t cr = bajty.find('\r', poczatek);
        if (cr == std::string_view::npos)
            break;
        linie.push_back(DekodujLinie(bajty.substr(poczatek, cr - poczatek), dekoder));
        poczatek = cr + 1;
        if (poczatek < bajty.size() && bajty[poczatek] == '\n')
            ++poczatek;
    }
    if (poczatek < bajty.size())
        linie.push_back(DekodujLinie(bajty.substr(poczatek), dekoder));
    return linie;
}

AnsiString PrzytnijLog(std::string_view bajty, int64_t cel, TDekoderAnsi dekoder) {
    std::vector<String> linie = LinieLogu(bajty, dekoder);
    int64_t wielkosc = static_cast<int64_t>(bajty.size());
    size_t pierwsza = 0;
    while (pierwsza < linie.size() && wielkosc > cel)
        wielkosc -= static_cast<int64_t>(linie[pierwsza++].size()) + 2;
    AnsiString wynik(ZnacznikUTF8);
    for (size_t i = pierwsza; i < linie.size(); ++i) {
        wynik += TekstNaUTF8(linie[i]);
        wynik += "\r\n";
    }
    return wynik;
}

AnsiString LiniaLogu(TDateTime czas, const String& wersjaSystemu, const String& tekst) {
    return TekstNaUTF8(u"-> " + DataCzasNaTekst(czas) + u"\tV " + wersjaSystemu + u"\t" + tekst) +
           "\r\n";
}
