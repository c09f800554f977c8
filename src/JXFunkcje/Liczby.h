#pragma once
// Numbers as text in the stored forms and settings: decimal point ".", shortest exact form.
#include <cstdint>

#include "JXFunkcje/Tekst.h"

String FloatToStr(double v);
// Optional blanks around, optional sign, digits with one ".", optional exponent.
bool TryStrToFloat(StringView tekst, double& wynik);
// Optional blanks around, optional sign, decimal digits, within 64 bits.
bool TryStrToInt64(StringView tekst, int64_t& wynik);
bool TryStrToInt(StringView tekst, int32_t& wynik);
