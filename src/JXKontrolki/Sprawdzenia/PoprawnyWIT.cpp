/*
 * Polish references must match the mask and, with a positive date, carry its four-digit year at
 * positions 6 to 9; other references get only a shape test.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyWIT.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnyWIT(StringView p_Tekst, TDateTime p_DataWaznosci) {
    if (p_Tekst.starts_with(u"PL")) {
        if (!PasujeDoMaski(p_Tekst, u"PLWIT000000000"))
            return false;
        if (p_DataWaznosci <= 0)
            return true;
        // E.g. a date in 2021 needs "PLWIT2021" followed by five digits.
        return JestDataCzasem(p_DataWaznosci) &&
               p_Tekst.substr(5, 4) == Format(u"%.4d", {DecodeDateTime(p_DataWaznosci).rok});
    }
    return p_Tekst.size() >= 5 && JestWielkaLitera(p_Tekst[0]) && JestWielkaLitera(p_Tekst[1]) &&
           ZnakiZeZbioru(p_Tekst, ZbiorCyfrIWielkichLiter, 3);
}
