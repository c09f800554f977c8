#pragma once
// The system's text types: UTF-16 in memory, 8-bit text (code page 1250 unless said otherwise).
#include <cstdint>
#include <string>
#include <string_view>

using String = std::u16string;
using StringView = std::u16string_view;
using AnsiString = std::string;
using Char = char16_t;

const Char CR = u'\r';
const Char LF = u'\n';

// Plain ASCII text to String (literals of our own, numbers).
String AsciiNaTekst(std::string_view ascii);
// String to ASCII where every character is known to be below 128 (for diagnostics).
std::string TekstNaAscii(StringView tekst);

String IntToStr(int64_t v);
String UIntToStr(uint64_t v);

// Letter case the way the platform's UpperCase does it: only a to z.
String UpperCaseAscii(StringView s);
// Full letter case for the Latin, Polish and other common letters.
String UpperCase(StringView s);
String LowerCase(StringView s);
Char UpCaseChar(Char c);
Char LowCaseChar(Char c);

// Comparison without letter case (UpperCase rule); answers <0, 0, >0.
int CompareTextNoCase(StringView a, StringView b);
bool SameText(StringView a, StringView b);

String Trim(StringView s);
// Folder with a trailing path separator.
String ZSeparatorem(StringView folder);
// The file name of a path: what follows its last separator or drive colon.
String NazwaPlikuZeSciezki(StringView sciezka);
