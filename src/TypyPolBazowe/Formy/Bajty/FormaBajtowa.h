#pragma once
// The pieces of the byte form that fields are written in: little-endian numbers, the compact
// length of a text (7, 14 or 30 bits) and the compact count or reference (15 or 31 bits).
// A short read raises "Stream read error", a short write "Stream write error".
#include <cstdint>

#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/Tekst.h"

class TZapisywaczDanych;
class TOdczytywaczDanych;

// A text's length: below 128 one byte; below 16384 two bytes, the high one first with its top
// bit set; else four bytes: bits 24..29 with the two top bits set, bits 16..23, then bits 0..15
// as a little-endian word. 2^30 and above: "przekroczono pojemność formatu: string (%d)".
void ZapiszDlugosc(TStream& s, int64_t dlugosc);
int32_t WczytajDlugosc(TStream& s);
// A count or reference number: below 32768 one little-endian word, else two words, the high
// half first with its top bit set.
void ZapiszLicznik(TStream& s, int32_t ile);
int32_t WczytajLicznik(TStream& s);

void ZapiszLiczbe(TStream& s, uint64_t wartosc, int bajty);
uint64_t WczytajLiczbe(TStream& s, int bajty);
void ZapiszDouble(TStream& s, double wartosc);
double WczytajDouble(TStream& s);

// Bytes with their compact length. Read in pieces, so that a length that the data do not
// back ends in a read error, not in a huge block.
void ZapiszBajty(TStream& s, std::string_view bajty);
AnsiString WczytajBajty(TStream& s);
// A text: UTF-8, or code page 1250 for a writer of 8-bit data; the writer's normaliser first.
void ZapiszTekst(TStream& s, StringView tekst, const TZapisywaczDanych* zapisywacz);
String WczytajTekst(TStream& s, const TOdczytywaczDanych* odczytywacz);
// The same into a buffer kept for the thread: the view lasts until the thread's next text.
StringView WczytajTekstWidok(TStream& s, const TOdczytywaczDanych* odczytywacz);
// Always UTF-8 (wide texts).
void ZapiszTekstUTF8(TStream& s, StringView tekst);
String WczytajTekstUTF8(TStream& s);

// A variant has no byte form: "Brak implementacji %s".
[[noreturn]] void ZapiszVariantWStrumieniu(TStream& s);
[[noreturn]] void WczytajVariantZeStrumienia(TStream& s);
