/*
 * Weighs every digit but the last by 3 and 1 in the order the length sets, and compares the sum's
 * complement to ten with the last digit.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyEAN.h"

#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnyEAN(StringView p_Tekst) {
    const size_t dl = p_Tekst.size();
    if ((dl != 8 && dl != 13) || !ZnakiZeZbioru(p_Tekst, ZbiorCyfr))
        return false;
    // Positions from 1: EAN-8 weighs the odd ones 3, EAN-13 the even ones.
    const int wagaNieparzystych = dl == 8 ? 3 : 1, wagaParzystych = dl == 8 ? 1 : 3;
    int suma = 0;
    for (size_t i = 0; i + 1 < dl; ++i)
        suma += (p_Tekst[i] - u'0') * (i % 2 == 0 ? wagaNieparzystych : wagaParzystych);
    // E.g. a sum of 89 gives (10 - 9) % 10 = 1; a sum ending in 0 gives 0, not 10.
    return (10 - suma % 10) % 10 == p_Tekst[dl - 1] - u'0';
}
