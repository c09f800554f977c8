#pragma once
// Floating numbers as text and back with the separators of the given settings.
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/UstawieniaFormatu.h"

// The shortest text that reads back the same, with the settings' decimal separator and an
// exponent written as "E" and its digits ("1E20", "1,5E-7").
String FloatToStr(double v, const TFormatSettings& fs);
// Optional blanks around, optional sign, digits with the settings' decimal separator, optional
// exponent; no thousands separators.
bool TryStrToFloat(StringView tekst, double& wynik, const TFormatSettings& fs);
// The texts FloatToStr gives a value that is not finite, read back: "NAN", "INF", "-INF" (also
// "+INF"; any letter case, blanks around).
bool NieskonczonaZTekstu(StringView tekst, double& wynik);

// The platform's floating patterns: up to three sections "positive;negative;zero", "0" and "#"
// digit places, "." the decimal separator, "," thousands separators, "E+" "E-" "e+" "e-" an
// exponent, quoted text as it stands. An empty pattern gives FloatToStr.
String FormatFloat(StringView wzorzec, double v, const TFormatSettings& fs);
