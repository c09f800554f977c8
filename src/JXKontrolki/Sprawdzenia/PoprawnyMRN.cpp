/*
 * Tests the length first, so the four indexed characters exist; ZnakiZeZbioru then checks from
 * position 5 to the end.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyMRN.h"

#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnyMRN(StringView p_Tekst, bool p_Dlugie) {
    if (p_Tekst.size() != 18 && !(p_Dlugie && p_Tekst.size() == 35))
        return false;
    return JestCyfra(p_Tekst[0]) && JestCyfra(p_Tekst[1]) && JestWielkaLitera(p_Tekst[2]) &&
           JestWielkaLitera(p_Tekst[3]) && ZnakiZeZbioru(p_Tekst, ZbiorCyfrIWielkichLiter, 5);
}
