/*
 * Checks in a fixed order and stops at the first failure: each character, then the length, then
 * whether the text converts to code page 1250 without substitutes.
 */
#include "JXKontrolki/Sprawdzenia/SprawdzNazweFirmy.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TekstyPomocnicze.h"

bool SprawdzNazweFirmy(StringView p_Tekst, int p_MaxDlugosc, String& p_Przyczyna) {
    p_Przyczyna.clear();
    for (Char c : p_Tekst) {
        // The reason gives the code's number, e.g. "- zawiera niedozwolony znak o kodzie 9" for a
        // tab.
        if (c < 32) {
            p_Przyczyna = String(u"- ") + u"zawiera niedozwolony znak" + u" " + u"o kodzie" + u" " +
                          IntToStr(c);
            return false;
        }
        if (c == u'"' || c == u'%' || c == u'\'') {
            p_Przyczyna = String(u"- ") + u"zawiera niedozwolony znak" + u" " + c;
            return false;
        }
    }
    const int64_t dlugosc = static_cast<int64_t>(p_Tekst.size());
    if (dlugosc > p_MaxDlugosc) {
        // With a limit of 20 and 23 characters the excess is 3; FormaLiczebnika picks the Polish
        // form for that count.
        const int64_t nadmiar = dlugosc - p_MaxDlugosc;
        const String wzorzec =
            FormaLiczebnika(nadmiar, u"jest za długi o %d znak", u"jest za długi o %d znaki",
                            u"jest za długi o %d znaków");
        p_Przyczyna = u"- " + Format(wzorzec, {static_cast<long long>(nadmiar)});
        return false;
    }
    bool zastepczy = false;
    // Only the flag is used; the converted text is discarded.
    TekstNaAnsi(p_Tekst, CP_WIN1250, '?', &zastepczy);
    if (zastepczy) {
        p_Przyczyna = String(u" - ") + u"zawiera niepolskie znaki";
        return false;
    }
    return true;
}
