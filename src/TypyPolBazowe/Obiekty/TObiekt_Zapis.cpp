// The stored forms of an object with numbered fields.
#include <climits>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TJXCRCStream.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Formy/Bajty/TObslugaZapisuDanych.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

// Registers this object with the writer, then recurses, depth first, into each sub-object field
// that the writer will save.
void TObiekt::DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) {
    p_Zapisywacz.DodajDoZapisu(this);
    for (int i = 0; i <= OstUzywanePole(); ++i) {
        TPole* pole = FPola[static_cast<size_t>(i)];
        // Only fields that exist, are objects and pass the writer's filter are descended into;
        // plain fields are left to WykonajZapis.
        if (pole && pole->JakoObiekt() && p_Zapisywacz.ZapisacPole(*this, static_cast<NrPola>(i)))
            pole->JakoObiekt()->DajObiektyDoZapisu(p_Zapisywacz);
    }
}

void TObiekt::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const {
    TBlokadaObiektu blokada(this);
    // The bitmap of a usual object fits on the stack.
    const size_t najwiecej = static_cast<size_t>(OstUzywanePole() + 1) / 8 + 1;
    // The bitmap size comes from the last used field: with field 9 last, (9 + 1) / 8 + 1 = 2
    // bytes; the vector is used only past 32 bytes.
    uint8_t naStosie[32] = {};
    std::vector<uint8_t> duza;
    uint8_t* obecne = naStosie;
    if (najwiecej > sizeof naStosie) {
        duza.resize(najwiecej, 0);
        obecne = duza.data();
    }
    // Counts the bitmap bytes up to the highest chosen field, so bytes past it are not written;
    // with only field 3 chosen, ile is 1.
    size_t ile = 0;
    for (int i = 0; i <= OstUzywanePole(); ++i)
        if (p_Zapisywacz.ZapisacPole(*this, static_cast<NrPola>(i))) {
            ile = static_cast<size_t>(i) / 8 + 1;
            obecne[static_cast<size_t>(i) / 8] |= static_cast<uint8_t>(1u << (i % 8));
        }
    // The layout is the byte count, the bitmap, then the chosen fields' data in rising field
    // order, which is the order WykonajOdczyt reads them back.
    ZapiszLicznik(p_Strumien, static_cast<int32_t>(ile));
    // When no field is chosen, only the zero count is written, and the reader then reads no
    // bitmap.
    if (ile == 0)
        return;
    p_Strumien.WriteBuffer(obecne, static_cast<int32_t>(ile));
    for (size_t i = 0; i < ile * 8; ++i)
        if ((obecne[i / 8] >> (i % 8)) & 1)
            FPola[i]->ZapiszWStrumieniu(p_Strumien, &p_Zapisywacz);
}

void TObiekt::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz) {
    TBlokadaObiektu blokada(this);
    TPoziomOdczytu poziom(&p_Odczytywacz);
    // The object's data is reset first, so only the fields flagged in the stored bitmap get values
    // from the stream.
    ZerujDane();
    int32_t ile = WczytajLicznik(p_Strumien);
    // Field numbers are 16-bit: no more presence bytes than that.
    if (ile < 0 || ile > 4096)
        throw EReadError();
    // The bitmap of a usual object fits on the stack.
    uint8_t naStosie[32];
    std::vector<uint8_t> duza;
    uint8_t* obecne = naStosie;
    if (ile > static_cast<int32_t>(sizeof naStosie)) {
        duza.resize(static_cast<size_t>(ile));
        obecne = duza.data();
    }
    if (ile > 0)
        p_Strumien.ReadBuffer(obecne, ile);
    const size_t bity = static_cast<size_t>(ile) * 8;
    // Room for the highest field present at once, instead of growing field by field.
    for (size_t i = bity; i-- > 0;)
        if ((obecne[i / 8] >> (i % 8)) & 1) {
            FPola.reserve(i + 1);
            break;
        }
    // Each flagged field is made present, read in stream order and marked as holding a value.
    for (size_t i = 0; i < bity; ++i) {
        if (!((obecne[i / 8] >> (i % 8)) & 1))
            continue;
        NrPola nr = static_cast<NrPola>(i);
        ZapewnijPole(nr, nullptr, true);
        TPole* pole = IstniejacePole(nr);
        // Sub-objects are registered with the reader before their data is read.
        if (TObiektBazowy* o = pole->JakoObiekt())
            p_Odczytywacz.Zarejestruj(o);
        pole->WczytajZeStrumienia(p_Strumien, &p_Odczytywacz);
        UstawMaWartosc(nr, true);
    }
}

void TObiekt::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    TBlokadaObiektu blokada(this);
    // This object's fields go one level deeper; ZmniejszAkapit at the end restores the level.
    p_Zapisywacz.ZwiekszAkapit();
    TKlasaTObiekt klasa = KlasaObiektu();
    for (int i = 0; i <= OstUzywanePole(); ++i) {
        NrPola nr = static_cast<NrPola>(i);
        if (!p_Zapisywacz.ZapisacPole(*this, nr))
            continue;
        const TPole* pole = FPola[static_cast<size_t>(i)];
        const AnsiString& nazwa = p_Zapisywacz.NazwaPola(klasa, nr);
        // The writer is told which object and field it is writing before the field writes itself.
        p_Zapisywacz.ZapisObiekt = this;
        p_Zapisywacz.ZapisPole = nr;
        // Object fields go out as named blocks, and plain fields as a new line of name=value.
        if (pole->JakoObiekt()) {
            p_Zapisywacz.ZapiszBlok(*pole, nazwa);
        } else {
            p_Zapisywacz.NowaLinia();
            p_Zapisywacz.ZapiszTxt(nazwa);
            p_Zapisywacz.ZapiszTxt("=");
            pole->ZapiszTekstowo(p_Zapisywacz);
        }
    }
    p_Zapisywacz.ZmniejszAkapit();
}

void TObiekt::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    TBlokadaObiektu blokada(this);
    TJXParser& parser = p_Odczytywacz.Parser;
    TKlasaTObiekt klasa = KlasaObiektu();
    // Reads name=value entries and object blocks until the "end" symbol, which this loop does not
    // consume.
    while (!parser.TokenSymbolIs("end")) {
        if (parser.Token() == TJXParser::toEOF)
            p_Odczytywacz.Blad(u"Nieoczekiwany koniec pliku");
        const bool blok = parser.TokenSymbolIs("object");
        if (blok)
            parser.NextToken();
        parser.CheckToken(TJXParser::toSymbol);
        // By name, else by the name the field had before.
        NrPola nr =
            p_Odczytywacz.NrPolaWgNazwy(klasa, parser.TokenString(), p_Odczytywacz.OdczTunel);
        parser.NextToken();
        if (!blok) {
            parser.CheckToken('=');
            parser.NextToken();
        }
        TPole* pole = nullptr;
        // A negative number means the name matched no field of this class; such entries, and those
        // ZapewnijPole refuses, are skipped.
        if (nr >= 0 && ZapewnijPole(nr, nullptr, true))
            pole = IstniejacePole(nr);
        // A block for a plain field or a value for an object is not this class's data either.
        if (!pole || (pole->JakoObiekt() != nullptr) != blok) {
            if (blok)
                p_Odczytywacz.PominBlok();
            else
                p_Odczytywacz.PominWartosc();
            continue;
        }
        p_Odczytywacz.OdczObiekt = this;
        if (blok) {
            p_Odczytywacz.CzytajBlok(pole);
            continue;
        }
        p_Odczytywacz.OdczytywanoPole(pole);
        p_Odczytywacz.MiejsceWartosci = parser.Miejsce();
        // Parser and foreign-type errors pass through unchanged; any other exception from the
        // field becomes a value error.
        try {
            pole->WczytajTekstowo(p_Odczytywacz);
        } catch (const EJXParserError&) {
            throw;
        } catch (const EJXObcyTypError&) {
            throw;
        } catch (const Exception& e) {
            // A value the field refuses: where it stands in the text.
            p_Odczytywacz.BladWartosci(e.Message());
        }
        // This line is reached also when BladWartosci returns, so the field is then flagged even
        // though its value was refused.
        UstawMaWartosc(nr, true);
    }
}

// Computes a checksum of only the chosen fields: a writer filtered by p_KtorePola collects the
// objects, then the usual byte form is written into a CRC stream, so equal data in those fields
// gives an equal result.
uint32_t TObiekt::DajWyroznikPol(const TListaWartosci& p_KtorePola) const {
    TBlokadaObiektu blokada(this);
    TObiekt* self = const_cast<TObiekt*>(this);
    TObslugaZapisuDanych filtr(self, p_KtorePola, true, INT_MAX);
    TZapisywaczDanych zapisywacz;
    zapisywacz.CzyZapisacPole = [&](const TObiektBazowy* o, NrPola nr) {
        return filtr.CzyZapisacPole(o, nr);
    };
    zapisywacz.ZbierzObiekty(self);
    TJXCRCStream crc;
    WykonajZapis(crc, zapisywacz);
    return crc.DataCRC();
}
