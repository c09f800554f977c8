#pragma once
// The Win32 compiled resource file (.res) around stored data: the empty entry that opens every
// such file, then one RCDATA resource named by the identifier (language neutral).
#include "JXFunkcje/Tekst.h"

AnsiString ZasobZDanymi(const AnsiString& p_Nazwa, std::string_view p_Dane);
// The data of the first resource after the opening entry; "Stream read error" for a header
// that the file does not hold whole.
std::string_view DaneZasobu(std::string_view p_Plik);
