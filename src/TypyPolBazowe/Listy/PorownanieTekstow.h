#pragma once
// Text comparison of the framework, chosen by locale and letter case:
// 0 or 4096: by code point, bytes 128..255 taken as their code page 1250 characters, and with
// case ignored only a to z raised; 127: ordinal, or ignoring ASCII case; any other locale: the
// operating system's comparison for that locale: CompareStringW on Windows (an error of the
// system is raised as EOSError); natively, where no locale tables are at hand, by code point
// as for 0, with the full case rule of UpperCase when case is ignored.
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Tekst.h"
#include "TypyPolBazowe/Klasy/Wyliczenia.h"

int PorownajTeksty(StringView a, StringView b, TRozmiarLiter rozmLiter, int localeID);

// The rule of locales 0 and 4096, inline for the sorts and searches that ask it millions of
// times: -1, 0 or 1.
inline int PorownajTekstyKodami(StringView a, StringView b, bool ignorujWielkosc) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        Char ca = a[i], cb = b[i];
        if (ca == cb)
            continue;
        if (ca >= 128 && ca <= 255)
            ca = ZnakiWin1250[ca - 128];
        if (cb >= 128 && cb <= 255)
            cb = ZnakiWin1250[cb - 128];
        if (ignorujWielkosc) {
            if (ca >= u'a' && ca <= u'z')
                ca = static_cast<Char>(ca - 32);
            if (cb >= u'a' && cb <= u'z')
                cb = static_cast<Char>(cb - 32);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
// 8-bit texts: ordinal bytes, ignoring ASCII case unless case matters.
int PorownajTeksty8(std::string_view a, std::string_view b, TRozmiarLiter rozmLiter);

// The system comparison for other locales (tests put their own in; nil restores the default).
using TPorownanieSystemowe = int (*)(StringView a, StringView b, bool ignorujWielkosc,
                                     int localeID);
void UstawPorownanieSystemowe(TPorownanieSystemowe funkcja);
