/*
 * Checks one archive member and turns the first fault found into a message in the chosen language,
 * or empty text when there is none. The bounds come first, so that inflating never reads outside
 * the archive. The name is checked next, and the costly inflate comes last.
 */
#include "ArchiwumPak/TestCzlonuPak.h"

#include "ArchiwumPak/InflacjaCzlonu.h"
#include "ArchiwumPak/NazwaCzlonu.h"
#include "ArchiwumPak/TekstyPak.h"
#include "JXFunkcje/Format.h"

String WadaCzlonuPak(IZrodloBajtow& p_Zrodlo, const TSpisPak& p_Spis, int64_t p_Poczatek,
                     const TOpisPliku& p_Opis, const String& p_Nazwa, bool p_English) {
    if (!CzyDaneWArchiwum(p_Spis, p_Poczatek, p_Opis))
        return txtCzlonPozaArchiwum.Daj(p_English);
    const TOcenaNazwy ocena = OcenNazweCzlonu(p_Nazwa);
    if (ocena != TOcenaNazwy::onBezpieczna)
        return txtCzlonNiebezpiecznaNazwa.Daj(p_English) +
               PowodNiebezpiecznejNazwy(ocena, p_English);
    const TWynikSprawdzenia w = SprawdzCzlon(p_Zrodlo, p_Poczatek, p_Opis);
    switch (w.Stan) {
    case TStanCzlonu::scZdrowy:
        return String();
    case TStanCzlonu::scKrotszy:
        // Reports the bytes the stream actually produced beside the size that the table records.
        return Format(txtCzlonKrotszy.Daj(p_English),
                      {static_cast<long long>(w.Rozpakowano), p_Opis.RozmiarPliku});
    case TStanCzlonu::scDluzszy:
        return Format(txtCzlonDluzszy.Daj(p_English), {p_Opis.RozmiarPliku});
    case TStanCzlonu::scUrwany:
        return txtCzlonUrwany.Daj(p_English);
    case TStanCzlonu::scBlad:
        return w.Komunikat;
    }
    // Reached only for a state outside the listed ones, which then counts as sound.
    return String();
}
