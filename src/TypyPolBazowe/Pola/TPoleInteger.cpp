/*
 * Registers the signed 32-bit integer field class under the integer base, with its factory and
 * field place.
 */
#include "TypyPolBazowe/Pola/TPoleInteger.h"

const TMetaPola& TPoleInteger::Klasa() {
    static const TMetaPola k(u"TPoleInteger", &TPoleCalkowitoliczbowe::Klasa(),
                             FabrykaKlasy<TPoleInteger>,
                             MiejscePola<TPoleInteger>());
    return k;
}
