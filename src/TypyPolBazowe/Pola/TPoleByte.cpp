/*
 * Registers TPoleByte under the integer field class, with its factory and in-place maker.
 */
#include "TypyPolBazowe/Pola/TPoleByte.h"

const TMetaPola& TPoleByte::Klasa() {
    static const TMetaPola k(u"TPoleByte", &TPoleCalkowitoliczbowe::Klasa(),
                             FabrykaKlasy<TPoleByte>,
                             MiejscePola<TPoleByte>());
    return k;
}
