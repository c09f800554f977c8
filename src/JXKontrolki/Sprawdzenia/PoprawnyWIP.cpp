/*
 * Judges Polish references by the validity date: 0 asks only for the mask, dates from
 * PierwszyMaja2016 on also ask for the year digits, and earlier non-zero dates ask only for digits
 * and capitals.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyWIP.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/TekstyPomocnicze.h"

namespace {

const StringView MaskaWIP = u"PLBOI440000000000";
const TDateTime PierwszyMaja2016 = 42491;

String DwieCyfryRoku(TDateTime data) {
    // Year modulo 100, zero-padded: 2005 gives "05".
    return Format(u"%.2d", {DecodeDateTime(data).rok % 100});
}

} // namespace

bool PoprawnyWIP(StringView p_Tekst, TDateTime p_DataWaznosci) {
    if (p_Tekst.starts_with(u"PL")) {
        if (p_DataWaznosci == 0)
            return PasujeDoMaski(p_Tekst, MaskaWIP);
        // The mask is tested first, so the year is read only from a text that matched it.
        if (p_DataWaznosci >= PierwszyMaja2016)
            return PasujeDoMaski(p_Tekst, MaskaWIP) && JestDataCzasem(p_DataWaznosci) &&
                   p_Tekst.substr(11, 2) == DwieCyfryRoku(p_DataWaznosci);
        return ZnakiZeZbioru(p_Tekst, ZbiorCyfrIWielkichLiter);
    }
    return p_Tekst.size() >= 6 && JestWielkaLitera(p_Tekst[0]) && JestWielkaLitera(p_Tekst[1]) &&
           p_Tekst.substr(2, 3) == u"BOI" && ZnakiZeZbioru(p_Tekst, ZbiorCyfrIWielkichLiter, 3);
}
