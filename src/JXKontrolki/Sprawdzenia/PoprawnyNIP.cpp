/*
 * Strips dashes only from texts matching one of the two masks, so other dashed texts fail the
 * digit test.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyNIP.h"

#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnyNIP(StringView p_Tekst) {
    String nip(p_Tekst);
    if (PasujeDoMaski(nip, u"000-000-00-00") || PasujeDoMaski(nip, u"000-00-00-000"))
        nip = UsunZnak(nip, u'-');
    if (nip.size() != 10 || !ZnakiZeZbioru(nip, ZbiorCyfr))
        return false;
    static const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += wagi[i] * (nip[static_cast<size_t>(i)] - u'0');
    // The weighted sum, modulo 11 and then modulo 10, must equal the tenth digit.
    return suma % 11 % 10 == nip[9] - u'0';
}
