#pragma once
// Guarantee numbers ("OGL/000000/00/000000/0000" or "OGL/000000/000000/0000") and permit numbers
// (the same with "PWD"); the last four digits are a year between 1970 and 2037.
#include "JXFunkcje/Tekst.h"

bool PoprawnyOGL(StringView p_Tekst);
bool PoprawnyPWD(StringView p_Tekst);
// Whether a text is meant as one of them: it begins with "OGL" or "PWD" (letter case counts).
bool ZaczynaSieOdOglLubPwd(StringView p_Tekst);
