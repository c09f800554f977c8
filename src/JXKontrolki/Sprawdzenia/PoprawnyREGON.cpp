/*
 * Drops one leading "P" and all dashes, then needs 9 or 14 digits; the first nine carry their own
 * check digit, and a 14-digit number's second check is skipped when its last five digits are
 * zeros.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyREGON.h"

#include "JXFunkcje/TekstyPomocnicze.h"

namespace {

int SumaWazona(StringView cyfry, const int* wagi, int ile) {
    int suma = 0;
    for (int i = 0; i < ile; ++i)
        suma += wagi[i] * (cyfry[static_cast<size_t>(i)] - u'0');
    return suma;
}

} // namespace

bool PoprawnyREGON(StringView p_Tekst) {
    String regon(p_Tekst);
    // Any other leading non-digit fails; an empty text skips this and fails the length test.
    if (!regon.empty() && !JestCyfra(regon[0])) {
        if (regon[0] != u'P')
            return false;
        regon.erase(0, 1);
    }
    regon = UsunZnak(regon, u'-');
    if ((regon.size() != 9 && regon.size() != 14) || !ZnakiZeZbioru(regon, ZbiorCyfr))
        return false;
    static const int wagi9[8] = {8, 9, 2, 3, 4, 5, 6, 7};
    if (SumaWazona(regon, wagi9, 8) % 11 % 10 != regon[8] - u'0')
        return false;
    if (regon.size() == 9 || regon.compare(9, 5, u"00000") == 0)
        return true;
    static const int wagi14[13] = {2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8};
    return SumaWazona(regon, wagi14, 13) % 11 % 10 == regon[13] - u'0';
}
