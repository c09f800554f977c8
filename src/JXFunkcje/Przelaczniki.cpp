#include "Przelaczniki.h"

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
