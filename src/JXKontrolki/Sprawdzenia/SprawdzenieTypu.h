#pragma once
// The check of a data type over a text that is not empty, as the validator of the type runs it
// once the text is cleaned: the identifier checks; numbers within the settings' limits, integers
// within the range; dates and times of the system's format settings. Types without a check
// answer true.
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"

// p_MaxLength 35 allows long MRNs; p_WPoluJXExtEdit: the field is the library's extended edit,
// whose decimal numbers are held to MaxLiczbaCyfr and Precyzja.
bool PoprawnyTekstTypu(TTypDanych p_Typ, StringView p_Tekst, const TWalidacja& p_Opcje,
                       int p_MaxLength, bool p_WPoluJXExtEdit);

// The limit of company names in the fields.
const int MaxDlugoscNazwyFirmy = 20;
