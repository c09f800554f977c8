/*
 * Sums each character's value times its weight over a range counted from 1, then takes the sum
 * modulo 11 and then 10. Example: "A1" over 1..2 gives 10*1 + 1*2 = 12, remainder 1.
 */
#include "JXKontrolki/Sprawdzenia/CyfraKontrolnaISO6346.h"

#include "JXFunkcje/TekstyPomocnicze.h"

namespace {

int Wartosc(Char c) {
    if (JestCyfra(c))
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        c = static_cast<Char>(c - u'a' + u'A');
    // Anything else, punctuation included, counts as 0.
    if (!JestWielkaLitera(c))
        return 0;
    // A=10, then 11, 22 and 33 are left out.
    static const int litery[26] = {10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24,
                                   25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38};
    return litery[c - u'A'];
}

} // namespace

int CyfraKontrolnaISO6346(StringView p_Tekst, int p_Od, int p_Do) {
    long long suma = 0;
    long long waga = 1;
    for (int k = p_Od; k <= p_Do; ++k) {
        // Places outside the text add nothing but still move the weight on.
        if (k >= 1 && static_cast<size_t>(k) <= p_Tekst.size())
            suma += Wartosc(p_Tekst[static_cast<size_t>(k - 1)]) * waga;
        waga = waga * 2 % 11; // only the remainder of the sum matters
    }
    return static_cast<int>(suma % 11 % 10);
}
