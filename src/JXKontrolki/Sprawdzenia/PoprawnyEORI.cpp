/*
 * Accepts the literal marker, or two leading capitals and then, from position 3, only digits,
 * capitals or dashes.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyEORI.h"

#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnyEORI(StringView p_Tekst) {
    if (p_Tekst == u"NATURAL PERSON")
        return true;
    return p_Tekst.size() >= 3 && JestWielkaLitera(p_Tekst[0]) && JestWielkaLitera(p_Tekst[1]) &&
           ZnakiZeZbioru(p_Tekst, ZbiorCyfrIWielkichLiter + u"-", 3);
}
