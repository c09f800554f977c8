#include "TypyPolBazowe/Pola/TPoleNumeryczne.h"

// Registers the two abstract number classes, floating numbers under numbers under the base field,
// with no factory passed.
const TMetaPola& TPoleNumeryczne::Klasa() {
    static const TMetaPola k(u"TPoleNumeryczne", &TPole::Klasa(), nullptr);
    return k;
}

const TMetaPola& TPoleZmiennoprzecinkowe::Klasa() {
    static const TMetaPola k(u"TPoleZmiennoprzecinkowe", &TPoleNumeryczne::Klasa(), nullptr);
    return k;
}
