#pragma once
// The check digit of ISO 6346 (container numbers) over the characters p_Od..p_Do (from 1) of a
// text, as customs guarantee numbers use it: digits count as themselves, letters from A=10 with
// the multiples of 11 skipped, each weighed by 2 to the power of its place; 10 is written as 0.
#include "JXFunkcje/Tekst.h"

int CyfraKontrolnaISO6346(StringView p_Tekst, int p_Od, int p_Do);
