/*
 * Parses the text as a decimal number with the system's format settings, then checks the sign;
 * only for the extended edit does it go on to count digits and decimals.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnaLiczba.h"

#include <algorithm>

#include "JXFunkcje/FormatLiczb.h"
#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnaLiczba(StringView p_Tekst, int16_t p_MaxLiczbaCyfr, int16_t p_Precyzja,
                    bool p_UjemneTez, bool p_WPoluJXExtEdit) {
    double wartosc = 0;
    if (!TryStrToFloat(p_Tekst, wartosc, UstawieniaSystemowe()))
        return false;
    if (wartosc < 0 && !p_UjemneTez)
        return false;
    if (!p_WPoluJXExtEdit)
        return true;
    if (p_MaxLiczbaCyfr < 0)
        return false;
    // Every digit counts, before the separator and after it: "-12,50" has 4.
    const auto cyfry = std::count_if(p_Tekst.begin(), p_Tekst.end(), JestCyfra);
    if (p_MaxLiczbaCyfr > 0 && cyfry > p_MaxLiczbaCyfr)
        return false;
    if (p_Precyzja == -1)
        return true;
    // The decimals are everything after the last separator: "12,345" has 3 and fails Precyzja 2.
    const size_t separator = p_Tekst.find_last_of(u".,");
    if (separator == StringView::npos)
        return true;
    // With no decimals allowed any separator fails, even one with nothing after it.
    return p_Precyzja > 0 && static_cast<int>(p_Tekst.size() - separator - 1) <= p_Precyzja;
}
