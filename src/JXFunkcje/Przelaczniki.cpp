/*
 * Splits a command line into parameters and finds switches of the form -(name)value among them.
 * ParametryLiniiPolecen walks the text once, stopping at its size or at the first zero character.
 * WartoscPrzelacznikaZ then scans the resulting list in order.
 */
#include "JXFunkcje/Przelaczniki.h"

std::vector<String> ParametryLiniiPolecen(StringView linia) {
    std::vector<String> parametry;
    size_t p = 0;
    const auto koniec = [&](size_t i) { return i >= linia.size() || linia[i] == 0; };
    for (;;) {
        for (;;) {
            while (!koniec(p) && linia[p] <= u' ')
                ++p;
            // An empty pair of quotes before a parameter yields no empty parameter; for example ab
            // "" cd gives ab and cd.
            if (!koniec(p + 1) && linia[p] == u'"' && linia[p + 1] == u'"')
                p += 2;
            else
                break;
        }
        if (koniec(p))
            return parametry;
        String parametr;
        while (!koniec(p) && linia[p] > u' ') {
            if (linia[p] != u'"') {
                parametr.push_back(linia[p++]);
                continue;
            }
            // Inside quotes blanks are kept; a quote with no closing partner runs to the end of
            // the line.
            for (++p; !koniec(p) && linia[p] != u'"'; ++p)
                parametr.push_back(linia[p]);
            if (!koniec(p))
                ++p;
        }
        parametry.push_back(std::move(parametr));
    }
}

bool WartoscPrzelacznikaZ(const std::vector<String>& parametry, StringView nazwa,
                          bool rozrozniajWielkosc, String& wartosc) {
    for (const String& p : parametry) {
        if (!p.starts_with(u"-("))
            continue;
        size_t koniec = p.find(u')', 2);
        if (koniec == String::npos)
            continue;
        StringView nazwaPrzelacznika = StringView(p).substr(2, koniec - 2);
        if (rozrozniajWielkosc ? nazwaPrzelacznika == nazwa : SameText(nazwaPrzelacznika, nazwa)) {
            wartosc = p.substr(koniec + 1);
            return true;
        }
    }
    return false;
}
