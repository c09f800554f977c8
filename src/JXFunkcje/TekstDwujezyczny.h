#pragma once
// A text shown in two languages: a Polish and an English literal side by side, the language flag
// picking one at the moment the text is shown.
#include "JXFunkcje/Tekst.h"

struct TTekstDwujezyczny {
    const Char* PL;
    const Char* EN;
    String Daj(bool english) const { return english ? EN : PL; }
};
