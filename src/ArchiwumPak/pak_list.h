#pragma once
// Package archive (.PAK) layout: header markers, the two table formats, member entries.
#include <cstdint>
#include <vector>

#include "JXFunkcje/Tekst.h"

const uint32_t ID_JXPak_1 = 0x32FD6710;     // current table format
const uint32_t ID_JXPak_1_old = 0x23FD6790; // old table format (56-byte entries)
const uint32_t ID_JXPak_2 = 0x18630935;

const int DlugoscNaglowkaPak = 12;
const int DlugoscOpisuPliku_old = 56;
const int MaksDlugoscNazwy_old = 43;
// Smallest entry of the current table: name length, empty name, three numbers.
const int MinDlugoscOpisuPliku = 2 + 12;

enum class TFormatPak { fpBiezacy, fpStary };

// Table entry of the current format; NazwaPliku holds the UTF-8 bytes of the name.
struct TOpisPliku {
    AnsiString NazwaPliku;
    int32_t DataPliku = 0;    // DOS stamp, local time
    int32_t RozmiarPliku = 0; // size after inflate
    int32_t RozmiarSpak = 0;  // size of the zlib stream in the data area
};
using TTablicaPlikow = std::vector<TOpisPliku>;

// Table entry of the old format, exactly as stored: a short text of at most 43 bytes.
#pragma pack(push, 1)
struct TOpisPliku_old {
    uint8_t DlNazwy = 0;
    char NazwaPliku[MaksDlugoscNazwy_old] = {};
    int32_t DataPliku = 0;
    int32_t RozmiarPliku = 0;
    int32_t RozmiarSpak = 0;
};
#pragma pack(pop)
static_assert(sizeof(TOpisPliku_old) == DlugoscOpisuPliku_old, "old entry is 56 bytes");
using TTablicaPlikow_old = std::vector<TOpisPliku_old>;

// An old entry seen as a current one; the name keeps its ANSI bytes. The reader has checked
// the length byte.
TOpisPliku OpisZeStarego(const TOpisPliku_old& p_Opis);
