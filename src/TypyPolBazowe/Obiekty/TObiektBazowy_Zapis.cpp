// The stored forms of every object: the byte form with its writer and reader made on demand,
// the text form as 8-bit text, the check of a class name read from data, the fingerprint.
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TJXCRCStream.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

// Returns a new parentless object of the class registered under that name, or nullptr when the
// name is unknown, the class is abstract or it does not descend from TObiektBazowy.
TObiektBazowy* NowyObiektKlasy(StringView p_NazwaKlasy) {
    TKlasaPola klasa;
    if (!JadroKlas().JestKlasaONazwie(p_NazwaKlasy, klasa) || klasa->Abstrakcyjna() ||
        !klasa->DziedziczyPo(&TObiektBazowy::Klasa()))
        return nullptr;
    return klasa->Utworz(nullptr)->JakoObiekt();
}

// The base version registers only the object itself with the writer.
void TObiektBazowy::DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) {
    p_Zapisywacz.DodajDoZapisu(this);
}

namespace {

// Compares ignoring letter case: first with the class name, then, for a TObiekt only, with what
// AliasXMLPolaNr gives for field -1 of its class.
bool NazwaPasuje(const TObiektBazowy& obiekt, StringView nazwa) {
    if (SameText(nazwa, obiekt.NazwaKlasy()))
        return true;
    if (const TObiekt* t = obiekt.JakoTObiekt())
        return SameText(nazwa, t->KlasaObiektu()->AliasXMLPolaNr(-1, t));
    return false;
}

} // namespace

// Accepts a matching name as given, then the name with leading underscores stripped (one character
// is always kept, so "__X" becomes "X" and "_" stays), then a registered class related by
// inheritance in either direction, and last an unregistered name equal to one of this class's
// bases.
bool TObiektBazowy::MoznaCzytacDaneTypu(StringView NazwaTypu) const {
    if (NazwaPasuje(*this, NazwaTypu))
        return true;
    StringView nazwa = NazwaTypu;
    while (nazwa.size() > 1 && nazwa[0] == u'_')
        nazwa.remove_prefix(1);
    // The size test skips repeating the first check when no underscore was stripped.
    if (nazwa.size() != NazwaTypu.size() && NazwaPasuje(*this, nazwa))
        return true;
    TKlasaPola znana;
    // A registered name decides the answer on its own, so the walk over bases runs only for names
    // the registry does not know.
    if (JadroKlas().JestKlasaONazwie(nazwa, znana))
        return DajKlase()->DziedziczyPo(znana) || znana->DziedziczyPo(DajKlase());
    for (TKlasaPola k = DajKlase()->Baza(); k; k = k->Baza())
        if (SameText(k->NazwaKlasy(), nazwa))
            return true;
    return false;
}

// The base versions only report that they are not implemented, so a class with a byte form must
// override both.
void TObiektBazowy::WykonajZapis(TStream&, TZapisywaczDanych&) const {
    BrakImplementacji(u"WykonajZapis");
}

void TObiektBazowy::WykonajOdczyt(TStream&, TOdczytywaczDanych&) {
    BrakImplementacji(u"WykonajOdczyt");
}

// With a writer given, this write is part of a larger pass and goes straight to WykonajZapis;
// without one, the object is locked and a fresh writer first collects the objects reached from
// this one.
void TObiektBazowy::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const {
    if (p_Zapisywacz) {
        WykonajZapis(p_Strumien, *p_Zapisywacz);
        return;
    }
    TBlokadaObiektu blokada(this);
    ZapisZBrakiemPamieci([&] {
        TZapisywaczDanych zapisywacz;
        zapisywacz.ZbierzObiekty(const_cast<TObiektBazowy*>(this));
        WykonajZapis(p_Strumien, zapisywacz);
    });
}

void TObiektBazowy::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    // ZglosOdczyt is called on both paths, with or without a reader.
    ZglosOdczyt(p_Odczytywacz);
    if (p_Odczytywacz) {
        WykonajOdczyt(p_Strumien, *p_Odczytywacz);
        return;
    }
    WczytajFormeBajtowa(p_Strumien, false);
}

// The object is registered with the reader before reading so that references to it can be
// resolved; if anything throws, the reader's references are zeroed before the exception goes on.
void TObiektBazowy::WczytajFormeBajtowa(TStream& p_Strumien, bool p_OdczytANSI) {
    TBlokadaObiektu blokada(this);
    TOdczytywaczDanych odczytywacz;
    odczytywacz.FOdczytANSI = p_OdczytANSI;
    odczytywacz.Zarejestruj(this);
    try {
        OdczytZBrakiemPamieci([&] {
            WykonajOdczyt(p_Strumien, odczytywacz);
            odczytywacz.RozwiazReferencje();
        });
    } catch (...) {
        odczytywacz.ZerujReferencje();
        throw;
    }
}

namespace {

// An object with no value gives an empty text; the writer sits in an inner block so it is
// destroyed before DajWynik takes the text.
AnsiString FormaTekstowa(const TObiektBazowy* obiekt, bool wszystkiePola, bool osmiobitowe) {
    TBlokadaObiektu blokada(obiekt);
    AnsiString wynik;
    if (!obiekt->MaWartoscPola(-1))
        return wynik;
    TJXRawByteStringMaker tekst;
    {
        TZapisywaczTekstu zapisywacz(tekst);
        zapisywacz.ZapisWszystkichPol = wszystkiePola;
        zapisywacz.DaneOsmiobitowe = osmiobitowe;
        zapisywacz.ZapiszObiekt(const_cast<TObiektBazowy*>(obiekt));
    }
    tekst.DajWynik(wynik);
    return wynik;
}

} // namespace

AnsiString TObiektBazowy::GetJakoJXAnsiString() const {
    return FormaTekstowa(this, false, false);
}

AnsiString TObiektBazowy::JakoJXAnsiStringZChwilowymi(bool p_DaneOsmiobitowe) const {
    return FormaTekstowa(this, true, p_DaneOsmiobitowe);
}

// Writes all fields as 8-bit text and turns it into a String with PolskiAnsiNaTekst.
String TObiektBazowy::JakoStringZChwilowymi() const {
    return PolskiAnsiNaTekst(FormaTekstowa(this, true, true));
}

void TObiektBazowy::SetJakoJXAnsiString(const AnsiString& wartosc) {
    // An empty text is not parsed: it clears the object's value flag and its data.
    if (wartosc.empty()) {
        UstawMaWartosc(-1, false);
        ZerujDane();
        return;
    }
    TJXReadOnlyRawByteStream strumien(wartosc);
    WczytajTekstowoZeStrumienia(strumien);
}

void TObiektBazowy::WczytajTekstowoZeStrumienia(TStream& p_Strumien) {
    // The reader reads its first token as it is made.
    OdczytZBrakiemPamieci([&] {
        TOdczytywaczTekstu odczytywacz(p_Strumien);
        odczytywacz.WczytajObiekt(this);
    });
}

// The CRC of the byte form, written through the path that locks the object and collects it with a
// fresh writer.
uint32_t TObiektBazowy::DajWyroznikObiektu() const {
    TJXCRCStream crc;
    ZapiszWStrumieniu(crc, nullptr);
    return crc.DataCRC();
}
