/*
 * Rejects a text holding any of the six forbidden characters, or holding two colons or more.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnaSciezka.h"

#include <algorithm>

bool PoprawnaSciezka(StringView p_Tekst) {
    if (p_Tekst.find_first_of(u"\"*<>?|") != StringView::npos)
        return false;
    return std::count(p_Tekst.begin(), p_Tekst.end(), u':') <= 1;
}
