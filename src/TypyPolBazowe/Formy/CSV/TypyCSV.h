#pragma once
// The encodings of delimited text files and the conversion of one field's text.
#include <cstdint>
#include <string_view>

#include "JXFunkcje/Tekst.h"
#include "TypyPolBazowe/Klasy/Klasy.h"

class TObiekt;
struct TWartoscOznaczona;

// tkcDomyslny stands for tkcWin1250.
enum TTypKodowaniaCSV : uint8_t { tkcDomyslny, tkcWin1250, tkcUTF8, tkcISO88592 };

// A field's text as the file's bytes (letters the code page lacks become "?"), and back.
AnsiString TekstNaBajtyCSV(StringView p_Tekst, TTypKodowaniaCSV p_Kodowanie);
String BajtyCSVNaTekst(std::string_view p_Bajty, TTypKodowaniaCSV p_Kodowanie);
// The same into a kept buffer, replaced (no allocation once it is large enough).
void TekstNaBajtyCSV(StringView p_Tekst, TTypKodowaniaCSV p_Kodowanie, AnsiString& p_Wynik);
void BajtyCSVNaTekst(std::string_view p_Bajty, TTypKodowaniaCSV p_Kodowanie, String& p_Wynik);
// The bytes of one field as written: between double quotes (inner ones doubled, a lone
// carriage return made a line end) when they hold a line break, a quote or the separator.
void DopiszPoleCSV(AnsiString& p_Wiersz, std::string_view p_Bajty, char p_Separator);
// Whether a text goes into quotes: it holds a line break, a quote or the (ASCII) separator.
bool PoleCSVWCudzyslowie(StringView p_Tekst, char p_Separator);

// Whether a key of a column or field list names a field by its number.
bool KluczLiczbowyCSV(const TWartoscOznaczona& p_Klucz);
// A field number from a key or a column position. A number no field can have is refused
// with the framework's error for a wrong field number rather than wrapped onto another field.
NrPola NrPolaCSV(const TObiekt& p_Obiekt, int64_t p_Nr);
