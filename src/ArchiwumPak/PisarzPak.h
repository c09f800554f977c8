#pragma once
// Writes a package archive in either table format: header, table, then one zlib stream per
// member. The packed sizes are known only after deflating, so the table is written again at
// the end: the sink must be able to go back.
#include <vector>

#include "ArchiwumPak/UjscieBajtow.h"
#include "ArchiwumPak/ZrodloBajtow.h"
#include "ArchiwumPak/pak_list.h"

struct TCzlonDoZapisu {
    AnsiString Nazwa; // bytes as stored: UTF-8 (current format) or ANSI (old format)
    int32_t DataPliku = 0;
    IZrodloBajtow* Dane = nullptr; // read whole, from its start
};

// Raises JXException for a name or size the format cannot hold.
void ZapiszPak(IUjscieBajtow& p_Ujscie, TFormatPak p_Format,
               const std::vector<TCzlonDoZapisu>& p_Czlony, int p_Poziom = 9);
