// A list of tagged values in the stored forms. In the text form each entry is a block: an
// object as "object", its class name and its fields; any other value as "object", its kind
// name, "=" and the value. In the byte form each entry is its kind number and its value.
// Pointers and interfaces are addresses of the running program: they are written as nil.
#include <cmath>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

namespace {

// Currency is held as the value times 10000, rounded to the nearest whole (llround rounds halves
// away from zero). For example, 1.23456 becomes 12345.6 and is stored as 12346.
int64_t WalutaZLiczby(double v) {
    return static_cast<int64_t>(std::llround(v * 10000.0));
}


} // namespace

// The entry blocks are indented one level deeper than the caller's text, and the matching
// ZmniejszAkapit after the loop keeps the nesting balanced. An entry holding an object writes
// "object", its class name and its own fields. Every other entry writes "object", an indented
// "kind=value" line, and then "end".
void TArrayOfConst::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    p_Zapisywacz.ZwiekszAkapit();
    for (const TWartoscOznaczona& w : FParametry) {
        p_Zapisywacz.NowaLinia();
        // A vtObject entry whose Obiekt is null does not take this branch. It is written as a
        // plain value: its kind name with the value nil, through the default case.
        if (w.Rodzaj == vtObject && w.Obiekt) {
            p_Zapisywacz.ZapiszTxt("object ");
            p_Zapisywacz.ZapiszTxt(PolskiAnsi(w.Obiekt->NazwaKlasy()));
            w.Obiekt->ZapiszTekstowo(p_Zapisywacz);
            p_Zapisywacz.NowaLinia();
            p_Zapisywacz.ZapiszTxt("end");
            continue;
        }
        p_Zapisywacz.ZapiszTxt("object");
        p_Zapisywacz.ZwiekszAkapit();
        p_Zapisywacz.NowaLinia();
        // When the writer produces 8-bit data, a UTF-16 text entry is labelled with the 8-bit kind
        // name. Reading that name back puts the text into Tekst8.
        TRodzajWartosci rodzaj =
            (w.Rodzaj == vtUnicodeString && p_Zapisywacz.DaneOsmiobitowe) ? vtAnsiString : w.Rodzaj;
        p_Zapisywacz.ZapiszTxt(TekstNaAscii(NazwaRodzajuWartosci(rodzaj)));
        p_Zapisywacz.ZapiszTxt("=");
        // The switch goes by the entry's own kind, not the relabelled one, so UTF-16 text is still
        // written through ZapiszTekst.
        switch (w.Rodzaj) {
        case vtInteger:
        case vtInt64:
            p_Zapisywacz.ZapiszLiczbe(w.Calkowita);
            break;
        case vtBoolean:
            p_Zapisywacz.ZapiszTxt(w.Calkowita ? "T" : "N");
            break;
        case vtChar:
        case vtString:
        case vtPChar:
        case vtAnsiString:
            p_Zapisywacz.ZapiszTekst8(w.Tekst8);
            break;
        case vtWideChar:
        case vtPWideChar:
        case vtWideString:
        case vtUnicodeString:
            p_Zapisywacz.ZapiszTekst(w.Tekst);
            break;
        case vtExtended:
            p_Zapisywacz.ZapiszTxt(TekstNaAscii(LiczbaNaTekst(w.Zmienna)));
            break;
        case vtCurrency:
            p_Zapisywacz.ZapiszTxt(
                TekstNaAscii(LiczbaNaTekst(static_cast<double>(w.Calkowita) / 10000.0)));
            break;
        // A class is written by its name so that reading can look it up in the class registry. A
        // null class is written as nil.
        case vtClass:
            if (w.Wskaznik)
                p_Zapisywacz.ZapiszTekst(static_cast<const TMetaPola*>(w.Wskaznik)->NazwaKlasy());
            else
                p_Zapisywacz.ZapiszTxt("nil");
            break;
        case vtVariant:
            p_Zapisywacz.ZapiszTekst(w.Wariant.DoTekstu());
            break;
        // vtPointer and vtInterface are written as nil because their values are addresses.
        default:
            p_Zapisywacz.ZapiszTxt("nil");
        }
        p_Zapisywacz.ZmniejszAkapit();
        p_Zapisywacz.NowaLinia();
        p_Zapisywacz.ZapiszTxt("end");
    }
    p_Zapisywacz.ZmniejszAkapit();
}

// The list is emptied first, so loading replaces its contents. Blocks are read for as long as the
// current token is "object". After "object" a symbol follows. If "=" comes next, the symbol is a
// kind name and a value follows; otherwise it is a class name and the object's fields follow.
void TArrayOfConst::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    TJXParser& parser = p_Odczytywacz.Parser;
    ZerujDane();
    while (parser.TokenSymbolIs("object")) {
        parser.NextToken();
        parser.CheckToken(TJXParser::toSymbol);
        String nazwa = AsciiNaTekst(parser.TokenString());
        if (parser.NextToken() != '=') {
            TObiektBazowy* obiekt = NowyObiektKlasy(nazwa);
            if (!obiekt)
                p_Odczytywacz.Blad(
                    Format(u"Obcy typ %s, spodziewany %s", {nazwa, u"TObiektBazowy"}));
            // The new object is registered with the list before its fields are read. The
            // continue-free flow adds no entry for it through Dodaj here.
            DodajWczytanyObiekt(obiekt);
            TPoziomOdczytu poziom(&p_Odczytywacz);
            obiekt->WczytajTekstowo(p_Odczytywacz);
        } else {
            parser.NextToken();
            // An unknown kind name gives -1. The entry's kind is set to 0 only so that the cast
            // stays in range. Because -1 matches no case, the default branch reports the error.
            int rodzaj = RodzajWartosciONazwie(nazwa);
            TWartoscOznaczona w;
            w.Rodzaj = static_cast<TRodzajWartosci>(rodzaj < 0 ? 0 : rodzaj);
            bool utf8;
            switch (rodzaj) {
            case vtInteger:
                w.Calkowita = static_cast<int32_t>(p_Odczytywacz.CzytajCalkowita());
                break;
            case vtInt64:
                w.Calkowita = p_Odczytywacz.CzytajDowolnaCalkowita();
                break;
            case vtBoolean:
                w.Calkowita = p_Odczytywacz.CzytajLogiczne();
                break;
            case vtChar:
            case vtString:
            case vtPChar:
            case vtAnsiString:
                w.Tekst8 = p_Odczytywacz.CzytajBajty(utf8);
                // Bytes that are marked as UTF-8 are decoded and re-encoded with PolskiAnsi, so
                // Tekst8 always ends up in that 8-bit encoding.
                if (utf8)
                    w.Tekst8 = PolskiAnsi(UTF8NaTekst(w.Tekst8));
                break;
            case vtWideChar:
            case vtPWideChar:
            case vtWideString:
            case vtUnicodeString:
                w.Tekst = p_Odczytywacz.CzytajTekst();
                break;
            case vtExtended:
                w.Zmienna = p_Odczytywacz.CzytajZmienna();
                break;
            case vtCurrency:
                w.Calkowita = WalutaZLiczby(p_Odczytywacz.CzytajZmienna());
                break;
            case vtClass:
                if (parser.TokenSymbolIs("nil")) {
                    parser.NextToken();
                } else {
                    // klasa starts as nullptr, and the entry stores whatever the registry lookup
                    // leaves in it.
                    TKlasaPola klasa = nullptr;
                    JadroKlas().JestKlasaONazwie(p_Odczytywacz.CzytajTekst(), klasa);
                    w.Wskaznik = const_cast<TMetaPola*>(klasa);
                }
                break;
            case vtVariant:
                w.Wariant = TWariant(p_Odczytywacz.CzytajTekst());
                break;
            case vtPointer:
            case vtObject:
            case vtInterface:
                // These kinds were written as nil, so the value is skipped. The entry is kept with
                // its kind and null pointers.
                p_Odczytywacz.PominWartosc();
                break;
            default:
                p_Odczytywacz.Blad(Format(u"Spodziewany symbol %s", {u"vtInteger"}));
            }
            Dodaj(w);
        }
        // Both branches must end their block with "end" before the loop checks for the next
        // "object".
        parser.CheckTokenSymbol("end");
        parser.NextToken();
    }
}

// The byte form is the count, then one kind byte per entry followed by its value. An integer takes
// 4 bytes, a Boolean 1, and currency or Int64 8. Texts and names are written as UTF-8 or as raw
// bytes.
void TArrayOfConst::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const {
    ZapiszLicznik(p_Strumien, IleParam());
    for (const TWartoscOznaczona& w : FParametry) {
        ZapiszLiczbe(p_Strumien, w.Rodzaj, 1);
        switch (w.Rodzaj) {
        case vtInteger:
            // Only the low four bytes are written. Reading casts them back to int32_t, so negative
            // values such as -1 come back unchanged.
            ZapiszLiczbe(p_Strumien, static_cast<uint64_t>(w.Calkowita), 4);
            break;
        case vtBoolean:
            ZapiszLiczbe(p_Strumien, w.Calkowita ? 1 : 0, 1);
            break;
        case vtCurrency:
        case vtInt64:
            ZapiszLiczbe(p_Strumien, static_cast<uint64_t>(w.Calkowita), 8);
            break;
        case vtExtended:
            ZapiszDouble(p_Strumien, w.Zmienna);
            break;
        case vtChar:
        case vtString:
        case vtPChar:
        case vtAnsiString:
            ZapiszBajty(p_Strumien, w.Tekst8);
            break;
        case vtWideChar:
        case vtPWideChar:
        case vtWideString:
        case vtUnicodeString:
            ZapiszTekstUTF8(p_Strumien, w.Tekst);
            break;
        case vtVariant:
            ZapiszTekstUTF8(p_Strumien, w.Wariant.DoTekstu());
            break;
        case vtClass:
            ZapiszTekstUTF8(p_Strumien,
                            w.Wskaznik ? static_cast<const TMetaPola*>(w.Wskaznik)->NazwaKlasy()
                                       : String());
            break;
        case vtObject:
            // An empty class name stands for a null object. In that case no object data follows;
            // otherwise the object's own byte form comes right after its name.
            ZapiszTekstUTF8(p_Strumien, w.Obiekt ? w.Obiekt->NazwaKlasy() : String());
            if (w.Obiekt)
                w.Obiekt->ZapiszWStrumieniu(p_Strumien, p_Zapisywacz);
            break;
        // vtPointer and vtInterface write only their kind byte.
        default:
            break;
        }
    }
}

void TArrayOfConst::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    TPoziomOdczytu poziom(p_Odczytywacz);
    ZerujDane();
    // A count of zero or below reads no entries.
    int32_t ile = WczytajLicznik(p_Strumien);
    for (int32_t i = 0; i < ile; ++i) {
        TWartoscOznaczona w;
        w.Rodzaj = static_cast<TRodzajWartosci>(WczytajLiczbe(p_Strumien, 1));
        switch (w.Rodzaj) {
        case vtInteger:
            w.Calkowita = static_cast<int32_t>(WczytajLiczbe(p_Strumien, 4));
            break;
        case vtBoolean:
            // Any nonzero byte reads as true and is stored as 1, the same as the writer produces.
            w.Calkowita = WczytajLiczbe(p_Strumien, 1) != 0;
            break;
        case vtCurrency:
        case vtInt64:
            w.Calkowita = static_cast<int64_t>(WczytajLiczbe(p_Strumien, 8));
            break;
        case vtExtended:
            w.Zmienna = WczytajDouble(p_Strumien);
            break;
        case vtChar:
        case vtString:
        case vtPChar:
        case vtAnsiString:
            w.Tekst8 = WczytajBajty(p_Strumien);
            break;
        case vtWideChar:
        case vtPWideChar:
        case vtWideString:
        case vtUnicodeString:
            w.Tekst = WczytajTekstUTF8(p_Strumien);
            break;
        case vtVariant:
            w.Wariant = TWariant(WczytajTekstUTF8(p_Strumien));
            break;
        case vtClass: {
            TKlasaPola klasa = nullptr;
            String nazwa = WczytajTekstUTF8(p_Strumien);
            // An empty name stands for a null class and is not looked up.
            if (!nazwa.empty())
                JadroKlas().JestKlasaONazwie(nazwa, klasa);
            w.Wskaznik = const_cast<TMetaPola*>(klasa);
            break;
        }
        case vtObject: {
            String nazwa = WczytajTekstUTF8(p_Strumien);
            // An empty name gives a vtObject entry with a null Obiekt, which mirrors how a null
            // object was written.
            if (nazwa.empty())
                break;
            TObiektBazowy* obiekt = NowyObiektKlasy(nazwa);
            if (!obiekt)
                throw EJXObcyTypError(nazwa, u"TObiektBazowy");
            DodajWczytanyObiekt(obiekt);
            obiekt->WczytajZeStrumienia(p_Strumien, p_Odczytywacz);
            // continue skips the Dodaj below. The object reaches the list only through
            // DodajWczytanyObiekt.
            continue;
        }
        case vtPointer:
        case vtInterface:
            break;
        default:
            // A kind byte above 17 stops the read with an exception. Entries added before it stay
            // in the list.
            throw JXException(Format(u"błędny typ parametru: %d", {static_cast<int>(w.Rodzaj)}));
        }
        Dodaj(w);
    }
}
