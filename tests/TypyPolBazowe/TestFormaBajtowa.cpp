/*
 * Tests the byte form of fields: compact lengths and counts, every field class written to a memory
 * stream and read back into a fresh instance, and date parts taken from a stored double. It also
 * covers failures on short streams and full streams, eight-bit texts for old readers, and object
 * references written as places among the objects being saved. TZapisywaczDanych and
 * TOdczytywaczDanych carry writer and reader settings into ZapiszWStrumieniu and
 * WczytajZeStrumienia, and passing nullptr gives the default form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyOpisane.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Formy/Bajty/TOdczytywaczDanych.h"
#include "TypyPolBazowe/Formy/Bajty/TZapisywaczDanych.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleByte.h"
#include "TypyPolBazowe/Pola/TPoleCardinal.h"
#include "TypyPolBazowe/Pola/TPoleDate.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleTime.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWord.h"

namespace {

// Copies the whole stream content, whatever the current position, so written bytes can be
// compared.
std::vector<uint8_t> Bajty(TMemoryStream& s) {
    return std::vector<uint8_t>(s.Memory(), s.Memory() + s.GetSize());
}

// A stream that takes only so many bytes.
class TPelnyStrumien : public TMemoryStream {
public:
    explicit TPelnyStrumien(int64_t ile) : FIle(ile) {}
    // Lets the stream grow to at most FIle bytes. Each Write passes on only as many bytes as
    // remain below that size and returns that smaller count, so the writer sees a short write.
    int32_t Write(const void* bufor, int32_t ile) override {
        int32_t wolne = static_cast<int32_t>(std::max<int64_t>(0, FIle - GetSize()));
        return TMemoryStream::Write(bufor, std::min(ile, wolne));
    }

private:
    int64_t FIle;
};

// Writes a field and reads it back into a fresh one of the same class.
std::unique_ptr<TPole, void (*)(TPole*)> TamIZPowrotem(const TPole& pole) {
    // The copy is made from the field's own class with no owner and freed through ZwolnijPole. The
    // position check catches a reader that takes fewer bytes than the writer wrote.
    TMemoryStream s;
    pole.ZapiszWStrumieniu(s, nullptr);
    s.SetPosition(0);
    std::unique_ptr<TPole, void (*)(TPole*)> kopia(pole.DajKlase()->Utworz(nullptr), ZwolnijPole);
    kopia->WczytajZeStrumienia(s, nullptr);
    EXPECT_EQ(s.GetPosition(), s.GetSize()) << TekstNaUTF8(pole.NazwaKlasy());
    return kopia;
}

} // namespace

// The cases show lengths up to 127 taking one byte, up to 16383 two bytes, and up to (1 << 30) - 1
// four bytes.
TEST(FormaBajtowa, CompactLengths) {
    struct Przypadek {
        int64_t dlugosc;
        std::vector<uint8_t> bajty;
    };
    const Przypadek przypadki[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x80}},
        {16383, {0xBF, 0xFF}},
        {16384, {0xC0, 0x00, 0x00, 0x40}},
        {0x12345678, {0xD2, 0x34, 0x78, 0x56}},
        {(1 << 30) - 1, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& p : przypadki) {
        TMemoryStream s;
        ZapiszDlugosc(s, p.dlugosc);
        EXPECT_EQ(Bajty(s), p.bajty) << p.dlugosc;
        s.SetPosition(0);
        EXPECT_EQ(WczytajDlugosc(s), p.dlugosc);
    }
    TMemoryStream s;
    // 1 << 30 is refused before anything is written, which the size check after it confirms.
    EXPECT_EQ(KomunikatBledu([&] { ZapiszDlugosc(s, int64_t(1) << 30); }),
              u"przekroczono pojemność formatu: string (1073741824)");
    EXPECT_EQ(s.GetSize(), 0);
}

// Counts take two bytes up to 32767, and four bytes from 32768 on. Even 0 takes two bytes.
TEST(FormaBajtowa, CompactCounts) {
    struct Przypadek {
        int32_t ile;
        std::vector<uint8_t> bajty;
    };
    const Przypadek przypadki[] = {
        {0, {0x00, 0x00}},
        {32767, {0xFF, 0x7F}},
        {32768, {0x00, 0x80, 0x00, 0x80}},
        {0x12345678, {0x34, 0x92, 0x78, 0x56}},
    };
    for (const auto& p : przypadki) {
        TMemoryStream s;
        ZapiszLicznik(s, p.ile);
        EXPECT_EQ(Bajty(s), p.bajty) << p.ile;
        s.SetPosition(0);
        EXPECT_EQ(WczytajLicznik(s), p.ile);
    }
}

// Each field holds a value at or near an edge of its range, or a non-ASCII text. The raw string
// holds a zero byte, so its length cannot come from a terminator. Each copy must give the same
// text and compare equal to its source.
TEST(FormaBajtowa, EveryFieldReadsBackWhatItWrote) {
    TPoleString s;
    s.Wartosc = u"zażółć";
    TPoleRawByteString r;
    r.Wartosc = std::string("\x00\xB9\xFF", 3);
    TPoleWideString w;
    w.Wartosc = u"gęś";
    TPoleBoolean b;
    b.Wartosc = true;
    TPoleByte by;
    by.Wartosc = 250;
    TPoleSmallint sm;
    sm.Wartosc = -12345;
    TPoleWord wo;
    wo.Wartosc = 65000;
    TPoleInteger in;
    in.Wartosc = INT32_MIN;
    TPoleCardinal ca;
    ca.Wartosc = 4000000000u;
    TPoleInt64 i6;
    i6.Wartosc = INT64_MIN + 1;
    TPoleDouble d;
    d.Wartosc = -0.1;
    TPoleDateTime dt;
    dt.Wartosc = 45363.604166;
    TPoleStrList sl;
    sl.Lista().Add(u"jeden");
    sl.Lista().Add(u"");
    TPoleWideStrList wl;
    wl.Lista().Add(u"łódź");
    std::unique_ptr<TPoleIntList> il(TPoleIntList::CreateAs({-1, 0, 70000}));
    const TPole* pola[] = {&s,  &r,  &w, &b,  &by, &sm, &wo,     &in,
                           &ca, &i6, &d, &dt, &sl, &wl, il.get()};
    for (const TPole* p : pola) {
        auto kopia = TamIZPowrotem(*p);
        EXPECT_EQ(kopia->GetJakoString(), p->GetJakoString()) << TekstNaUTF8(p->NazwaKlasy());
        EXPECT_EQ(kopia->Porownaj(p, nullptr), 0) << TekstNaUTF8(p->NazwaKlasy());
    }
    TMemoryStream st;
    sm.ZapiszWStrumieniu(st, nullptr);
    // The Smallint -12345 takes exactly two bytes, low byte first, with nothing written in front
    // of it.
    EXPECT_EQ(Bajty(st), (std::vector<uint8_t>{0xC7, 0xCF}));
}

// One double is read by a date field and by a time field. TPoleDate keeps the whole days (45363)
// and TPoleTime the fraction (0.75).
TEST(FormaBajtowa, DatePartsAreKeptOnReading) {
    TPoleDouble zrodlo;
    zrodlo.Wartosc = 45363.75;
    TMemoryStream s;
    zrodlo.ZapiszWStrumieniu(s, nullptr);
    s.SetPosition(0);
    TPoleDate d;
    d.WczytajZeStrumienia(s, nullptr);
    EXPECT_EQ(d.Wartosc, 45363);
    s.SetPosition(0);
    TPoleTime t;
    t.WczytajZeStrumienia(s, nullptr);
    EXPECT_EQ(t.Wartosc, 0.75);
}

TEST(FormaBajtowa, ShortReadsAndWritesAreErrors) {
    TPoleInteger i;
    // Two bytes cannot fill a four-byte integer, so the read fails.
    const std::string dwaBajty("\x01\x02", 2);
    TJXReadOnlyRawByteStream krotki(dwaBajty);
    EXPECT_EQ(KomunikatBledu([&] { i.WczytajZeStrumienia(krotki, nullptr); }),
              u"Stream read error");
    // A length that the data do not back: a read error, not a huge block.
    TPoleString s;
    s.Wartosc = u"zostaje";
    std::string klamstwo = "\xFF\xFF\xFF\xFF"
                           "abc";
    TJXReadOnlyRawByteStream r(klamstwo);
    EXPECT_EQ(KomunikatBledu([&] { s.WczytajZeStrumienia(r, nullptr); }), u"Stream read error");
    // A failed read leaves the field's previous value untouched.
    EXPECT_EQ(s.Wartosc, u"zostaje");
    // Three bytes hold neither the length nor the text of "za długi", so the write fails instead
    // of cutting the text.
    TPelnyStrumien pelny(3);
    s.Wartosc = u"za długi";
    EXPECT_EQ(KomunikatBledu([&] { s.ZapiszWStrumieniu(pelny, nullptr); }), u"Stream write error");
    TPoleStrList lista;
    // A count of 32767 lines followed by a single line "a". The read must fail and leave the list
    // empty, not keep the lines it had read.
    const std::string jednaZWielu("\xFF\x7F\x01"
                                  "a",
                                  4);
    TJXReadOnlyRawByteStream duzoLinii(jednaZWielu);
    EXPECT_THROW(lista.WczytajZeStrumienia(duzoLinii, nullptr), EReadError);
    EXPECT_EQ(lista.Lista().Count(), 0);
    TMemoryStream m;
    // Variants have no byte form, so both directions throw.
    EXPECT_EQ(KomunikatBledu([&] { ZapiszVariantWStrumieniu(m); }),
              u"Brak implementacji ZapiszVariantWStrumieniu");
    EXPECT_EQ(KomunikatBledu([&] { WczytajVariantZeStrumienia(m); }),
              u"Brak implementacji WczytajVariantZeStrumienia");
}

// With DaneOsmiobitowe a String goes through NormalizujTekst, here upper-casing, and is written
// one byte per character after a length of 2. A reader with FOdczytANSI turns those bytes back
// into "ĄB".
TEST(FormaBajtowa, TextsForOldReadersAndNormalisedTexts) {
    TPoleString s;
    s.Wartosc = u"ąb";
    TZapisywaczDanych osmiobitowy;
    osmiobitowy.DaneOsmiobitowe = true;
    osmiobitowy.NormalizujTekst = [](const String& t) { return UpperCase(t); };
    TMemoryStream m;
    s.ZapiszWStrumieniu(m, &osmiobitowy);
    EXPECT_EQ(Bajty(m), (std::vector<uint8_t>{0x02, 0xA5, 'B'}));
    m.SetPosition(0);
    TOdczytywaczDanych ansi;
    ansi.FOdczytANSI = true;
    TPoleString odczytany;
    odczytany.WczytajZeStrumienia(m, &ansi);
    EXPECT_EQ(odczytany.Wartosc, u"ĄB");
    // Wide texts stay UTF-8 whatever the writer.
    TPoleWideString w;
    w.Wartosc = u"ą";
    TMemoryStream mw;
    // The wide field also ignores NormalizujTekst: the lower-case letter is written unchanged.
    w.ZapiszWStrumieniu(mw, &osmiobitowy);
    EXPECT_EQ(Bajty(mw), (std::vector<uint8_t>{0x02, 0xC4, 0x85}));
}

// A pointer is written as its target's place among the objects given to DodajDoZapisu, counted
// from 1, with 0 for an object not among them. On reading, a place picks from OdczObiekty, so 2
// gives d and 0 gives no object. A TPoleRefObiektu is set only by RozwiazReferencje, and then d
// records the reference.
TEST(FormaBajtowa, ReferencesByTheirPlaceAmongTheObjectsWritten) {
    auto a = std::make_unique<TDaneOpisane>();
    auto b = std::make_unique<TDaneOpisane>();
    auto poza = std::make_unique<TDaneOpisane>();
    TZapisywaczDanych z;
    z.DodajDoZapisu(a.get());
    z.DodajDoZapisu(b.get());
    TPoleWskObiektu doB, doPoza;
    doB.UstawWartosc(b.get());
    doPoza.UstawWartosc(poza.get());
    TMemoryStream m;
    doB.ZapiszWStrumieniu(m, &z);
    doPoza.ZapiszWStrumieniu(m, &z);
    EXPECT_EQ(Bajty(m), (std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00}));
    m.SetPosition(0);
    auto c = std::make_unique<TDaneOpisane>();
    auto d = std::make_unique<TDaneOpisane>();
    TOdczytywaczDanych o;
    o.OdczObiekty = {c.get(), d.get()};
    TPoleRefObiektu ref;
    TPoleWskObiektu wsk;
    ref.WczytajZeStrumienia(m, &o);
    wsk.WczytajZeStrumienia(m, &o);
    EXPECT_EQ(ref.Wartosc(), nullptr); // settled at the end
    o.RozwiazReferencje();
    EXPECT_EQ(ref.Wartosc(), d.get());
    EXPECT_TRUE(d->MaRefOd(&ref));
    EXPECT_EQ(wsk.Wartosc(), nullptr);
    ref.UstawWartosc(nullptr);
}
