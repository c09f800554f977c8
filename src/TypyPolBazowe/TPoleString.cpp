/*
 * Registers the text field class beneath the root field class.
 */
#include "TPoleString.h"

const TMetaPola& TPoleString::Klasa() {
    static const TMetaPola k(u"TPoleString", &TPole::Klasa(), FabrykaKlasy<TPoleString>);
    return k;
}
