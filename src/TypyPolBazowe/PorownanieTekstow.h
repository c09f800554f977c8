#pragma once
// Text comparison of the framework, chosen by locale and letter case:
// 0 or 4096: by code point, bytes 128..255 taken as their code page 1250 characters, and with
// case ignored only a to z raised; 127: ordinal, or ignoring ASCII case; any other locale: the
// operating system's comparison for that locale (natively: as 0, with the full case rule).
#include "Tekst.h"
#include "Wyliczenia.h"

int PorownajTeksty(StringView a, StringView b, TRozmiarLiter rozmLiter, int localeID);
// 8-bit texts: ordinal bytes, ignoring ASCII case unless case matters.
int PorownajTeksty8(std::string_view a, std::string_view b, TRozmiarLiter rozmLiter);

// The system comparison for other locales; a Win32 build installs CompareStringW here.
using TPorownanieSystemowe = int (*)(StringView a, StringView b, bool ignorujWielkosc, int localeID);
void UstawPorownanieSystemowe(TPorownanieSystemowe funkcja);
