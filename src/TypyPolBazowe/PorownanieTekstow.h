#pragma once
// Text comparison of the framework, chosen by locale and letter case:
// 0 or 4096: by code point, bytes 128..255 taken as their code page 1250 characters, and with
// case ignored only a to z raised; 127: ordinal, or ignoring ASCII case; any other locale: the
// operating system's comparison for that locale: CompareStringW on Windows (an error of the
// system is raised as EOSError); natively, where no locale tables are at hand, by code point
// as for 0, with the full case rule of UpperCase when case is ignored.
#include "Tekst.h"
#include "Wyliczenia.h"

int PorownajTeksty(StringView a, StringView b, TRozmiarLiter rozmLiter, int localeID);
// 8-bit texts: ordinal bytes, ignoring ASCII case unless case matters.
int PorownajTeksty8(std::string_view a, std::string_view b, TRozmiarLiter rozmLiter);

// The system comparison for other locales (tests put their own in; nil restores the default).
using TPorownanieSystemowe = int (*)(StringView a, StringView b, bool ignorujWielkosc,
                                     int localeID);
void UstawPorownanieSystemowe(TPorownanieSystemowe funkcja);
