#pragma once
// UTF-7 (code page 65000), for the systems that do not convert it themselves: letters, digits,
// the blank, tab, line ends and ' ( ) , - . / : ? stand for themselves; every other character
// is written as base64 of its UTF-16 units between "+" and "-"; "+" itself is "+-".
#include "JXFunkcje/Tekst.h"

String UTF7NaTekst(std::string_view dane);
AnsiString TekstNaUTF7(StringView tekst);
