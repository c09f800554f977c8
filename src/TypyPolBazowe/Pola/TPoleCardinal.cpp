/*
 * Registers the unsigned 32-bit field's class and reads its text. Any 64-bit decimal passes the
 * parse, so -1 or 5000000000 fail at the shared range check, not here.
 */
#include "TypyPolBazowe/Pola/TPoleCardinal.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/Wyjatki.h"

const TMetaPola& TPoleCardinal::Klasa() {
    static const TMetaPola k(u"TPoleCardinal", &TPoleCalkowitoliczbowe::Klasa(),
                             FabrykaKlasy<TPoleCardinal>,
                             MiejscePola<TPoleCardinal>());
    return k;
}

void TPoleCardinal::SetJakoString(const String& wartosc) {
    int64_t v;
    if (!TryStrToInt64(wartosc, v))
        throw JXException(Format(u"błędna wartość Cardinal: %s", {wartosc}));
    UstawWZakresie(v, wartosc);
}
