/*
 * Writes and reads the byte form's primitives on a TStream: fixed-width little-endian integers,
 * doubles by their bit pattern, compact lengths and counts, and length-prefixed byte blocks and
 * texts. Each Wczytaj function reads exactly what its Zapisz counterpart writes, so the two must
 * change together. Texts are encoded as UTF-8 or code page 1250, as the writer's or reader's
 * settings choose. The text functions pass their bytes and texts through buffers kept for each
 * thread.
 */
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"

#include <cstring>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/TOdczytywaczDanych.h"
#include "TypyPolBazowe/Formy/Bajty/TZapisywaczDanych.h"

namespace {

uint8_t Bajt(TStream& s) {
    uint8_t b;
    s.ReadBuffer(&b, 1);
    return b;
}

} // namespace

// bajty runs from 1 to 8, and byte i carries bits 8i to 8i+7. So 0x1234 with 2 bytes goes out as
// 34 12, and any bits above the width are dropped.
void ZapiszLiczbe(TStream& s, uint64_t wartosc, int bajty) {
    uint8_t b[8];
    for (int i = 0; i < bajty; ++i)
        b[i] = static_cast<uint8_t>(wartosc >> (8 * i));
    s.WriteBuffer(b, bajty);
}

// Bytes are folded from the last one read to the first, so the first byte read ends lowest: 34 12
// gives 0x1234.
uint64_t WczytajLiczbe(TStream& s, int bajty) {
    uint8_t b[8];
    s.ReadBuffer(b, bajty);
    uint64_t w = 0;
    for (int i = bajty - 1; i >= 0; --i)
        w = (w << 8) | b[i];
    return w;
}

// The double's bits are copied into an integer without conversion and written as eight
// little-endian bytes; WczytajDouble copies them back.
void ZapiszDouble(TStream& s, double wartosc) {
    uint64_t bity;
    std::memcpy(&bity, &wartosc, sizeof bity);
    ZapiszLiczbe(s, bity, 8);
}

double WczytajDouble(TStream& s) {
    uint64_t bity = WczytajLiczbe(s, 8);
    double w;
    std::memcpy(&w, &bity, sizeof w);
    return w;
}

void ZapiszDlugosc(TStream& s, int64_t dlugosc) {
    // The top byte has room only for bits 24..29, so 2^30 (1073741824) is the first length that
    // does not fit.
    if (dlugosc >= (int64_t(1) << 30))
        throw JXException(Format(u"przekroczono pojemność formatu: string (%d)",
                                 {static_cast<long long>(dlugosc)}));
    uint32_t n = static_cast<uint32_t>(dlugosc);
    if (n < 128) {
        uint8_t b = static_cast<uint8_t>(n);
        s.WriteBuffer(&b, 1);
    } else if (n < 16384) {
        uint8_t b[2] = {static_cast<uint8_t>(0x80 | (n >> 8)), static_cast<uint8_t>(n)};
        s.WriteBuffer(b, 2);
    } else {
        uint8_t b[4] = {static_cast<uint8_t>(0xC0 | (n >> 24)), static_cast<uint8_t>(n >> 16),
                        static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
        s.WriteBuffer(b, 4);
    }
}

int32_t WczytajDlugosc(TStream& s) {
    uint8_t b0 = Bajt(s);
    if (b0 < 0x80)
        return b0;
    // Top bits 10 mean a two-byte length: 81 2C gives (1 << 8) | 0x2C = 300. A first byte with top
    // bits 11 falls through to the four-byte form.
    if ((b0 & 0xC0) == 0x80)
        return static_cast<int32_t>(((b0 & 0x3F) << 8) | Bajt(s));
    // Example: C0 01 A0 86 gives (0 << 24) | (1 << 16) | 0x86A0 = 100000.
    uint8_t b1 = Bajt(s);
    uint32_t nizsze = static_cast<uint32_t>(WczytajLiczbe(s, 2));
    return static_cast<int32_t>((static_cast<uint32_t>(b0 & 0x3F) << 24) |
                                (static_cast<uint32_t>(b1) << 16) | nizsze);
}

void ZapiszLicznik(TStream& s, int32_t ile) {
    uint32_t n = static_cast<uint32_t>(ile);
    // Example: 40000 (0x9C40) is at or above 32768, so it goes out as the words 0x8000 and 0x9C40,
    // which are the bytes 00 80 40 9C.
    if (n < 32768) {
        ZapiszLiczbe(s, n, 2);
    } else {
        ZapiszLiczbe(s, 0x8000 | (n >> 16), 2);
        ZapiszLiczbe(s, n & 0xFFFF, 2);
    }
}

int32_t WczytajLicznik(TStream& s) {
    uint32_t w1 = static_cast<uint32_t>(WczytajLiczbe(s, 2));
    // A clear top bit in the first word means a one-word count. Otherwise the word's low 15 bits
    // are the high half of the number.
    if (!(w1 & 0x8000))
        return static_cast<int32_t>(w1);
    uint32_t w2 = static_cast<uint32_t>(WczytajLiczbe(s, 2));
    return static_cast<int32_t>(((w1 & 0x7FFF) << 16) | w2);
}

void ZapiszBajty(TStream& s, std::string_view bajty) {
    ZapiszDlugosc(s, static_cast<int64_t>(bajty.size()));
    s.WriteBuffer(bajty.data(), static_cast<int32_t>(bajty.size()));
}

namespace {

// The string grows by at most 64 KiB per read. So a false length of up to 2^30 ends in a read
// error after one more piece, not in one huge allocation. A length of 0 leaves wynik empty.
void WczytajBajtyDo(TStream& s, AnsiString& wynik) {
    const int32_t Kawalek = 65536;
    int32_t ile = WczytajDlugosc(s);
    wynik.clear();
    while (ile > 0) {
        int32_t teraz = ile < Kawalek ? ile : Kawalek;
        size_t byl = wynik.size();
        wynik.resize(byl + static_cast<size_t>(teraz));
        s.ReadBuffer(wynik.data() + byl, teraz);
        ile -= teraz;
    }
}

} // namespace

AnsiString WczytajBajty(TStream& s) {
    AnsiString wynik;
    WczytajBajtyDo(s, wynik);
    return wynik;
}

// With a normaliser, the text is copied into a String, normalised, and then encoded as the 8-bit
// flag says. Without one, an 8-bit writer gets code page 1250, and every other case, a null writer
// included, gets UTF-8.
void ZapiszTekst(TStream& s, StringView tekst, const TZapisywaczDanych* zapisywacz) {
    if (zapisywacz && zapisywacz->NormalizujTekst) {
        String znormalizowany = zapisywacz->NormalizujTekst(String(tekst));
        if (zapisywacz->DaneOsmiobitowe)
            ZapiszBajty(s, PolskiAnsi(znormalizowany));
        else
            ZapiszBajty(s, TekstNaUTF8(znormalizowany));
        return;
    }
    if (zapisywacz && zapisywacz->DaneOsmiobitowe) {
        ZapiszBajty(s, PolskiAnsi(tekst));
        return;
    }
    // The bytes pass through a buffer kept for the thread: a text costs no allocation.
    thread_local AnsiString bajty;
    bajty.clear();
    DopiszTekstUTF8(bajty, tekst);
    ZapiszBajty(s, bajty);
}

// The reader's FOdczytANSI picks code page 1250; a null reader, or one without the flag, decodes
// UTF-8. The view returned points into the thread's tekst.
StringView WczytajTekstWidok(TStream& s, const TOdczytywaczDanych* odczytywacz) {
    // The bytes and the text pass through buffers kept for the thread.
    thread_local AnsiString bajty;
    thread_local String tekst;
    WczytajBajtyDo(s, bajty);
    if (odczytywacz && odczytywacz->FOdczytANSI)
        PolskiAnsiNaTekstDo(bajty, tekst);
    else
        UTF8NaTekstDo(bajty, tekst);
    return tekst;
}

// Copies the text out of the thread's buffer, so the result outlives the next text read.
String WczytajTekst(TStream& s, const TOdczytywaczDanych* odczytywacz) {
    return String(WczytajTekstWidok(s, odczytywacz));
}

void ZapiszTekstUTF8(TStream& s, StringView tekst) {
    ZapiszBajty(s, TekstNaUTF8(tekst));
}

// Ignores any reader's 8-bit setting. The thread's byte buffer is reused, and only the decoded
// text is new.
String WczytajTekstUTF8(TStream& s) {
    thread_local AnsiString bajty;
    WczytajBajtyDo(s, bajty);
    return UTF8NaTekst(bajty);
}

void ZapiszVariantWStrumieniu(TStream&) {
    throw JXException(Format(u"Brak implementacji %s", {u"ZapiszVariantWStrumieniu"}));
}

void WczytajVariantZeStrumienia(TStream&) {
    throw JXException(Format(u"Brak implementacji %s", {u"WczytajVariantZeStrumienia"}));
}
