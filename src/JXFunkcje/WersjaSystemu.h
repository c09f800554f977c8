#pragma once
// The operating-system version record and the kind of system it names.
#include <cstdint>

#include "JXFunkcje/Tekst.h"

enum TRodzajSystemu : uint32_t {
    rsNieznany = 0,
    rs95 = 1,
    rs95OSR2 = 2,
    rs98 = 3,
    rs98SE = 4,
    rsME = 5,
    rs9xNowy = 6,
    rsNTStary = 7,
    rsNT4 = 8,
    rs2000 = 9,
    rsXP = 10,
    rsNTNowy = 11,
};

// The platform numbers of the system's extended version query.
const uint32_t PlatformaWin9x = 1;
const uint32_t PlatformaWinNT = 2;

struct TOSVer {
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    String spStr;
    bool win9x = false;
    TRodzajSystemu win9xEnum = rsNieznany;
    bool winNt = false;
    TRodzajSystemu winNtEnum = rsNieznany;
    TRodzajSystemu Enum = rsNieznany; // "enum" is a keyword here
    String FullOsName;
    String VersionAll;
    String OsName;
};

// "?", "95", ... "NTNEW"
String OsNameRodzaju(TRodzajSystemu rodzaj);

// The record from the extended version query's numbers (VersionAll is left to the caller).
TOSVer UstalWersjeSystemu(uint32_t major, uint32_t minor, uint32_t build, uint32_t platforma,
                          const String& spStr);

// NT 2000, XP or later.
bool CzyNT5(const TOSVer& wersja);
