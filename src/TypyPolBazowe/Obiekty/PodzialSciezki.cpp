/*
 * Parses dotted object paths with bracketed list indices, one head or one index at a time.
 */
#include "TypyPolBazowe/Obiekty/PodzialSciezki.h"

#include <climits>

void PodzielSciezke(StringView sciezka, StringView& glowa, StringView& reszta) {
    size_t p = sciezka.find_first_of(u".[");
    if (p == StringView::npos) {
        glowa = sciezka;
        reszta = StringView();
        return;
    }
    glowa = sciezka.substr(0, p);
    // E.g. "a.b[1]" gives "a" and "b[1]", while "a[1].b" gives "a" and "[1].b", leaving the
    // bracket for the list.
    reszta = sciezka[p] == u'.' ? sciezka.substr(p + 1) : sciezka.substr(p);
}

bool PodzielIndeks(StringView sciezka, int& nr, StringView& reszta) {
    if (sciezka.empty() || sciezka[0] != u'[')
        return false;
    size_t zamkniecie = sciezka.find(u']');
    // The closing bracket must sit at position 2 to 11, which allows 1 to 10 digits; values above
    // INT_MAX are still refused below.
    if (zamkniecie == StringView::npos || zamkniecie < 2 || zamkniecie > 11)
        return false;
    long long n = 0;
    for (size_t i = 1; i < zamkniecie; ++i) {
        if (sciezka[i] < u'0' || sciezka[i] > u'9')
            return false;
        n = n * 10 + (sciezka[i] - u'0');
    }
    if (n > INT_MAX)
        return false;
    nr = static_cast<int>(n);
    reszta = sciezka.substr(zamkniecie + 1);
    if (!reszta.empty() && reszta[0] == u'.')
        reszta = reszta.substr(1);
    return true;
}
