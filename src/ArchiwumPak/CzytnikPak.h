#pragma once
// Reads a package archive's header and table from any byte source, checking every count, size
// and name against the archive's own size before it reads or keeps anything.
#include "ArchiwumPak/ZrodloBajtow.h"
#include "ArchiwumPak/pak_list.h"

enum class TBladPak {
    bpBrak,
    bpBrakID1,
    bpBrakID2,
    bpNaglowekObciety,    // markers but no count
    bpBlednaLiczbaPlikow, // negative count
    bpTablicaObcieta,     // an entry reaches beyond the end of the archive
    bpBlednaDlugoscNazwy, // old entry whose length byte is over 43
    bpBlednyRozmiar,      // negative size or packed size
    bpDanePozaPlikiem     // a member's data reach beyond the end of the archive
};

struct TSpisPak {
    TBladPak Blad = TBladPak::bpBrak;
    int NrPliku = 0; // the entry where the damage was found
    int32_t IlePlikow = 0;
    TFormatPak Format = TFormatPak::fpBiezacy;
    TTablicaPlikow Pliki;        // current format
    TTablicaPlikow_old PlikiOld; // old format
    int64_t PoczatekDanych = 0;
    int64_t RozmiarArchiwum = 0;

    int IleCzlonow() const;
    // Entry k of either table, the old one seen as a current one.
    TOpisPliku Czlon(int k) const;
};

// Reads from the start of the source; leaves it at the start of the data area when sound.
TSpisPak CzytajSpisPak(IZrodloBajtow& p_Zrodlo);

// Whether a member whose data start at p_Poczatek lies wholly within the archive.
bool CzyDaneWArchiwum(const TSpisPak& p_Spis, int64_t p_Poczatek, const TOpisPliku& p_Opis);

// The log text of a damaged archive, without a line end.
String OpisUszkodzeniaPak(const TSpisPak& p_Spis, const String& p_Archiwum, bool p_English);
