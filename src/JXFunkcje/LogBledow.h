#pragma once
// The error log's lines and its trimming, apart from the file itself.
#include <cstdint>
#include <vector>

#include "DataCzas.h"
#include "Tekst.h"

const int64_t DomyslnyLimitLogu = 2097152; // 2 MiB
const int64_t DomyslnyCelPrzyciecia = 524288; // 512 KiB

// Decodes a line that is not valid UTF-8 (the system's 8-bit code page).
using TDekoderAnsi = String (*)(std::string_view);

// The lines of the file's bytes: cut at every carriage return, a line feed right after it
// skipped, the text after the last carriage return the last line. A byte order mark is not text.
std::vector<String> LinieLogu(std::string_view bajty, TDekoderAnsi dekoder);

// The file's new bytes (UTF-8 with its byte order mark): lines dropped from the top while the
// running size, from the file's size less each dropped line's length in characters + 2, is
// above the target.
AnsiString PrzytnijLog(std::string_view bajty, int64_t cel, TDekoderAnsi dekoder);

// "-> YYYY-MM-DD hh:nn:ss<TAB>V <version><TAB><text>" with CR LF, in UTF-8.
AnsiString LiniaLogu(TDateTime czas, const String& wersjaSystemu, const String& tekst);
