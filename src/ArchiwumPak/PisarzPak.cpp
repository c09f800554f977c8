/*
 * Writes an archive made of a header, a table of member entries, and then each member's data as
 * one zlib stream, in list order. ZapiszPak first checks every member's name and size. It writes
 * the header and table before the packed sizes are known, deflates each member through SpakujCzlon
 * and TDeflacja, then seeks back to rewrite the header and table with the packed sizes. The
 * rewrite lines up exactly because only fixed four-byte fields change, so the sink must support
 * seeking; it is left positioned after the last member.
 */
#include "ArchiwumPak/PisarzPak.h"

#include <limits>

#include <zlib.h>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// Sizes and the entry count are kept within int32 range because the table's size fields are stored
// as int32_t.
const int64_t MaksRozmiar = std::numeric_limits<int32_t>::max();
// Used as the piece size both for reading members and for deflate output; the output buffer sits
// on the stack.
const size_t RozmiarPorcji = 65536;

void DopiszLiczbe(AnsiString& out, uint32_t v) {
    // Little-endian: 0x11223344 is written as the bytes 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Twelve bytes: two identifiers, the first of which differs in the old format, then the entry
// count.
AnsiString Naglowek(TFormatPak format, size_t ile) {
    AnsiString out;
    DopiszLiczbe(out, format == TFormatPak::fpStary ? ID_JXPak_1_old : ID_JXPak_1);
    DopiszLiczbe(out, ID_JXPak_2);
    DopiszLiczbe(out, static_cast<uint32_t>(ile));
    return out;
}

AnsiString Tablica(TFormatPak format, const TTablicaPlikow& opisy) {
    AnsiString out;
    for (const TOpisPliku& o : opisy) {
        if (format == TFormatPak::fpStary) {
            // Old format: a one-byte name length, then the name padded with NULs to
            // MaksDlugoscNazwy_old, so every entry has the same width.
            out.push_back(static_cast<char>(o.NazwaPliku.size()));
            AnsiString nazwa = o.NazwaPliku;
            nazwa.resize(MaksDlugoscNazwy_old, '\0');
            out += nazwa;
        } else {
            // New format: a two-byte little-endian length and the name with no padding; ZapiszPak
            // limits the name to 0xFFFF bytes.
            out.push_back(static_cast<char>(o.NazwaPliku.size() & 0xFF));
            out.push_back(static_cast<char>(o.NazwaPliku.size() >> 8));
            out += o.NazwaPliku;
        }
        // Date, unpacked size and packed size, four bytes each; on the first write the packed size
        // is not yet known.
        DopiszLiczbe(out, static_cast<uint32_t>(o.DataPliku));
        DopiszLiczbe(out, static_cast<uint32_t>(o.RozmiarPliku));
        DopiszLiczbe(out, static_cast<uint32_t>(o.RozmiarSpak));
    }
    return out;
}

class TDeflacja {
public:
    explicit TDeflacja(int poziom) {
        // A failed init throws from the constructor, so the destructor's deflateEnd runs only on a
        // stream that was set up.
        if (deflateInit(&FStrumien, poziom) != Z_OK)
            throw JXException(
                Format(u"Błąd kompresji: %s", {AsciiNaTekst(zError(Z_STREAM_ERROR))}));
    }
    ~TDeflacja() { deflateEnd(&FStrumien); }
    // Deflates one piece (the last one with koniec) and writes what comes out; answers the
    // bytes written.
    int64_t Porcja(IUjscieBajtow& ujscie, const unsigned char* dane, size_t ile, bool koniec) {
        int64_t zapisano = 0;
        unsigned char wyjscie[RozmiarPorcji];
        FStrumien.next_in = const_cast<Bytef*>(dane);
        // avail_in is a 32-bit count; SpakujCzlon passes at most RozmiarPorcji bytes.
        FStrumien.avail_in = static_cast<uInt>(ile);
        int w;
        do {
            FStrumien.next_out = wyjscie;
            FStrumien.avail_out = sizeof wyjscie;
            // Z_NO_FLUSH may hold output back in zlib's state, while Z_FINISH drains everything
            // and closes the stream.
            w = deflate(&FStrumien, koniec ? Z_FINISH : Z_NO_FLUSH);
            if (w == Z_STREAM_ERROR)
                throw JXException(Format(u"Błąd kompresji: %s", {AsciiNaTekst(zError(w))}));
            size_t n = sizeof wyjscie - FStrumien.avail_out;
            if (n > 0)
                ujscie.Zapisz(wyjscie, n);
            zapisano += static_cast<int64_t>(n);
        } while (FStrumien.avail_out == 0 || (koniec && w != Z_STREAM_END));
        return zapisano;
    }

private:
    z_stream FStrumien{};
};

int64_t SpakujCzlon(IUjscieBajtow& ujscie, IZrodloBajtow& dane, int poziom, int nr) {
    TDeflacja deflacja(poziom);
    std::vector<unsigned char> porcja(RozmiarPorcji);
    int64_t przeczytano = 0, spakowano = 0;
    // Reads from the start, wherever the source last stood.
    dane.UstawPozycje(0);
    for (;;) {
        size_t n = dane.Czytaj(porcja.data(), porcja.size());
        przeczytano += static_cast<int64_t>(n);
        // The final call, with n == 0, passes no input and only finishes the stream, so an empty
        // file still gets a complete zlib stream.
        spakowano += deflacja.Porcja(ujscie, porcja.data(), n, n == 0);
        if (n == 0)
            break;
    }
    // The table already holds Rozmiar() as the unpacked size, so a file that grew or shrank while
    // being read would not match its entry.
    if (przeczytano != dane.Rozmiar())
        throw JXException(Format(u"Plik nr %d zmienił rozmiar w trakcie pakowania", {nr}));
    // The packed size must fit the table's int32_t field; this is checked once the member's data
    // has been written.
    if (spakowano > MaksRozmiar)
        throw JXException(
            Format(u"Plik nr %d po spakowaniu ma %d bajtów, a w archiwum mieści się najwyżej %d",
                   {nr, static_cast<long long>(spakowano), static_cast<long long>(MaksRozmiar)}));
    return spakowano;
}

} // namespace

void ZapiszPak(IUjscieBajtow& p_Ujscie, TFormatPak p_Format,
               const std::vector<TCzlonDoZapisu>& p_Czlony, int p_Poziom) {
    // 0xFFFF is the largest value the new format's two-byte length can hold.
    size_t maksNazwa = p_Format == TFormatPak::fpStary ? MaksDlugoscNazwy_old : 0xFFFF;
    // The count is written in 32 bits and kept within int32 range.
    if (p_Czlony.size() > static_cast<size_t>(MaksRozmiar))
        throw JXException(
            Format(u"Za dużo plików do archiwum: %d", {static_cast<long long>(p_Czlony.size())}));
    TTablicaPlikow opisy;
    for (size_t k = 0; k < p_Czlony.size(); ++k) {
        const TCzlonDoZapisu& c = p_Czlony[k];
        int nr = static_cast<int>(k);
        JX_ASSERT(c.Dane != nullptr, u"ZapiszPak: członek bez danych");
        if (c.Nazwa.size() > maksNazwa)
            throw JXException(Format(
                u"Nazwa pliku nr %d ma %d bajtów, a w tym formacie archiwum mieści się najwyżej %d",
                {nr, static_cast<int>(c.Nazwa.size()), static_cast<int>(maksNazwa)}));
        if (c.Dane->Rozmiar() > MaksRozmiar)
            throw JXException(
                Format(u"Plik nr %d ma %d bajtów, a w archiwum mieści się najwyżej %d",
                       {nr, static_cast<long long>(c.Dane->Rozmiar()),
                        static_cast<long long>(MaksRozmiar)}));
        TOpisPliku o;
        o.NazwaPliku = c.Nazwa;
        o.DataPliku = c.DataPliku;
        o.RozmiarPliku = static_cast<int32_t>(c.Dane->Rozmiar());
        opisy.push_back(std::move(o));
    }

    // Remembered so the header and table can be written again with the packed sizes.
    int64_t poczatek = p_Ujscie.Pozycja();
    // This first write reserves the room; its length equals the final one, since only the packed
    // sizes change.
    AnsiString naglowek = Naglowek(p_Format, opisy.size()) + Tablica(p_Format, opisy);
    p_Ujscie.Zapisz(naglowek.data(), naglowek.size());
    for (size_t k = 0; k < p_Czlony.size(); ++k)
        opisy[k].RozmiarSpak = static_cast<int32_t>(
            SpakujCzlon(p_Ujscie, *p_Czlony[k].Dane, p_Poziom, static_cast<int>(k)));

    int64_t koniec = p_Ujscie.Pozycja();
    naglowek = Naglowek(p_Format, opisy.size()) + Tablica(p_Format, opisy);
    p_Ujscie.UstawPozycje(poczatek);
    p_Ujscie.Zapisz(naglowek.data(), naglowek.size());
    // Leaves the sink after the last member, ready for whatever follows.
    p_Ujscie.UstawPozycje(koniec);
}
