// The values of the field classes in the object text form.
#include <cmath>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatLiczb.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleListyTekstow.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

void TPoleString::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZapiszTekst(Wartosc);
}

void TPoleString::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    Wartosc = p_Odczytywacz.CzytajTekstWidok();
}

void TPoleRawByteString::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZapiszTekst8(Wartosc);
}

// An unquoted token such as a number or symbol is stored as its own bytes, and the parser moves
// past it. A quoted value comes from CzytajBajty: if it is flagged as UTF-8 it is converted and
// set through SetJakoString, otherwise its bytes are stored as they are.
void TPoleRawByteString::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    TJXParser& parser = p_Odczytywacz.Parser;
    if (parser.Token() != TJXParser::toString && parser.Token() != TJXParser::toWString) {
        if (parser.Token() == TJXParser::toEOF)
            p_Odczytywacz.Blad(u"Nieoczekiwany koniec pliku");
        Wartosc = AnsiString(parser.TokenString());
        parser.NextToken();
        return;
    }
    bool utf8;
    AnsiString bajty = p_Odczytywacz.CzytajBajty(utf8);
    if (utf8)
        SetJakoString(UTF8NaTekst(bajty));
    else
        Wartosc = bajty;
}

void TPoleWideString::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZapiszTekstUTF8(Wartosc);
}

// An unquoted value goes through CzytajTekstWidok. For a quoted one, the field's position in the
// object being read (OdczObiekt) gives the type the field had before in its class. Only when that
// type derives from TPoleString and the bytes are not flagged UTF-8 are they read as code page
// 1250.
void TPoleWideString::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    TJXParser& parser = p_Odczytywacz.Parser;
    if (parser.Token() != TJXParser::toString && parser.Token() != TJXParser::toWString) {
        Wartosc = p_Odczytywacz.CzytajTekstWidok();
        return;
    }
    // A quoted 8-bit text is UTF-8 content, unless the field was a text field before.
    bool byloTekstowe = false;
    if (const TObiekt* o =
            p_Odczytywacz.OdczObiekt ? p_Odczytywacz.OdczObiekt->JakoTObiekt() : nullptr) {
        int nr = o->NrTegoPola(this);
        TKlasaPola poprz =
            nr >= 0 ? o->KlasaObiektu()->PoprzTypPolaNr(static_cast<NrPola>(nr)) : nullptr;
        byloTekstowe = poprz && poprz->DziedziczyPo(&TPoleString::Klasa());
    }
    bool utf8;
    AnsiString bajty = p_Odczytywacz.CzytajBajty(utf8);
    Wartosc = (!utf8 && byloTekstowe) ? PolskiAnsiNaTekst(bajty) : UTF8NaTekst(bajty);
}

void TPoleBoolean::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZapiszTxt(Wartosc ? "T" : "N");
}

void TPoleBoolean::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    Wartosc = p_Odczytywacz.CzytajLogiczne();
}

void TPoleCalkowitoliczbowe::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZapiszLiczbe(DajLiczbe());
}

// Values are cut to the field's width rather than checked. For an unsigned 32-bit field, -1
// becomes 4294967295. For a signed 32-bit field, 4294967295 goes through uint32_t to int32_t and
// becomes -1. Only fields narrower than 4 bytes check Minimum and Maksimum. 8-byte fields take the
// value as read.
void TPoleCalkowitoliczbowe::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    const int bajty = RozmiarBajtowy();
    if (bajty == 8 || !ZeZnakiem()) {
        // 64-bit and unsigned 32-bit fields take a number of any width.
        int64_t v =
            bajty >= 4 ? p_Odczytywacz.CzytajDowolnaCalkowita() : p_Odczytywacz.CzytajCalkowita();
        if (bajty == 4)
            v = static_cast<uint32_t>(v);
        else if (bajty < 4 && (v < Minimum() || v > Maksimum()))
            p_Odczytywacz.BladWartosci(Format(u"za duża wartość: %d", {static_cast<long long>(v)}));
        UstawLiczbe(v);
        return;
    }
    int64_t v = p_Odczytywacz.CzytajCalkowita();
    if (bajty == 4)
        v = static_cast<int32_t>(static_cast<uint32_t>(v));
    else if (v < Minimum() || v > Maksimum())
        p_Odczytywacz.BladWartosci(Format(u"za duża wartość: %d", {static_cast<long long>(v)}));
    UstawLiczbe(v);
}

// Finite values go through LiczbaNaTekst and are written unquoted, as ASCII bytes.
void TPoleDouble::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    // A value that is not finite as the parser reads it back: NAN, INF or -INF.
    if (!std::isfinite(Wartosc))
        p_Zapisywacz.ZapiszTxt(TekstNaAscii(FloatToStr(Wartosc, FormatJadra())));
    else
        p_Zapisywacz.ZapiszTxt(TekstNaAscii(LiczbaNaTekst(Wartosc)));
}

void TPoleDouble::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    Wartosc = p_Odczytywacz.CzytajZmienna();
}

// The date-time value goes out as its save text, reduced to ASCII and written as 8-bit quoted
// text. Reading passes the text back to WczytajTekstZapisu.
void TPoleDateTimeBazowe::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZapiszTekst8(TekstNaAscii(TekstZapisu()));
}

void TPoleDateTimeBazowe::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    WczytajTekstZapisu(p_Odczytywacz.CzytajTekst());
}

// The written number is the object's number plus one.
void TPoleWskObiektu::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZapiszLiczbe(p_Zapisywacz.NrObiektu(FWartosc) + 1);
}

// The field is cleared first. Only a number from 1 to INT32_MAX queues a reference through
// DodajRef, so zero or a negative number leaves the field null.
void TPoleWskObiektu::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    int64_t nr = p_Odczytywacz.CzytajCalkowita();
    UstawWartosc(nullptr);
    if (nr > 0 && nr <= INT32_MAX)
        p_Odczytywacz.DodajRef(this, static_cast<int>(nr));
}

// The whole list is written as one text value on a new line, one indent step deeper. Wide lists
// are written as UTF-8. The value is read back with SetText, which splits it into lines again.
void TPoleListyTekstow::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZwiekszAkapit();
    p_Zapisywacz.NowaLinia();
    if (Szeroka())
        p_Zapisywacz.ZapiszTekstUTF8(FLista.Text());
    else
        p_Zapisywacz.ZapiszTekst(FLista.Text());
    p_Zapisywacz.ZmniejszAkapit();
}

void TPoleListyTekstow::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    FLista.SetText(p_Odczytywacz.CzytajTekst());
}

// The list goes out through its text form on a new line, as ASCII quoted 8-bit text, and is read
// back through SetJakoString.
void TPoleIntList::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.NowaLinia();
    p_Zapisywacz.ZapiszTekst8(TekstNaAscii(GetJakoString()));
}

void TPoleIntList::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    SetJakoString(p_Odczytywacz.CzytajTekst());
}
