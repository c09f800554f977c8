/*
 * Wraps zlib. SkompresujDane makes one zlib stream at the best level in a single call, and
 * RozpakujDane inflates one in 64 KiB steps until the end of the stream. Every failure becomes a
 * JXException carrying zlib's text.
 */
#include "TypyPolBazowe/Formy/Pliki/KompresjaDanych.h"

#include <zlib.h>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// The stream's own message is more specific than the generic text zError gives for the code, so it
// is preferred.
[[noreturn]] void BladKompresji(const z_stream& z, int kod) {
    String opis = AsciiNaTekst(z.msg ? z.msg : zError(kod));
    throw JXException(Format(u"Błąd dekompresji danych: %s", {opis}));
}

} // namespace

AnsiString SkompresujDane(std::string_view p_Dane) {
    // compressBound is the largest output possible, so one compress2 call is enough. compress2
    // sets rozmiar to the size actually used, which then trims the result.
    uLongf rozmiar = compressBound(static_cast<uLong>(p_Dane.size()));
    AnsiString wynik(rozmiar, '\0');
    int kod = compress2(reinterpret_cast<Bytef*>(wynik.data()), &rozmiar,
                        reinterpret_cast<const Bytef*>(p_Dane.data()),
                        static_cast<uLong>(p_Dane.size()), Z_BEST_COMPRESSION);
    if (kod != Z_OK)
        throw JXException(Format(u"Błąd kompresji danych: %s", {AsciiNaTekst(zError(kod))}));
    wynik.resize(rozmiar);
    return wynik;
}

AnsiString RozpakujDane(std::string_view p_Dane) {
    z_stream z{};
    int kod = inflateInit(&z);
    if (kod != Z_OK)
        BladKompresji(z, kod);
    // The inflate's state is freed also when the output finds no memory.
    struct TKoniec {
        z_stream& z;
        ~TKoniec() { inflateEnd(&z); }
    } koniec{z};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p_Dane.data()));
    z.avail_in = static_cast<uInt>(p_Dane.size());
    AnsiString wynik;
    const size_t Krok = 65536;
    do {
        size_t bylo = wynik.size();
        wynik.resize(bylo + Krok);
        z.next_out = reinterpret_cast<Bytef*>(wynik.data() + bylo);
        z.avail_out = static_cast<uInt>(Krok);
        kod = inflate(&z, Z_NO_FLUSH);
        // Keeps only what inflate wrote: 150 KiB of output takes three steps, and the last one is
        // cut to 22 KiB.
        wynik.resize(bylo + Krok - z.avail_out);
        if (kod != Z_OK && kod != Z_STREAM_END) {
            z_stream kopia = z;
            inflateEnd(&z);
            // Z_BUF_ERROR means inflate could make no progress, which here means input that ends
            // early, so it is reported as a data error.
            BladKompresji(kopia, kod == Z_BUF_ERROR ? Z_DATA_ERROR : kod);
        }
        // Input used up before the end of the stream: the data were cut short.
        if (kod == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            inflateEnd(&z);
            BladKompresji(z_stream{}, Z_DATA_ERROR);
        }
    } while (kod != Z_STREAM_END);
    inflateEnd(&z);
    return wynik;
}
