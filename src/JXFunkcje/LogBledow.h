#pragma once
// The error log's lines and its trimming, apart from the file itself.
#include <cstdint>
#include <functional>
#include <vector>

#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/Tekst.h"

const int64_t DomyslnyLimitLogu = 2097152; // 2 MiB
const int64_t DomyslnyCelPrzyciecia = 524288; // 512 KiB
// A line longer than this is taken in parts of about this size, each decoded on its own, so a
// trim needs no more memory whatever the file holds.
const size_t MaksCzescLiniiLogu = 1048576;

// Decodes a line that is not valid UTF-8 (the system's 8-bit code page).
using TDekoderAnsi = String (*)(std::string_view);
// Reads the next bytes of the file into the buffer: how many (0 at its end), false on an error.
using TCzytajLog = std::function<bool(char* p_Bufor, size_t p_Ile, size_t& p_Przeczytano)>;
// Writes all the bytes; false on an error.
using TPiszLog = std::function<bool(std::string_view p_Bajty)>;

// The lines of the file's bytes: cut at every carriage return, a line feed right after it
// skipped, the text after the last carriage return the last line. A byte order mark is not text.
std::vector<String> LinieLogu(std::string_view bajty, TDekoderAnsi dekoder);

// The trim, streamed: the lines of the file (as LinieLogu cuts them) read from its start, dropped
// from the top while the running size, from the file's size less each dropped line's length in
// characters + 2, is above the target; the rest written as UTF-8 lines ended by CR LF after a
// byte order mark. False when a read or a write failed.
bool PrzytnijLogStrumieniem(int64_t wielkosc, int64_t cel, const TCzytajLog& czytaj,
                            const TPiszLog& pisz, TDekoderAnsi dekoder);

// The same over bytes in memory: the file's new bytes.
AnsiString PrzytnijLog(std::string_view bajty, int64_t cel, TDekoderAnsi dekoder);

// "-> YYYY-MM-DD hh:nn:ss<TAB>V <version><TAB><text>" with CR LF, in UTF-8.
AnsiString LiniaLogu(TDateTime czas, const String& wersjaSystemu, const String& tekst);
