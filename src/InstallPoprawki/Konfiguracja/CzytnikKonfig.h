#pragma once
// The patch configuration file konfig.cfg from its bytes: the text they hold and the entries of
// its lines.
#include <string_view>
#include <vector>

#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"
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

// The reader keeps at most this many characters of a subfolder.
const size_t MaksDlugoscPodfolderu = 100;

// Why a line stops the reading.
enum class TPowodZatrzymania {
    pzBrak,
    pzBrakRownosci,    // no "=" after the operation code
    pzBrakWykrzyknika, // no "!" at all
    pzWykrzyknikPrzed  // the first "!" stands before the first "="
};

// Where the entries came from, for the builder's check, which points at lines the installer
// itself does not name.
struct TPochodzenieWpisow {
    struct TWpis {
        int Linia = 0;            // 1-based line of the file
        size_t DlugoscPodfolderu; // before the cut to 100 characters
    };
    std::vector<TWpis> Wpisy; // one per entry appended, in order
    int Zatrzymana = 0;       // the line that stopped the reading, 0 when none did
    TPowodZatrzymania Powod = TPowodZatrzymania::pzBrak;
};

// Appends an entry per line that is not blank. False with "pusty plik konfig.cfg" in p_Bledy
// when the text has no lines at all; false with p_Bledy as it was at the first malformed line,
// whose predecessors' entries stay in the list.
bool CzytajTekstKonfig(StringView p_Tekst, TListaWPisowKonfCFG& p_Lista, String& p_Bledy,
                       TPochodzenieWpisow* p_Pochodzenie = nullptr);
