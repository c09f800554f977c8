/*
 * Splits a path at its first "." or "[": "a.b[2]" gives "a" and "b[2]", and "a[2].b" gives "a" and
 * "[2].b".
 */
#include "PodzialSciezki.h"

void PodzielSciezke(StringView sciezka, StringView& glowa, StringView& reszta) {
    size_t p = sciezka.find_first_of(u".[");
    if (p == StringView::npos) {
        glowa = sciezka;
        reszta = StringView();
        return;
    }
    glowa = sciezka.substr(0, p);
    reszta = sciezka[p] == u'.' ? sciezka.substr(p + 1) : sciezka.substr(p);
}
