/*
 * Reads a package archive's header and entry table, in either the current or the old layout, into
 * a TSpisPak. Every length and count is checked against the bytes left in the archive before it is
 * read or allocated for. On damage it records a TBladPak and the entry number instead of throwing.
 * OpisUszkodzeniaPak later turns that record into a log line. The caller checks each member's data
 * range with CzyDaneWArchiwum.
 */
#include "ArchiwumPak/CzytnikPak.h"

#include <algorithm>
#include <cstring>

#include "ArchiwumPak/TekstyPak.h"
#include "JXFunkcje/Format.h"

namespace {

// Little-endian, and signed through uint32_t: bytes 01 02 00 00 give 513, and FF FF FF FF give -1.
int32_t LiczbaLE(const unsigned char* b) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                (static_cast<uint32_t>(b[2]) << 16) |
                                (static_cast<uint32_t>(b[3]) << 24));
}

// Reads the table through a buffer; every request is checked against the archive's size first,
// so a damaged count or name length never makes it read or allocate beyond the file.
class TKursor {
public:
    TKursor(IZrodloBajtow& zrodlo, int64_t pozycja)
        : FZrodlo(zrodlo), FRozmiar(zrodlo.Rozmiar()), FPozycja(pozycja) {
        FZrodlo.UstawPozycje(pozycja);
    }
    int64_t Pozycja() const { return FPozycja; }
    int64_t Zostalo() const { return FRozmiar - FPozycja; }

    // All or nothing: a request larger than what is left of the archive fails before any byte is
    // copied. It also fails when the source returns nothing before the archive's size is reached.
    bool Czytaj(void* cel, size_t ile) {
        if (static_cast<int64_t>(ile) > Zostalo())
            return false;
        auto* out = static_cast<unsigned char*>(cel);
        while (ile > 0) {
            if (FStart == FKoniec && !Dopelnij())
                return false;
            size_t porcja = std::min(ile, FKoniec - FStart);
            std::memcpy(out, FBufor + FStart, porcja);
            FStart += porcja;
            out += porcja;
            ile -= porcja;
            FPozycja += static_cast<int64_t>(porcja);
        }
        return true;
    }

private:
    // Asks for no more than remains, so the buffer never holds bytes past the archive's size.
    bool Dopelnij() {
        size_t chce = static_cast<size_t>(std::min<int64_t>(sizeof FBufor, Zostalo()));
        FStart = 0;
        FKoniec = FZrodlo.Czytaj(FBufor, chce);
        return FKoniec > 0;
    }

    IZrodloBajtow& FZrodlo;
    int64_t FRozmiar;
    int64_t FPozycja;
    unsigned char FBufor[16384];
    // FStart..FKoniec is the unread part of FBufor; both at zero means empty, so the first Czytaj
    // refills.
    size_t FStart = 0, FKoniec = 0;
};

bool CzyRozmiaryPoprawne(int32_t rozmiar, int32_t spak) {
    return rozmiar >= 0 && spak >= 0;
}

// Each entry is a two-byte name length, the name, then date, size and packed size as 32-bit
// values. Kept entries stay in Pliki when a later one fails.
void CzytajTabliceBiezaca(TKursor& kursor, TSpisPak& spis) {
    for (int k = 0; k < spis.IlePlikow; ++k) {
        unsigned char dl[2];
        if (!kursor.Czytaj(dl, 2)) {
            spis.Blad = TBladPak::bpTablicaObcieta;
            spis.NrPliku = k;
            return;
        }
        size_t dlNazwy = static_cast<size_t>(dl[0]) | (static_cast<size_t>(dl[1]) << 8);
        // The name and its 12 bytes of numbers must fit in what is left. A length of 65535 with
        // 100 bytes remaining stops here, before a 64 KiB name is allocated.
        if (static_cast<int64_t>(dlNazwy) + 12 > kursor.Zostalo()) {
            spis.Blad = TBladPak::bpTablicaObcieta;
            spis.NrPliku = k;
            return;
        }
        TOpisPliku opis;
        opis.NazwaPliku.resize(dlNazwy);
        unsigned char liczby[12];
        // The check above keeps both reads within the archive's size.
        kursor.Czytaj(opis.NazwaPliku.data(), dlNazwy);
        kursor.Czytaj(liczby, sizeof liczby);
        opis.DataPliku = LiczbaLE(liczby);
        opis.RozmiarPliku = LiczbaLE(liczby + 4);
        opis.RozmiarSpak = LiczbaLE(liczby + 8);
        if (!CzyRozmiaryPoprawne(opis.RozmiarPliku, opis.RozmiarSpak)) {
            spis.Blad = TBladPak::bpBlednyRozmiar;
            spis.NrPliku = k;
            return;
        }
        spis.Pliki.push_back(std::move(opis));
    }
}

// Fixed-size entries: a length byte, the name field, then three 32-bit numbers at 44, 48 and 52.
void CzytajTabliceStara(TKursor& kursor, TSpisPak& spis) {
    for (int k = 0; k < spis.IlePlikow; ++k) {
        unsigned char wpis[DlugoscOpisuPliku_old];
        if (!kursor.Czytaj(wpis, sizeof wpis)) {
            spis.Blad = TBladPak::bpTablicaObcieta;
            spis.NrPliku = k;
            return;
        }
        TOpisPliku_old opis;
        opis.DlNazwy = wpis[0];
        std::memcpy(opis.NazwaPliku, wpis + 1, MaksDlugoscNazwy_old);
        opis.DataPliku = LiczbaLE(wpis + 44);
        opis.RozmiarPliku = LiczbaLE(wpis + 48);
        opis.RozmiarSpak = LiczbaLE(wpis + 52);
        // Checked after the copy, since the name field is always copied whole; only the length
        // byte can be out of range.
        if (opis.DlNazwy > MaksDlugoscNazwy_old) {
            spis.Blad = TBladPak::bpBlednaDlugoscNazwy;
            spis.NrPliku = k;
            return;
        }
        if (!CzyRozmiaryPoprawne(opis.RozmiarPliku, opis.RozmiarSpak)) {
            spis.Blad = TBladPak::bpBlednyRozmiar;
            spis.NrPliku = k;
            return;
        }
        spis.PlikiOld.push_back(opis);
    }
}

} // namespace

int TSpisPak::IleCzlonow() const {
    return static_cast<int>(Format == TFormatPak::fpStary ? PlikiOld.size() : Pliki.size());
}

TOpisPliku TSpisPak::Czlon(int k) const {
    size_t i = static_cast<size_t>(k);
    // at() throws std::out_of_range for k outside the table.
    return Format == TFormatPak::fpStary ? OpisZeStarego(PlikiOld.at(i)) : Pliki.at(i);
}

TSpisPak CzytajSpisPak(IZrodloBajtow& p_Zrodlo) {
    TSpisPak spis;
    spis.RozmiarArchiwum = p_Zrodlo.Rozmiar();
    p_Zrodlo.UstawPozycje(0);

    // Bytes that a short file lacks count as zero, so an empty file misses the first marker.
    unsigned char naglowek[DlugoscNaglowkaPak] = {};
    size_t jest = 0;
    // A source may return fewer bytes than asked, so this keeps reading until the header is full
    // or the source gives nothing.
    while (jest < sizeof naglowek) {
        size_t n = p_Zrodlo.Czytaj(naglowek + jest, sizeof naglowek - jest);
        if (n == 0)
            break;
        jest += n;
    }
    uint32_t id1 = static_cast<uint32_t>(LiczbaLE(naglowek));
    uint32_t id2 = static_cast<uint32_t>(LiczbaLE(naglowek + 4));
    // Markers are checked before the header's length, so a short file is reported by its first
    // missing marker.
    if (id1 == ID_JXPak_1)
        spis.Format = TFormatPak::fpBiezacy;
    else if (id1 == ID_JXPak_1_old)
        spis.Format = TFormatPak::fpStary;
    else {
        spis.Blad = TBladPak::bpBrakID1;
        return spis;
    }
    if (id2 != ID_JXPak_2) {
        spis.Blad = TBladPak::bpBrakID2;
        return spis;
    }
    if (jest < sizeof naglowek) {
        spis.Blad = TBladPak::bpNaglowekObciety;
        return spis;
    }
    spis.IlePlikow = LiczbaLE(naglowek + 8);
    if (spis.IlePlikow < 0) {
        spis.Blad = TBladPak::bpBlednaLiczbaPlikow;
        return spis;
    }

    TKursor kursor(p_Zrodlo, DlugoscNaglowkaPak);
    // No more entries than the rest of the file can hold, whatever the count says.
    int64_t mozliwych =
        kursor.Zostalo() /
        (spis.Format == TFormatPak::fpStary ? DlugoscOpisuPliku_old : MinDlugoscOpisuPliku);
    // Reserves only as many entries as the remaining bytes can hold. A count of 2147483647 in a
    // file of a few kilobytes does not reserve memory for the full count.
    size_t rezerwa = static_cast<size_t>(std::min<int64_t>(spis.IlePlikow, mozliwych));
    if (spis.Format == TFormatPak::fpStary) {
        spis.PlikiOld.reserve(rezerwa);
        CzytajTabliceStara(kursor, spis);
    } else {
        spis.Pliki.reserve(rezerwa);
        CzytajTabliceBiezaca(kursor, spis);
    }
    if (spis.Blad != TBladPak::bpBrak)
        return spis;
    // The cursor's position counts only the bytes handed out. The source itself has already been
    // read ahead into the cursor's buffer, so it is moved back to the first data byte.
    spis.PoczatekDanych = kursor.Pozycja();
    p_Zrodlo.UstawPozycje(spis.PoczatekDanych);
    return spis;
}

bool CzyDaneWArchiwum(const TSpisPak& p_Spis, int64_t p_Poczatek, const TOpisPliku& p_Opis) {
    // Summed in 64 bits, so two 32-bit values cannot overflow. With an archive of 1000 bytes and
    // data starting at 900, a packed size of 100 fits and 101 does not.
    return p_Opis.RozmiarSpak >= 0 && p_Poczatek + p_Opis.RozmiarSpak <= p_Spis.RozmiarArchiwum;
}

String OpisUszkodzeniaPak(const TSpisPak& p_Spis, const String& p_Archiwum, bool p_English) {
    const String& a = p_Archiwum;
    int nr = p_Spis.NrPliku;
    switch (p_Spis.Blad) {
    case TBladPak::bpBrak:
        return String();
    case TBladPak::bpBrakID1:
        return txtBrakID1.Daj(p_English);
    case TBladPak::bpBrakID2:
        return txtBrakID2.Daj(p_English);
    case TBladPak::bpNaglowekObciety:
        return Format(txtNaglowekObciety.Daj(p_English), {a});
    case TBladPak::bpBlednaLiczbaPlikow:
        return Format(txtBlednaLiczbaPlikow.Daj(p_English), {a, p_Spis.IlePlikow});
    case TBladPak::bpTablicaObcieta:
        return Format(txtTablicaObcieta.Daj(p_English), {a, nr});
    case TBladPak::bpBlednaDlugoscNazwy:
        return Format(txtBlednaDlugoscNazwy.Daj(p_English), {a, nr});
    case TBladPak::bpBlednyRozmiar:
        return Format(txtBlednyRozmiar.Daj(p_English), {a, nr});
    case TBladPak::bpDanePozaPlikiem:
        return Format(txtDanePozaPlikiem.Daj(p_English), {a, nr});
    }
    // Reached only by a value outside the listed errors.
    return String();
}
