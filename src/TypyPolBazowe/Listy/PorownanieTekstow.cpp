/*
 * Routes each text comparison by locale: 0 and 4096 go to the inline code-point rule, 127 to an
 * ordinal loop here, and every other locale to a replaceable system function whose answer is
 * folded to -1, 0 or 1. 8-bit texts have their own byte loop.
 */
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"

#ifdef _WIN32
// PorownanieLokalne_win.cpp (the library): the system's CompareStringW for the locale.
int PorownajTekstyWin32(StringView a, StringView b, bool ignorujWielkosc, int localeID);
#endif

namespace {

int Znak(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

#ifdef _WIN32
const TPorownanieSystemowe PorownanieDomyslne = PorownajTekstyWin32;
#else
int PorownajNatywnie(StringView a, StringView b, bool ignorujWielkosc, int) {
    if (ignorujWielkosc)
        return CompareTextNoCase(a, b);
    return PorownajTekstyKodami(a, b, false);
}

const TPorownanieSystemowe PorownanieDomyslne = PorownajNatywnie;
#endif

// Shared by all calls. It starts as the platform default and is swapped only by
// UstawPorownanieSystemowe.
TPorownanieSystemowe PorownanieSystemowe = PorownanieDomyslne;

} // namespace

void UstawPorownanieSystemowe(TPorownanieSystemowe funkcja) {
    // A nil function restores the default, so calls always have a function to call.
    PorownanieSystemowe = funkcja ? funkcja : PorownanieDomyslne;
}

int PorownajTeksty(StringView a, StringView b, TRozmiarLiter rozmLiter, int localeID) {
    bool ignoruj = rozmLiter == rlRozmLiterNiewazny;
    if (localeID == 0 || localeID == 4096)
        return PorownajTekstyKodami(a, b, ignoruj);
    // Only a to z are raised, by subtracting 32. A common prefix puts the shorter text first, so
    // "ab" sorts before "abc". Ignoring case, "abc" against "ABD" gives -1 at the third letter.
    if (localeID == 127) {
        size_t n = a.size() < b.size() ? a.size() : b.size();
        for (size_t i = 0; i < n; ++i) {
            Char ca = a[i], cb = b[i];
            if (ignoruj) {
                if (ca >= u'a' && ca <= u'z')
                    ca = static_cast<Char>(ca - 32);
                if (cb >= u'a' && cb <= u'z')
                    cb = static_cast<Char>(cb - 32);
            }
            if (ca != cb)
                return Znak(ca, cb);
        }
        return Znak(static_cast<int>(a.size()), static_cast<int>(b.size()));
    }
    int w = PorownanieSystemowe(a, b, ignoruj, localeID);
    // A system function may answer any signed number, such as 2; Znak turns that into 1.
    return Znak(w, 0);
}

int PorownajTeksty8(std::string_view a, std::string_view b, TRozmiarLiter rozmLiter) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        int ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (rozmLiter == rlRozmLiterNiewazny) {
            if (ca >= 'a' && ca <= 'z')
                ca -= 32;
            if (cb >= 'a' && cb <= 'z')
                cb -= 32;
        }
        if (ca != cb)
            return Znak(ca, cb);
    }
    return Znak(static_cast<int>(a.size()), static_cast<int>(b.size()));
}
