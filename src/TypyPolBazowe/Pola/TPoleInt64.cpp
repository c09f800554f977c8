/*
 * Registers the signed 64-bit field's class under the integer base class.
 */
#include "TypyPolBazowe/Pola/TPoleInt64.h"

const TMetaPola& TPoleInt64::Klasa() {
    static const TMetaPola k(u"TPoleInt64", &TPoleCalkowitoliczbowe::Klasa(),
                             FabrykaKlasy<TPoleInt64>,
                             MiejscePola<TPoleInt64>());
    return k;
}
