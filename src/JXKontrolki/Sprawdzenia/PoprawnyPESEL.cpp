/*
 * Weighs the first ten digits by 1, 3, 7 and 9 in turn; the sum's complement to ten must be the
 * last digit, e.g. a sum of 101 gives 9.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyPESEL.h"

#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnyPESEL(StringView p_Tekst) {
    if (p_Tekst.size() != 11 || !ZnakiZeZbioru(p_Tekst, ZbiorCyfr))
        return false;
    static const int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += wagi[i] * (p_Tekst[static_cast<size_t>(i)] - u'0');
    return (10 - suma % 10) % 10 == p_Tekst[10] - u'0';
}
