/*
 * Builds the bytes of a compiled resource file holding one data resource, and finds that data
 * again. Every number is written and read little-endian. Each type-and-name block and the data are
 * padded to a multiple of 4 bytes.
 */
#include "TypyPolBazowe/Formy/Pliki/ZasobSkompilowany.h"

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

void Dopisz(AnsiString& s, uint32_t v, int bajty) {
    for (int i = 0; i < bajty; ++i)
        s.push_back(static_cast<char>(v >> (8 * i)));
}

uint32_t Liczba32(std::string_view s, size_t gdzie) {
    if (gdzie + 4 > s.size())
        throw EReadError();
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(s[gdzie + static_cast<size_t>(i)]);
    return v;
}

void Wyrownaj(AnsiString& s) {
    while (s.size() % 4)
        s.push_back('\0');
}

// A header: sizes, type, name, the fields after the name.
AnsiString Naglowek(uint32_t rozmiarDanych, uint16_t typ, const String& nazwa, uint16_t nrNazwy,
                    uint16_t flagi) {
    AnsiString typINazwa;
    // 0xFFFF before a value marks it as a number. A non-empty name goes in instead as
    // zero-terminated 16-bit characters.
    Dopisz(typINazwa, 0xFFFF, 2);
    Dopisz(typINazwa, typ, 2);
    if (nazwa.empty()) {
        Dopisz(typINazwa, 0xFFFF, 2);
        Dopisz(typINazwa, nrNazwy, 2);
    } else {
        for (Char c : nazwa)
            Dopisz(typINazwa, c, 2);
        Dopisz(typINazwa, 0, 2);
    }
    Wyrownaj(typINazwa);
    AnsiString n;
    Dopisz(n, rozmiarDanych, 4);
    // The header size is the two sizes, then the type and name, then 16 bytes of fixed fields. For
    // example, name AB gives 4 + 6 bytes, padded to 12, so the header is 36 bytes.
    Dopisz(n, static_cast<uint32_t>(8 + typINazwa.size() + 16), 4);
    n += typINazwa;
    Dopisz(n, 0, 4);     // data version
    Dopisz(n, flagi, 2); // memory flags
    Dopisz(n, 0, 2);     // language: neutral
    Dopisz(n, 0, 4);     // version
    Dopisz(n, 0, 4);     // characteristics
    return n;
}

} // namespace

AnsiString ZasobZDanymi(const AnsiString& p_Nazwa, std::string_view p_Dane) {
    const uint16_t RT_RCDATA = 10;
    // The resource compiler keeps names in capitals.
    AnsiString plik = Naglowek(0, 0, String(), 0, 0);
    plik += Naglowek(static_cast<uint32_t>(p_Dane.size()), RT_RCDATA,
                     UpperCase(PolskiAnsiNaTekst(p_Nazwa)), 1, 0x0030);
    plik += p_Dane;
    Wyrownaj(plik);
    return plik;
}

std::string_view DaneZasobu(std::string_view p_Plik) {
    size_t gdzie = Liczba32(p_Plik, 4); // past the opening entry (no data)
    // The opening entry has no data, so its header size (32 when built here) is where the resource
    // starts. For name AB with 5 bytes, the header is at 32 and the data at 68. The checks keep
    // both inside the file.
    if (Liczba32(p_Plik, 0) != 0 || gdzie < 32)
        throw EReadError();
    uint32_t rozmiar = Liczba32(p_Plik, gdzie);
    uint32_t naglowek = Liczba32(p_Plik, gdzie + 4);
    if (naglowek < 24 || naglowek > p_Plik.size() - gdzie ||
        rozmiar > p_Plik.size() - gdzie - naglowek)
        throw EReadError();
    // Returns a view into p_Plik, valid only while that buffer is.
    return p_Plik.substr(gdzie + naglowek, rozmiar);
}
