#pragma once
// Conversions between UTF-16 text and 8-bit text of a code page. The framework's own pages
// (1250, ISO 8859-2, UTF-8) are converted here the same way everywhere; every other page by the
// system's conversion calls on Windows, and natively by tables of 1251, 1252, ISO 8859-1 and
// UTF-7 (another page natively: EConvertError).
#include "JXFunkcje/Tekst.h"

const unsigned CP_WIN1250 = 1250;
const unsigned CP_WIN1251 = 1251;
const unsigned CP_WIN1252 = 1252;
const unsigned CP_ISO88591 = 28591;
const unsigned CP_ISO88592 = 28592;
const unsigned CP_UTF7_KOD = 65000;
const unsigned CP_UTF8_KOD = 65001;

// The characters of bytes 0x80..0xFF of code page 1250.
extern const char16_t ZnakiWin1250[128];

// The system's default 8-bit code page: the system's own on Windows, 1250 natively. Tests set
// another one (0 gives the system's back).
unsigned StronaAnsiSystemu();
void UstawStroneAnsiSystemu(unsigned p_Strona);

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD, as the system's decoder does.
String UTF8NaTekst(std::string_view dane);
AnsiString TekstNaUTF8(StringView tekst);
bool JestPoprawnymUTF8(std::string_view dane);
// The same appended to out, for writers and readers that keep one buffer for every value;
// the strict one leaves out unchanged and answers false for malformed UTF-8.
void DopiszTekstUTF8(AnsiString& out, StringView tekst);
bool DopiszPoprawnyUTF8(String& out, std::string_view dane);

// 8-bit text of a code page to UTF-16.
String AnsiNaTekst(std::string_view dane, unsigned stronaKodowa);
String PolskiAnsiNaTekst(std::string_view dane);
// The same into out (replaced), so that one buffer serves every value of a reader.
void UTF8NaTekstDo(std::string_view dane, String& out);
void PolskiAnsiNaTekstDo(std::string_view dane, String& out);

// UTF-16 to a code page; characters it cannot hold become znakZastepczy (UTF-7 and UTF-8 hold
// every character).
AnsiString TekstNaAnsi(StringView tekst, unsigned stronaKodowa, char znakZastepczy,
                       bool* uzytoZastepczego);
// UTF-16 to code page 1250, unknown characters as "?"; when any had to be replaced and the
// system's 8-bit code page holds the whole text, its bytes instead (still taken as 1250 text).
AnsiString PolskiAnsi(StringView tekst);
AnsiString AnsiNaUTF8(std::string_view dane, unsigned stronaKodowa);

// Byte-wise re-coding of the 18 Polish letters between code page 1250 and ISO 8859-2; every
// other byte is copied unchanged.
AnsiString Win1250NaISO88592(std::string_view dane);
AnsiString ISO88592NaWin1250(std::string_view dane);
