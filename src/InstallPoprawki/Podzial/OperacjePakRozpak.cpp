/*
 * Handles the byte-level format of the payload: explicit little-endian numbers, XOR scrambling by
 * whole words, fixed-width UTF-8 fields, the 40-byte version record, 84-byte file records and the
 * checks on stored file names. Nothing here touches resources or files, so every function works on
 * any buffer. File-table data must be unscrambled with MaskujBufor before CzytajOpisyPlikow reads
 * it, and the resulting records must pass NazwaZOpisu before a name is used.
 */
#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"

#include <bit>
#include <cstring>

#include "ArchiwumPak/NazwaCzlonu.h"
#include "InstallPoprawki/Podzial/KluczPoprawki.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"

using OperacjePakRozpak::TOpisPliku;
using OperacjePakRozpak::TOpisyPlikow;

namespace {

// Reads byte by byte, so the result does not depend on the host's byte order or on alignment.
uint32_t CzytajU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint64_t CzytajU64(const uint8_t* p) {
    return static_cast<uint64_t>(CzytajU32(p)) | static_cast<uint64_t>(CzytajU32(p + 4)) << 32;
}

void ZapiszU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void ZapiszU64(uint8_t* p, uint64_t v) {
    ZapiszU32(p, static_cast<uint32_t>(v));
    ZapiszU32(p + 4, static_cast<uint32_t>(v >> 32));
}

// Zero-fills the field and then copies at most its width, cutting longer text. A text of exactly
// the width has no trailing zero, which TekstZPola allows.
void ZapiszPole(const AnsiString& tekst, uint8_t* pole, uint32_t szerokosc) {
    std::memset(pole, 0, szerokosc);
    std::memcpy(pole, tekst.data(), tekst.size() < szerokosc ? tekst.size() : szerokosc);
}

} // namespace

void MaskujBufor(void* bufor, uint32_t dlugosc) {
    auto* p = static_cast<uint8_t*>(bufor);
    const uint32_t slow = dlugosc / 4;
    // The key as it lies in memory over one little-endian word, twice for 8-byte steps.
    uint8_t bajtyKlucza[8];
    // Laying the key out as little-endian bytes and copying them into native integers makes the
    // XOR over copied words equal the XOR of little-endian words on any host.
    ZapiszU32(bajtyKlucza, KluczPoprawki);
    ZapiszU32(bajtyKlucza + 4, KluczPoprawki);
    uint64_t klucz8;
    std::memcpy(&klucz8, bajtyKlucza, 8);
    uint32_t klucz4;
    std::memcpy(&klucz4, bajtyKlucza, 4);

    uint32_t i = 0;
    // Example: dlugosc 14 gives 3 words, so one 8-byte step, then one 4-byte step, and the last 2
    // bytes stay unchanged. memcpy keeps unaligned buffers readable.
    for (; i + 2 <= slow; i += 2) {
        uint64_t v;
        std::memcpy(&v, p + 4 * static_cast<size_t>(i), 8);
        v ^= klucz8;
        std::memcpy(p + 4 * static_cast<size_t>(i), &v, 8);
    }
    for (; i < slow; ++i) {
        uint32_t v;
        std::memcpy(&v, p + 4 * static_cast<size_t>(i), 4);
        v ^= klucz4;
        std::memcpy(p + 4 * static_cast<size_t>(i), &v, 4);
    }
}

String TekstZPola(const uint8_t* pole, uint32_t szerokosc) {
    uint32_t dl = szerokosc;
    // Only trailing zero bytes are dropped, so an all-zero field gives empty text.
    while (dl > 0 && pole[dl - 1] == 0)
        --dl;
    return UTF8NaTekst(std::string_view(reinterpret_cast<const char*>(pole), dl));
}

TRekordWersji CzytajRekordWersji(const uint8_t* dane, uint32_t wielkosc, bool english) {
    // 40 bytes are an 8-byte version field followed by a 32-byte program field. A missing resource
    // arrives with size 0 and is reported with that size.
    if (wielkosc != WielkoscRekorduWersji)
        throw JXException(txtBrakZasobuJXVER.Daj(english) + UIntToStr(wielkosc));
    TRekordWersji r;
    r.Wersja = TekstZPola(dane, SzerokoscWersji);
    r.Program = TekstZPola(dane + SzerokoscWersji, SzerokoscProgramu);
    return r;
}

void ZapiszRekordWersji(const AnsiString& wersjaUTF8, const AnsiString& programUTF8,
                        uint8_t* rekord) {
    ZapiszPole(wersjaUTF8, rekord, SzerokoscWersji);
    ZapiszPole(programUTF8, rekord + SzerokoscWersji, SzerokoscProgramu);
}

void SprawdzWielkoscTabeli(uint32_t wielkosc, bool english) {
    if (wielkosc == 0)
        throw JXException(txtBrakZasobuINFOFILE.Daj(english));
    if (wielkosc % WielkoscOpisuPliku != 0)
        throw JXException(txtZlaWielkoscINFOFILE.Daj(english));
}

TOpisyPlikow CzytajOpisyPlikow(const uint8_t* dane, uint32_t wielkosc) {
    // Integer division drops a trailing partial record. Example: 170 bytes give 2 records, and the
    // last 2 bytes are not read.
    TOpisyPlikow opisy(wielkosc / WielkoscOpisuPliku);
    for (size_t i = 0; i < opisy.size(); ++i) {
        const uint8_t* r = dane + i * WielkoscOpisuPliku;
        TOpisPliku& o = opisy[i];
        // Record layout: a 4-byte name length at 0, 64 name bytes at 4, an 8-byte date at 68 and
        // an 8-byte size at 76, which adds up to 84 bytes.
        o.DlNazwy = static_cast<int32_t>(CzytajU32(r));
        std::memcpy(o.Nazwa, r + 4, MaksDlugoscNazwy);
        // The date is stored as the bit pattern of a double.
        o.Data = std::bit_cast<double>(CzytajU64(r + 68));
        o.wielkosc = static_cast<int64_t>(CzytajU64(r + 76));
    }
    return opisy;
}

void ZapiszOpisPliku(const TOpisPliku& opis, uint8_t* rekord) {
    ZapiszU32(rekord, static_cast<uint32_t>(opis.DlNazwy));
    std::memcpy(rekord + 4, opis.Nazwa, MaksDlugoscNazwy);
    ZapiszU64(rekord + 68, std::bit_cast<uint64_t>(opis.Data));
    ZapiszU64(rekord + 76, static_cast<uint64_t>(opis.wielkosc));
}

bool CzyNazwaZasobuPoprawki(StringView nazwa) {
    return SameText(nazwa, u"JXVER") || SameText(nazwa, u"INFOFILE");
}

String PowodNazwyZasobuPoprawki(bool english) {
    return txtNazwaZasobuPoprawki.Daj(english);
}

String NazwaZOpisu(const TOpisPliku& opis, bool english) {
    // The length is checked before the name is viewed, so the read never goes past the 64-byte
    // array.
    if (opis.DlNazwy < 0 || opis.DlNazwy > MaksDlugoscNazwy)
        throw JXException(txtZlaDlugoscNazwyPliku.Daj(english) + IntToStr(opis.DlNazwy));
    String nazwa = UTF8NaTekst(
        std::string_view(reinterpret_cast<const char*>(opis.Nazwa), static_cast<size_t>(opis.DlNazwy)));
    const TOcenaNazwy ocena = OcenNazweCzlonu(nazwa);
    String powod;
    if (ocena != TOcenaNazwy::onBezpieczna)
        powod = PowodNiebezpiecznejNazwy(ocena, english);
    else if (CzyNazwaZasobuPoprawki(nazwa))
        powod = PowodNazwyZasobuPoprawki(english);
    if (powod.empty())
        return nazwa;
    // A line end inside the name would break the message into lines.
    String pokazana = nazwa;
    // Example: a name holding "a\rb" is shown in the message as "a?b"; the refused name itself is
    // not used further.
    for (Char& c : pokazana)
        if (c < 32)
            c = u'?';
    throw JXException(txtZlaNazwaPliku.Daj(english) + pokazana + u": " + powod);
}

String TekstBleduRozdzielenia(const String& komunikat, bool english) {
    return txtBladRozdzielenia.Daj(english) + komunikat + CR + txtPobierzPonownie.Daj(english);
}

String TekstBleduFolderu(const String& folder, bool english) {
    return txtNieMogeUtworzycKatalogu.Daj(english) + folder;
}
