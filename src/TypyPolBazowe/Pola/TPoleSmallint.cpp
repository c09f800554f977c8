/*
 * Registers the signed 16-bit integer field class under the integer base, with its factory and
 * field place.
 */
#include "TypyPolBazowe/Pola/TPoleSmallint.h"

const TMetaPola& TPoleSmallint::Klasa() {
    static const TMetaPola k(u"TPoleSmallint", &TPoleCalkowitoliczbowe::Klasa(),
                             FabrykaKlasy<TPoleSmallint>,
                             MiejscePola<TPoleSmallint>());
    return k;
}
