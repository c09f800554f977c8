// Package archives: header, both table formats, member names and the inflate of every member.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/InflacjaCzlonu.h"
#include "ArchiwumPak/NazwaCzlonu.h"
#include "JXFunkcje/KonwersjaTekstu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    TZrodloPamieci zrodlo(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
    TSpisPak spis = CzytajSpisPak(zrodlo);
    OpisUszkodzeniaPak(spis, u"A.PAK", true);
    if (spis.Blad != TBladPak::bpBrak)
        return 0;
    int64_t poczatek = spis.PoczatekDanych;
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        TOpisPliku opis = spis.Czlon(k);
        // Old names are ANSI; natively the Polish code page stands in for the system's.
        String nazwa = spis.Format == TFormatPak::fpBiezacy ? UTF8NaTekst(opis.NazwaPliku)
                                                            : PolskiAnsiNaTekst(opis.NazwaPliku);
        TOcenaNazwy ocena = OcenNazweCzlonu(nazwa);
        OpisNiebezpiecznejNazwy(nazwa, u"A.PAK", ocena, false);
        if (!CzyDaneWArchiwum(spis, poczatek, opis))
            break;
        SprawdzCzlon(zrodlo, poczatek, opis);
        poczatek += opis.RozmiarSpak;
    }
    return 0;
}
