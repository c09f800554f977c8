// Every check of the field types over any text, read as UTF-8 and as raw UTF-16: no crash, no
// hang, and the identities the checks promise (a NIP answers the same with its dashes in either
// grouping as its ten digits; a REGON of 14 digits ending in "00000" as its first nine).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXKontrolki/Sprawdzenia/CyfraKontrolnaISO6346.h"
#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyNIP.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyREGON.h"
#include "JXKontrolki/Sprawdzenia/SprawdzNazweFirmy.h"
#include "JXKontrolki/Sprawdzenia/SprawdzenieTypu.h"

namespace {

void Sprawdz(bool warunek) {
    if (!warunek)
        std::abort();
}

void SprawdzTozsamosci(const String& t) {
    if (PasujeDoMaski(t, u"000-000-00-00") || PasujeDoMaski(t, u"000-00-00-000"))
        Sprawdz(PoprawnyNIP(t) == PoprawnyNIP(UsunZnak(t, u'-')));
    if (t.size() == 10 && ZnakiZeZbioru(t, ZbiorCyfr)) {
        const bool nip = PoprawnyNIP(t);
        Sprawdz(PoprawnyNIP(t.substr(0, 3) + u"-" + t.substr(3, 3) + u"-" + t.substr(6, 2) + u"-" +
                            t.substr(8)) == nip);
        Sprawdz(PoprawnyNIP(t.substr(0, 3) + u"-" + t.substr(3, 2) + u"-" + t.substr(5, 2) + u"-" +
                            t.substr(7)) == nip);
        Sprawdz(!PoprawnyNIP(t.substr(0, 2) + u"-" + t.substr(2)));
    }
    if (t.size() == 14 && ZnakiZeZbioru(t, ZbiorCyfr) && t.ends_with(u"00000"))
        Sprawdz(PoprawnyREGON(t) == PoprawnyREGON(t.substr(0, 9)));
    if (t.size() == 9 && ZnakiZeZbioru(t, ZbiorCyfr)) {
        Sprawdz(PoprawnyREGON(t + u"00000") == PoprawnyREGON(t));
        Sprawdz(PoprawnyREGON(u"P" + t) == PoprawnyREGON(t));
    }
    const int cyfra = CyfraKontrolnaISO6346(t, 1, static_cast<int>(t.size()));
    Sprawdz(cyfra >= 0 && cyfra <= 9);
    String przyczyna;
    Sprawdz(SprawdzNazweFirmy(t, MaxDlugoscNazwyFirmy, przyczyna) == przyczyna.empty());
}

// The options come from the first byte: signs, limits, bounds, a validity date, long MRNs.
void UstawOpcje(TWalidacja& w, uint8_t b) {
    w.UjemneTez = b & 1;
    w.Precyzja = static_cast<int16_t>(((b >> 1) & 3) - 1);
    w.MaxLiczbaCyfr = static_cast<int16_t>((b >> 3) & 3);
    w.TylkoDuze = b & 0x20;
    w.PolskieTez = b & 0x40;
    w.ZnakiDodatkowe = (b & 0x80) ? u"_a" : u"";
    w.MinWartosc = (b & 0x10) ? 5 : 0;
    w.DataWaznosci = (b & 0x40) ? 42491 + b : (b & 0x20 ? 40000 : 0);
}

void SprawdzTekst(const String& tekst, uint8_t b) {
    TWalidacja w;
    UstawOpcje(w, b);
    const int maxLength = (b & 0x80) ? 35 : 0;
    for (int i = 0; i < IleTypowDanych; ++i) {
        const TTypDanych typ = static_cast<TTypDanych>(i);
        const String czysty = TekstPoFiltrzeTypu(typ, tekst, w);
        Sprawdz(czysty.size() <= tekst.size());
        PoprawnyTekstTypu(typ, czysty, w, maxLength, b & 4);
        PoprawnyTekstTypu(typ, tekst, w, maxLength, b & 4);
    }
    SprawdzTozsamosci(tekst);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar == 0)
        return 0;
    const std::string_view bajty(reinterpret_cast<const char*>(dane + 1), rozmiar - 1);
    SprawdzTekst(UTF8NaTekst(bajty), dane[0]);
    String utf16(bajty.size() / 2, u'\0');
    for (size_t i = 0; i < utf16.size(); ++i)
        utf16[i] = static_cast<Char>(static_cast<uint8_t>(bajty[2 * i]) |
                                     static_cast<uint8_t>(bajty[2 * i + 1]) << 8);
    SprawdzTekst(utf16, dane[0]);
    return 0;
}
