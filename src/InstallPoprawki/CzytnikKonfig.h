#pragma once
// The patch configuration file konfig.cfg from its bytes: the text they hold and the entries of
// its lines.
#include <string_view>

#include "InstallPoprawki/LiniaKonfig.h"
#include "JXFunkcje/Tekst.h"

// The text after a byte-order mark of UTF-8 or UTF-16 (either byte order); false when the bytes
// begin with none. A last odd byte of UTF-16 is dropped.
bool DekodujWgZnacznika(std::string_view p_Bajty, String& p_Tekst);

// Bytes without a byte-order mark in an ANSI code page the library decodes itself (1250, 28592
// or 65001). Under 65001, a system without an ANSI code page of its own, bytes that are not
// UTF-8 are taken as code page 1250, the one the patches are written in.
String AnsiKonfigNaTekst(std::string_view p_Bajty, unsigned p_StronaAnsi);

// The file's text: by its byte-order mark, else in the ANSI code page.
String DekodujPlikKonfig(std::string_view p_Bajty, unsigned p_StronaAnsi);

// Appends an entry per line that is not blank. False with "pusty plik konfig.cfg" in p_Bledy
// when the text has no lines at all; false with p_Bledy as it was at the first malformed line,
// whose predecessors' entries stay in the list.
bool CzytajTekstKonfig(StringView p_Tekst, TListaWPisowKonfCFG& p_Lista, String& p_Bledy);
