#pragma once
// Conversions between UTF-16 text and 8-bit text: UTF-8, code page 1250 and ISO 8859-2.
#include "Tekst.h"

const unsigned CP_WIN1250 = 1250;
const unsigned CP_ISO88592 = 28592;
const unsigned CP_UTF8_KOD = 65001;

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD, as the system's decoder does.
String UTF8NaTekst(std::string_view dane);
AnsiString TekstNaUTF8(StringView tekst);
bool JestPoprawnymUTF8(std::string_view dane);

// 8-bit text of a code page (1250, 28592 or 65001) to UTF-16.
String AnsiNaTekst(std::string_view dane, unsigned stronaKodowa);
String PolskiAnsiNaTekst(std::string_view dane);

// UTF-16 to a code page; characters it cannot hold become znakZastepczy.
AnsiString TekstNaAnsi(StringView tekst, unsigned stronaKodowa, char znakZastepczy,
                       bool* uzytoZastepczego);
// UTF-16 to code page 1250, unknown characters as "?".
AnsiString PolskiAnsi(StringView tekst);
AnsiString AnsiNaUTF8(std::string_view dane, unsigned stronaKodowa);

// Byte-wise re-coding of the 18 Polish letters between code page 1250 and ISO 8859-2; every
// other byte is copied unchanged.
AnsiString Win1250NaISO88592(std::string_view dane);
AnsiString ISO88592NaWin1250(std::string_view dane);
