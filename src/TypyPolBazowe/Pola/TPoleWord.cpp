/*
 * Registers the unsigned 16-bit integer field class under the integer base, with its factory and
 * field place.
 */
#include "TypyPolBazowe/Pola/TPoleWord.h"

const TMetaPola& TPoleWord::Klasa() {
    static const TMetaPola k(u"TPoleWord", &TPoleCalkowitoliczbowe::Klasa(),
                             FabrykaKlasy<TPoleWord>,
                             MiejscePola<TPoleWord>());
    return k;
}
