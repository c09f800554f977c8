// Stored data in files: the form, an optional identifier (with the UTF-8 mark of the byte
// form), compression, and the compiled-resource header. The whole file is made in memory
// first, so that a failure never leaves a half-written file behind a success.
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Pliki/KompresjaDanych.h"
#include "TypyPolBazowe/Formy/Pliki/StrumienPlikuDanych.h"
#include "TypyPolBazowe/Formy/Pliki/ZasobSkompilowany.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Formy/XML/TZapisywaczXML.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

namespace {

// Bits 0-3 and 9-15 hold the form. Bit 4 selects tzxWierszowy for XML, and bits 6-8 are flags that
// Forma masks off.
enum : int {
    tzBajty = 0,
    tzTekst = 1,
    tzXML = 2,
    tzZasob = 3,
    tzWierszowy = 0x10,
    tzSzyfrowanie = 0x40,
    tzKompresja = 0x80,
    tzBezZnacznika = 0x100,
};

const char ZnacznikUTF8[] = "\xEF\xBB\xBF";

// Example: 0x92 (XML, line mode, compression) gives 0x92 & 0xFE0F = 2. A value of 0x100 alone
// gives 0, the byte form.
int Forma(int p_TypZapisu) {
    return p_TypZapisu & 0xFE0F;
}

// Any bit in 9-15 gives a form outside the four accepted values, e.g. 0x201 keeps form 0x201, and
// is rejected.
void SprawdzForme(int p_TypZapisu) {
    if (p_TypZapisu & tzSzyfrowanie)
        throw JXException(u"Szyfrowanie danych nie jest obsługiwane");
    int forma = Forma(p_TypZapisu);
    if (forma != tzBajty && forma != tzTekst && forma != tzZasob && forma != tzXML)
        throw JXException(Format(u"Błędny typ zapisu: %d", {p_TypZapisu}));
}

// Reads from the current position in 64 KiB pieces until Read returns zero or less, so the result
// holds everything that remained in the stream.
AnsiString CalyStrumien(TStream& s) {
    AnsiString wynik;
    char bufor[65536];
    for (;;) {
        int32_t n = s.Read(bufor, sizeof bufor);
        if (n <= 0)
            break;
        wynik.append(bufor, static_cast<size_t>(n));
    }
    return wynik;
}

// Writes the finished file to p_Plik, or to the named file, which it creates.
void ZapiszGotowyPlik(const String& p_NazwaPliku, const AnsiString& plik, TStream* p_Plik) {
    std::unique_ptr<TStrumienPlikuDanych> nowy = UtworzGdyBrakStrumienia(p_NazwaPliku, p_Plik);
    try {
        // A given stream is written at its position and is not closed here. A stream made here is
        // closed inside the try, so a failing close is also reported with the file name.
        TStream& cel = p_Plik ? *p_Plik : *nowy;
        cel.WriteBuffer(plik.data(), static_cast<int32_t>(plik.size()));
        if (nowy)
            nowy->Zamknij();
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd zapisu pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
    }
}

} // namespace

void TObiektBazowy::ZapiszWPliku(const String& p_NazwaPliku, const AnsiString& p_Identyfikator,
                                 int p_TypZapisu, const String& p_SzablonXSL, const AnsiString&,
                                 TStream* p_Plik) const {
    // The whole file is assembled in plik, and the destination is touched only after the lambda
    // succeeds.
    AnsiString plik;
    try {
        ZapisZBrakiemPamieci([&] {
            SprawdzForme(p_TypZapisu);
            const int forma = Forma(p_TypZapisu);
            TJXRawByteStringMaker tresc;
            if (forma == tzBajty) {
                // The lock is held for the byte form only, from collecting objects until the last
                // byte is written.
                TBlokadaObiektu blokada(this);
                TZapisywaczDanych zapisywacz;
                // Without the mark the reader takes the texts for 8-bit ones.
                zapisywacz.DaneOsmiobitowe =
                    !p_Identyfikator.empty() && (p_TypZapisu & tzBezZnacznika);
                // ZbierzObiekty has to run before WykonajZapis, which writes with a writer that
                // already knows every object being written.
                zapisywacz.ZbierzObiekty(const_cast<TObiektBazowy*>(this));
                WykonajZapis(tresc, zapisywacz);
            } else if (forma == tzXML) {
                TZapisywaczXML zapisywacz(tresc,
                                          (p_TypZapisu & tzWierszowy) ? tzxWierszowy : tzxDomyslny);
                zapisywacz.SzablonXSL = p_SzablonXSL;
                zapisywacz.ZapiszDokument(const_cast<TObiektBazowy*>(this));
            } else {
                TZapisywaczTekstu zapisywacz(tresc);
                zapisywacz.ZapiszObiekt(const_cast<TObiektBazowy*>(this));
            }
            AnsiString dane;
            tresc.DajWynik(dane);
            // Compression covers only the form's content. The mark, the identifier and the
            // resource header stay uncompressed, which is why reading checks them before
            // RozpakujDane.
            if (p_TypZapisu & tzKompresja)
                dane = SkompresujDane(dane);
            if (forma == tzZasob) {
                plik = ZasobZDanymi(p_Identyfikator, dane);
            } else {
                // Only the byte and text forms carry the identifier; an XML file begins with
                // its declaration.
                if (!p_Identyfikator.empty() && forma != tzXML) {
                    // Example with identifier "XY" and type 0x80: the file is the mark, then "XY",
                    // then the compressed data. With 0x180 the mark is left out and the texts were
                    // written as 8-bit.
                    if (forma == tzBajty && !(p_TypZapisu & tzBezZnacznika))
                        plik = ZnacznikUTF8;
                    plik += p_Identyfikator;
                }
                plik += dane;
            }
        });
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd zapisu pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
    }
    // Failures here already carry the file name, so the call stays outside the try and the message
    // is not wrapped twice.
    ZapiszGotowyPlik(p_NazwaPliku, plik, p_Plik);
}

void TObiektBazowy::ZapiszWPlikuXML(const String& p_NazwaPliku, const String& p_SzablonXSL,
                                    TTypZapisuXML p_TypZapisu, TTypKodowaniaXML p_TypKodowania,
                                    TStream* p_Strumien, bool p_BezPolPomijanych,
                                    bool p_ZChwilowymi) const {
    AnsiString plik;
    try {
        plik = ZapiszWStringuXML(p_TypZapisu, p_TypKodowania, p_BezPolPomijanych, p_ZChwilowymi,
                                 p_SzablonXSL);
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd zapisu pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
    }
    ZapiszGotowyPlik(p_NazwaPliku, plik, p_Strumien);
}

void TObiektBazowy::WczytajZPliku(const String& p_NazwaPliku, const AnsiString& p_Identyfikator,
                                  int p_TypZapisu, const AnsiString&, TStream* p_Plik,
                                  int p_TypKodowania) {
    std::unique_ptr<TStrumienPlikuDanych> otwarty = OtworzGdyBrakStrumienia(p_NazwaPliku, p_Plik);
    AnsiString tresc;
    bool xml = false;
    try {
        OdczytZBrakiemPamieci([&] {
            SprawdzForme(p_TypZapisu);
            const int forma = Forma(p_TypZapisu);
            // The whole remainder of the source is read at once; dane is a view into it that the
            // steps below narrow.
            AnsiString plik = CalyStrumien(p_Plik ? *p_Plik : *otwarty);
            std::string_view dane = plik;
            bool osmiobitowe = false;
            if (forma == tzZasob) {
                // The resource header is removed by DaneZasobu; this branch compares no
                // identifier.
                dane = DaneZasobu(dane);
            } else if (!p_Identyfikator.empty() && forma != tzXML) {
                if (forma == tzBajty) {
                    // In the byte form the mark decides the text width: its absence means 8-bit
                    // texts, as ZapiszWPliku writes them under tzBezZnacznika. Without an
                    // identifier osmiobitowe stays false, matching the writer.
                    osmiobitowe = dane.substr(0, 3) != ZnacznikUTF8;
                    if (!osmiobitowe)
                        dane.remove_prefix(3);
                }
                // A file shorter than the identifier yields a shorter prefix, which fails the
                // comparison instead of reading past the end.
                std::string_view odczytany = dane.substr(0, p_Identyfikator.size());
                if (odczytany != p_Identyfikator)
                    throw JXException(
                        Format(u"Niewłaściwy typ pliku: \"%s\" zamiast \"%s\"",
                               {PolskiAnsiNaTekst(odczytany), PolskiAnsiNaTekst(p_Identyfikator)}));
                dane.remove_prefix(odczytany.size());
            }
            AnsiString rozpakowane;
            if (p_TypZapisu & tzKompresja) {
                rozpakowane = RozpakujDane(dane);
                dane = rozpakowane;
            }
            // tresc copies the data because plik and rozpakowane are destroyed with the lambda,
            // while the XML step below still reads it.
            tresc.assign(dane);
            xml = forma == tzXML;
            // XML leaves the lambda with its content ready and is read after the try, so its
            // message is not wrapped a second time.
            if (xml)
                return;
            TJXReadOnlyRawByteStream strumien(tresc);
            // The resource form holds text, so it goes to the text reader along with the text
            // form.
            if (forma == tzBajty)
                WczytajFormeBajtowa(strumien, osmiobitowe);
            else
                WczytajTekstowoZeStrumienia(strumien);
        });
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd odczytu pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
    }
    if (!xml)
        return;
    // XML reports its errors as the XML file operation does, with the position reached.
    TJXReadOnlyRawByteStream strumien(tresc);
    // The line bit maps to tzxWierszowy, and p_TypKodowania is used only here, as the XML
    // encoding.
    WczytajZPlikuXML(p_NazwaPliku, (p_TypZapisu & tzWierszowy) ? tzxWierszowy : tzxDomyslny,
                     &strumien, static_cast<TTypKodowaniaXML>(p_TypKodowania));
}
