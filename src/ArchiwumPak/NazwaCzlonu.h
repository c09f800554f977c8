#pragma once
// Whether a member's name keeps the member inside the target folder. Names are joined to the
// folder as they stand, so anything Windows reads as a path, a drive, a stream, a device or a
// wildcard would put the file (or its backup in "StareWersje") somewhere else, and a member
// named like the unpacker's temporary file or backup folder would undo itself.
#include "JXFunkcje/Tekst.h"

enum class TOcenaNazwy {
    onBezpieczna,
    onPusta,           // the folder itself
    onZnakSterujacy,   // a NUL would cut the path short
    onSeparator,       // "\" or "/"
    onDwukropek,       // a drive ("C:") or an alternate stream ("a:b")
    onKropki,          // "." or "..": the folder or its parent
    onZnakZastrzezony, // * ? < > " |: a wildcard makes a folder search match other files
    onUrzadzenie,      // CON, NUL, COM1, ... with or without an extension
    onNazwaRobocza     // "Rozpak.tmp" or "StareWersje": the unpacker's own file and folder
};

TOcenaNazwy OcenNazweCzlonu(StringView p_Nazwa);

// Log text for an unsafe name, without a line end.
String OpisNiebezpiecznejNazwy(StringView p_Nazwa, const String& p_Archiwum, TOcenaNazwy p_Ocena,
                               bool p_English);
// Only the reason, for tools that show the name themselves.
String PowodNiebezpiecznejNazwy(TOcenaNazwy p_Ocena, bool p_English);
