#pragma once
// The zlib format (RFC 1950) of compressed stored data: deflate at the maximum level.
#include "JXFunkcje/Tekst.h"

AnsiString SkompresujDane(std::string_view p_Dane);
// Raises "Błąd dekompresji danych: %s" (zlib's description) for data that are not a whole
// zlib stream.
AnsiString RozpakujDane(std::string_view p_Dane);
