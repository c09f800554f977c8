/*
 * Converts an old-format table entry to the current one, keeping at most 43 bytes of its stored
 * name.
 */
#include "ArchiwumPak/pak_list.h"

TOpisPliku OpisZeStarego(const TOpisPliku_old& p_Opis) {
    TOpisPliku opis;
    size_t dl = p_Opis.DlNazwy <= MaksDlugoscNazwy_old ? p_Opis.DlNazwy : MaksDlugoscNazwy_old;
    opis.NazwaPliku.assign(p_Opis.NazwaPliku, dl);
    opis.DataPliku = p_Opis.DataPliku;
    opis.RozmiarPliku = p_Opis.RozmiarPliku;
    opis.RozmiarSpak = p_Opis.RozmiarSpak;
    return opis;
}
