/*
 * Reads an object, or a list of objects, from an XML document into its fields. WczytajDokument
 * clears the target, skips the prolog up to the root element, reads the root and its elements
 * recursively, and finally resolves the references collected on the way. Elements and attributes
 * are matched to fields by XML alias, and the matches are cached per class. Field text is decoded
 * from the declared encoding and then from entities. Pointer fields and reference lists only
 * record textual IDs in FRefPol and FRefList; these are tied to the objects registered in
 * OdczIDRef after the whole document is read. On any failure the recorded references are reset.
 * Errors raised inside nested elements get the element path added to their message.
 */
#include "TypyPolBazowe/Formy/XML/TOdczytywaczXML.h"

#include <algorithm>
#include <cstring>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Liczby.h"
#include "TypyPolBazowe/Listy/TListaBazowa.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleListyTekstow.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

namespace {

// When a class has a field of this name, it takes the element's text content, and the attribute
// value given for an object field.
const char16_t NazwaPolaWartosci[] = u"_Value_";
const char16_t KontekstPola[] = u" podczas odczytu pola \"";
// A list position may run ahead of the list by this much: the gap is filled, and no document
// can make the reader fill more than it has data for.
const int MaksLukaListy = 1000;
// All the gaps of a document together: this many, and one more for each byte read so far.
const int64_t LukiBezDanych = 1000;

String Liczba(int n) {
    return Format(u"%d", {n});
}

// Only the text after the first colon is kept, so "a:b:c" gives "b:c", and a name with no colon is
// returned whole.
std::string_view Lokalna(std::string_view nazwa) {
    size_t d = nazwa.find(':');
    return d == std::string_view::npos ? nazwa : nazwa.substr(d + 1);
}

// The comparison ignores ASCII case only: "Id" equals "ID", while bytes outside a to z must match
// exactly.
bool TakieSame(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

// Names that are valid UTF-8 are read as UTF-8, and all others as code page 1250.
String NazwaJakoTekst(std::string_view nazwa) {
    return JestPoprawnymUTF8(nazwa) ? UTF8NaTekst(nazwa) : PolskiAnsiNaTekst(nazwa);
}

bool PoleTekstowe(const TPole* pole) {
    return pole->JestKlasy(&TPoleString::Klasa()) || pole->JestKlasy(&TPoleWideString::Klasa()) ||
           pole->JestKlasy(&TPoleRawByteString::Klasa());
}

// Added in place: setting the whole text again would make repeated elements quadratic.
void DopiszLinie(TPole* pole, const String& tekst) {
    String linia = u"\r\n" + tekst;
    // The classes are matched exactly with DajKlase, so a subclass takes the generic
    // GetJakoString/SetJakoString path.
    if (pole->DajKlase() == &TPoleString::Klasa())
        static_cast<TPoleString*>(pole)->Wartosc += linia;
    else if (pole->DajKlase() == &TPoleRawByteString::Klasa())
        static_cast<TPoleRawByteString*>(pole)->Wartosc += PolskiAnsi(linia);
    else if (pole->DajKlase() == &TPoleWideString::Klasa())
        static_cast<TPoleWideString*>(pole)->Wartosc += UTF8NaTekst(TekstNaUTF8(linia));
    else
        pole->SetJakoString(pole->GetJakoString() + linia);
}

bool PoleSzerokie(const TPole* pole) {
    return pole && (pole->JestKlasy(&TPoleWideString::Klasa()) ||
                    pole->JestKlasy(&TPoleWideStrList::Klasa()));
}

// Code points above 0xFFFF become a surrogate pair. For example, 0x1F600 minus 0x10000 is 0xF600,
// which gives 0xD83D and then 0xDE00.
void DodajZnak(String& wynik, uint32_t kod) {
    if (kod >= 0x10000) {
        kod -= 0x10000;
        wynik.push_back(static_cast<Char>(0xD800 + (kod >> 10)));
        wynik.push_back(static_cast<Char>(0xDC00 + (kod & 0x3FF)));
    } else {
        wynik.push_back(static_cast<Char>(kod));
    }
}

bool ZawieraBajt(std::string_view bajty, char c) {
    return std::memchr(bajty.data(), c, bajty.size()) != nullptr;
}

// The error with the field's element name in its context: appended the first time, and put
// in front of the path (with ".") at each outer level.
[[noreturn]] void DodajKontekst(const Exception& e, const AnsiString& nazwa, bool parsera) {
    String komunikat = e.Message();
    String element = NazwaJakoTekst(nazwa);
    // The last context marker is looked for. An inner "... pola "b"" caught at outer element a
    // becomes "... pola "a.b"".
    size_t gdzie = komunikat.rfind(KontekstPola);
    if (gdzie == String::npos)
        komunikat += KontekstPola + element + u"\"";
    else
        komunikat.insert(gdzie + std::char_traits<Char>::length(KontekstPola), element + u".");
    // The same kind of exception is thrown again, so an outer level's catch for EJXParserError
    // still matches.
    if (parsera)
        throw EJXParserError(komunikat);
    throw JXException(komunikat);
}

} // namespace

// Replaces decimal and hex character references and the five named entities. An "&" with no known
// name after it is kept literally, and scanning continues after it. A character reference without
// a ";", without digits, equal to zero, above 0x10FFFF, or in the surrogate range is an error. For
// example, "&#x41;" gives 'A'.
String ZamienEncjeXML(StringView p_Tekst) {
    String wynik;
    wynik.reserve(p_Tekst.size());
    size_t i = 0;
    while (i < p_Tekst.size()) {
        size_t amp = p_Tekst.find(u'&', i);
        if (amp == StringView::npos)
            amp = p_Tekst.size();
        wynik.append(p_Tekst.substr(i, amp - i));
        if (amp == p_Tekst.size())
            break;
        i = amp + 1;
        if (i < p_Tekst.size() && p_Tekst[i] == u'#') {
            bool hex = i + 1 < p_Tekst.size() && (p_Tekst[i + 1] == u'x' || p_Tekst[i + 1] == u'X');
            size_t j = i + (hex ? 2 : 1);
            uint32_t kod = 0;
            size_t cyfry = 0;
            for (; j < p_Tekst.size() && p_Tekst[j] != u';'; ++j, ++cyfry) {
                Char c = p_Tekst[j];
                int v = c >= u'0' && c <= u'9'          ? c - u'0'
                        : hex && c >= u'a' && c <= u'f' ? c - u'a' + 10
                        : hex && c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                        : -1;
                // The limit is tested before each multiplication, so kod stays below
                // 0x10FFFF*16+16 and never wraps round.
                if (v < 0 || kod > 0x10FFFF)
                    throw JXException(u"Nieprawidłowa stała tekstowa");
                kod = kod * (hex ? 16 : 10) + static_cast<uint32_t>(v);
            }
            if (j == p_Tekst.size() || cyfry == 0 || kod == 0 || kod > 0x10FFFF ||
                (kod >= 0xD800 && kod <= 0xDFFF))
                throw JXException(u"Nieprawidłowa stała tekstowa");
            DodajZnak(wynik, kod);
            i = j + 1;
            continue;
        }
        // The names include their ";", so "&amp" without it is kept as it is.
        static const struct {
            StringView nazwa;
            Char znak;
        } Nazwane[] = {
            {u"amp;", u'&'}, {u"apos;", u'\''}, {u"gt;", u'>'}, {u"lt;", u'<'}, {u"quot;", u'"'}};
        bool zamieniona = false;
        for (const auto& n : Nazwane)
            if (p_Tekst.substr(i, n.nazwa.size()) == n.nazwa) {
                wynik.push_back(n.znak);
                i += n.nazwa.size();
                zamieniona = true;
                break;
            }
        if (!zamieniona)
            wynik.push_back(u'&');
    }
    return wynik;
}

TOdczytywaczXML::TOdczytywaczXML(TStream& p_Strumien, TTypZapisuXML p_Typ,
                                 TTypKodowaniaXML p_Kodowanie)
    : TOdczytywaczTekstu(p_Strumien, true),
      TypZapisuXML(p_Typ == tzxDomyslny ? TypZapisuXMLDomyslny : p_Typ),
      KodowanieXML(p_Kodowanie == tkxDomyslny ? KodowanieXMLDomyslne : p_Kodowanie) {}

// The object stays locked for the whole read. References are resolved last because an ID may
// belong to an element that comes later in the document.
void TOdczytywaczXML::WczytajDokument(TObiektBazowy* p_Obiekt) {
    TBlokadaObiektu blokada(p_Obiekt);
    p_Obiekt->UstawMaWartosc(-1, false);
    p_Obiekt->ZerujDane();
    try {
        OdczytZBrakiemPamieci([&] {
            CzytajProlog();
            CzytajKorzen(p_Obiekt);
            RozwiazIdentyfikatory();
        });
    } catch (...) {
        // Pointer fields already queued are set to null, and lists with queued references are
        // emptied, before the error goes on.
        ZerujIdentyfikatory();
        throw;
    }
}

// Text is read up to each "<". Comments, the document type declaration and processing instructions
// are skipped until an element name is found, and the method returns with the parser on that root
// name. A leading byte of 0xFE or 0xFF is taken as a UTF-16 byte order mark.
void TOdczytywaczXML::CzytajProlog() {
    bool jest = Parser.ReadTextUpTo("<");
    std::string_view poczatek = Parser.TokenString();
    if (!poczatek.empty() && static_cast<unsigned char>(poczatek[0]) > 253)
        throw JXException(u"Wykryto format UTF16 (nie jest wspierany)");
    for (;;) {
        if (!jest)
            Blad(u"Nieoczekiwany koniec pliku");
        // These calls skip the "<" token and read the token after it, which decides what the
        // markup is.
        Parser.NextToken();
        int t = Parser.NextToken();
        if (t == TJXParser::toSymbol)
            return;
        if (t == '!') {
            CzytajDeklaracje(nullptr, nullptr);
        } else if (t == '?') {
            // Each pseudo-attribute of the XML declaration must be a name, "=" and a quoted
            // string. Only encoding is used, and it sets KodowanieXML for all later decoding.
            if (Parser.NextToken() == TJXParser::toSymbol && Parser.TokenSymbolIs("xml")) {
                while (Parser.NextToken() == TJXParser::toSymbol) {
                    bool kodowanie = Parser.TokenSymbolIs("encoding");
                    Parser.NextToken();
                    Parser.CheckToken('=');
                    Parser.NextToken();
                    Parser.CheckToken(TJXParser::toString);
                    if (kodowanie)
                        KodowanieXML = KodowanieXMLWgNazwy(Parser.TokenString());
                }
                Parser.CheckToken('?');
                Parser.NextToken();
                Parser.CheckToken('>');
            } else {
                Parser.SkipTextUpTo("?>");
            }
        } else {
            BladTokenu();
        }
        jest = Parser.ReadTextUpTo("<");
    }
}

// At end of file the error reports the unexpected end instead of the token.
void TOdczytywaczXML::BladTokenu() const {
    std::string_view t = Parser.EndOfFile() ? std::string_view() : Parser.TokenString();
    if (Parser.EndOfFile())
        Blad(u"Nieoczekiwany koniec pliku");
    Blad(Format(u"Błędny token = %s", {PolskiAnsiNaTekst(t)}));
}

// Called after "<!". Comments are skipped. A CDATA section is decoded without entity replacement
// or removal of line breaks, appended to *p_CDATA when one is given, and is the only case that
// returns true. Any other declaration is scanned character by character up to a ">" outside quotes
// and square brackets.
bool TOdczytywaczXML::CzytajDeklaracje(String* p_CDATA, const TPole* p_Pole) {
    int c = Parser.ReadNextChar();
    if (c == '-') {
        if (Parser.ReadNextChar() != '-')
            Blad(u"Nieprawidłowy komentarz");
        Parser.SkipTextUpTo("-->");
        return false;
    }
    if (c == '[') {
        for (const char* z = "CDATA["; *z; ++z)
            if (Parser.ReadNextChar() != static_cast<unsigned char>(*z))
                Blad(u"Nieprawidłowa sekcja CDATA");
        if (!Parser.ReadTextUpTo("]]>"))
            Blad(u"Nieoczekiwany koniec pliku");
        if (p_CDATA)
            *p_CDATA += Dekoduj(Parser.TokenString(), p_Pole, false);
        Parser.SkipTextUpTo("]]>");
        return true;
    }
    // A declaration, with an internal subset in square brackets.
    int glebokosc = 0;
    int cudzyslow = 0;
    // A negative character means the input has ended, which leads to the error after the loop.
    for (; c >= 0; c = Parser.ReadNextChar()) {
        if (cudzyslow) {
            if (c == cudzyslow)
                cudzyslow = 0;
        } else if (c == '"' || c == '\'') {
            cudzyslow = c;
        } else if (c == '<' && glebokosc > 0) {
            // Comments and processing instructions of the internal subset may hold quotes
            // and brackets of their own.
            c = Parser.ReadNextChar();
            if (c == '?') {
                Parser.SkipTextUpTo("?>");
            } else if (c == '!') {
                c = Parser.ReadNextChar();
                if (c == '-') {
                    if (Parser.ReadNextChar() != '-')
                        Blad(u"Nieprawidłowy komentarz");
                    Parser.SkipTextUpTo("-->");
                } else if (c == '"' || c == '\'') {
                    cudzyslow = c;
                }
            } else if (c == '"' || c == '\'') {
                cudzyslow = c;
            }
        } else if (c == '[') {
            ++glebokosc;
        } else if (c == ']') {
            --glebokosc;
        } else if (c == '>' && glebokosc <= 0) {
            return false;
        }
    }
    Blad(u"Nieoczekiwany koniec pliku");
}

// Returns true for "/>", an element with no content and no end tag, and false for ">". Any other
// token is an error.
bool TOdczytywaczXML::KoniecZnacznika() {
    if (Parser.Token() == '/') {
        Parser.NextToken();
        Parser.CheckToken('>');
        return true;
    }
    if (Parser.Token() != '>')
        BladTokenu();
    return false;
}

template <class F> bool TOdczytywaczXML::CzytajAtrybuty(F p_Atrybut) {
    while (Parser.NextToken() == TJXParser::toSymbol) {
        // The name is copied because the parser's token view is replaced by the NextToken calls
        // that follow.
        FNazwaAtrybutu.assign(Parser.TokenString());
        Parser.NextToken();
        Parser.CheckToken('=');
        Parser.NextToken();
        if (Parser.Token() != TJXParser::toString)
            Blad(u"Spodziewany tekst");
        p_Atrybut(std::string_view(FNazwaAtrybutu), Parser.TokenString());
    }
    return KoniecZnacznika();
}

void TOdczytywaczXML::CzytajZnacznikKoncowy(const AnsiString& p_Nazwa) {
    // The end tag must repeat the start tag's name byte for byte, prefix included.
    if (Parser.NextToken() != TJXParser::toSymbol || Parser.TokenString() != p_Nazwa)
        Blad(Format(u"Spodziewany symbol %s", {NazwaJakoTekst(p_Nazwa)}));
    Parser.NextToken();
    Parser.CheckToken('>');
}

void TOdczytywaczXML::CzytajKorzen(TObiektBazowy* p_Obiekt) {
    AnsiString nazwa(Parser.TokenString());
    String tekst = NazwaJakoTekst(nazwa);
    String lokalna = NazwaJakoTekst(Lokalna(nazwa));
    const TObiekt* obiekt = p_Obiekt->JakoTObiekt();
    // A root named "Faktura" matches an object that reads type "TFaktura". A prefixed root can
    // also match through its local name with "T" in front.
    bool pasuje = p_Obiekt->MoznaCzytacDaneTypu(u"T" + tekst) ||
                  p_Obiekt->MoznaCzytacDaneTypu(tekst) ||
                  p_Obiekt->MoznaCzytacDaneTypu(u"T" + lokalna);
    if (!pasuje && obiekt) {
        // The class's own XML alias, asked for with field number -1, is tried last. It is compared
        // with the root name without prefixes and ignoring ASCII case.
        AnsiString alias = TekstNaUTF8(obiekt->KlasaObiektu()->AliasXMLPolaNr(-1, obiekt));
        pasuje = !alias.empty() && TakieSame(Lokalna(alias), Lokalna(nazwa));
    }
    if (!pasuje)
        throw EJXObcyTypError(tekst, p_Obiekt->NazwaKlasy());
    if (obiekt)
        CzytajElementObiektu(const_cast<TObiekt*>(obiekt), nazwa);
    else if (p_Obiekt->JestKlasy(&TListaBazowa::Klasa()))
        CzytajElementListy(static_cast<TListaBazowa*>(p_Obiekt), nazwa);
    else
        throw JXException(Format(u"%s.WykonajOdczytXML", {p_Obiekt->NazwaKlasy()}));
}

// List attributes are ignored. Each child must be named "Item", and text between items is
// discarded.
void TOdczytywaczXML::CzytajElementListy(TListaBazowa* p_Lista, const AnsiString& p_Nazwa) {
    TBlokadaObiektu blokada(p_Lista);
    if (CzytajAtrybuty([](std::string_view, std::string_view) {}))
        return;
    for (;;) {
        if (!Parser.ReadTextUpTo("<"))
            Blad(u"Nieoczekiwany koniec pliku");
        Parser.NextToken();
        int t = Parser.NextToken();
        if (t == '/') {
            CzytajZnacznikKoncowy(p_Nazwa);
            return;
        }
        if (t == '!') {
            CzytajDeklaracje(nullptr, nullptr);
        } else if (t == '?') {
            Parser.SkipTextUpTo("?>");
        } else if (t == TJXParser::toSymbol) {
            if (Parser.TokenString() != "Item")
                Blad(Format(u"Spodziewany symbol %s", {u"Item"}));
            CzytajElementZListy(p_Lista, "Item");
        } else {
            BladTokenu();
        }
    }
}

void TOdczytywaczXML::CzytajElementZListy(TListaBazowa* p_Lista, const AnsiString& p_Nazwa) {
    // A list without objects of its own holds references, which are queued and filled in after the
    // document is read.
    if (!p_Lista->PosiadaObiekty()) {
        CzytajRefListy(p_Lista);
        return;
    }
    TObiektBazowy* element = p_Lista->NowyElement();
    TObiekt* obiekt = const_cast<TObiekt*>(element->JakoTObiekt());
    if (!obiekt)
        throw JXException(Format(u"%s.WykonajOdczytXML", {element->NazwaKlasy()}));
    // The position is reset so that only this element's own attribute can set it.
    FPozListy = 0;
    CzytajElementObiektu(obiekt, p_Nazwa);
}

void TOdczytywaczXML::CzytajElementObiektu(TObiekt* p_Obiekt, const AnsiString& p_Nazwa) {
    TBlokadaObiektu blokada(p_Obiekt);
    TPoziomOdczytu poziom(this);
    // OdczObiekt points at this object while its attributes and fields are read. It is set again
    // after each child, because a child object element sets it to itself.
    OdczObiekt = p_Obiekt;
    if (CzytajAtrybuty([&](std::string_view nazwa, std::string_view wartosc) {
            CzytajAtrybut(p_Obiekt, nazwa, wartosc);
        }))
        return;
    TKlasaTObiekt klasa = p_Obiekt->KlasaObiektu();
    NrPola nrWartosci = klasa->NrPolaONazwie(NazwaPolaWartosci);
    TPole* poleWartosci = nrWartosci >= 0 ? p_Obiekt->GetPola(nrWartosci) : nullptr;
    String tekst;
    TPole* ostatnie = nullptr;
    for (bool pierwszy = true;; pierwszy = false) {
        if (!Parser.ReadTextUpTo("<"))
            Blad(u"Nieoczekiwany koniec pliku");
        // If the first text after the start tag is not only whitespace, the entire content is
        // taken raw, child markup included. For <Opis>a<b>c</b></Opis> the value field gets
        // "a<b>c</b>".
        if (pierwszy && poleWartosci &&
            Parser.TokenString().find_first_not_of(" \t\r\n") != std::string_view::npos) {
            // Text right after the start tag is the element text, all of the content.
            std::string surowa(Parser.TokenString());
            CzytajTrescSurowa(p_Nazwa, surowa);
            tekst = Dekoduj(surowa, poleWartosci);
            break;
        }
        // Otherwise the text pieces between children are decoded and joined into the value field's
        // text.
        if (poleWartosci && !Parser.TokenString().empty())
            tekst += Dekoduj(Parser.TokenString(), poleWartosci);
        Parser.NextToken();
        int t = Parser.NextToken();
        if (t == '/') {
            CzytajZnacznikKoncowy(p_Nazwa);
            break;
        }
        if (t == '!') {
            CzytajDeklaracje(nullptr, nullptr);
        } else if (t == '?') {
            Parser.SkipTextUpTo("?>");
        } else if (t == TJXParser::toSymbol) {
            AnsiString nazwa(Parser.TokenString());
            NrPola nr = NrPolaWgAliasu(p_Obiekt, nazwa);
            if (nr < 0) {
                PominElement();
                continue;
            }
            // OstPole is the field of the previous child element, so consecutive elements of one
            // text field add lines. Comments and unknown elements in between do not break the run;
            // an element of another field does.
            OstPole = ostatnie;
            try {
                CzytajPolePotomne(p_Obiekt, nr, nazwa);
            } catch (const EJXObcyTypError&) {
                throw;
            } catch (const EJXParserError& e) {
                DodajKontekst(e, nazwa, true);
            } catch (const Exception& e) {
                DodajKontekst(e, nazwa, false);
            }
            ostatnie = p_Obiekt->IstniejacePole(nr);
            OdczObiekt = p_Obiekt;
        } else {
            BladTokenu();
        }
    }
    // Empty text does not touch the value field, so it keeps what its attributes or children gave
    // it.
    if (!tekst.empty())
        UstawWartosc(p_Obiekt, nrWartosci, poleWartosci, tekst);
}

// Entered with the parser just before a "<". Everything up to the end tag that matches p_Nazwa is
// copied into p_Bajty, keeping the names of open child tags on a stack. Comments, processing
// instructions and CDATA are copied whole, delimiters included.
void TOdczytywaczXML::CzytajTrescSurowa(const AnsiString& p_Nazwa, std::string& p_Bajty) {
    auto dopisz = [&](const char* poczatek, const char* koniec) {
        if (!Parser.ReadTextUpTo(koniec))
            Blad(u"Nieoczekiwany koniec pliku");
        p_Bajty.append(poczatek).append(Parser.TokenString()).append(koniec);
        Parser.SkipTextUpTo(koniec);
    };
    std::vector<std::string> otwarte;
    for (;;) {
        Parser.ReadNextChar();
        int c = Parser.ReadNextChar();
        if (c == '/') {
            if (!Parser.ReadTextUpTo(">"))
                Blad(u"Nieoczekiwany koniec pliku");
            std::string_view nazwa = Parser.TokenString();
            // An all-whitespace name gives npos, and npos + 1 wraps to 0, so the name becomes
            // empty and fails the match.
            nazwa = nazwa.substr(0, nazwa.find_last_not_of(" \t\r\n") + 1);
            const std::string_view oczekiwana = otwarte.empty() ? p_Nazwa : otwarte.back();
            if (nazwa != oczekiwana)
                Blad(Format(u"Spodziewany symbol %s", {NazwaJakoTekst(oczekiwana)}));
            if (otwarte.empty()) {
                Parser.SkipTextUpTo(">");
                return;
            }
            p_Bajty.append("</").append(Parser.TokenString()).append(">");
            Parser.SkipTextUpTo(">");
            otwarte.pop_back();
        } else if (c == '?') {
            dopisz("<?", "?>");
        } else if (c == '!') {
            c = Parser.ReadNextChar();
            if (c == '-' && Parser.ReadNextChar() == '-') {
                dopisz("<!--", "-->");
            } else if (c == '[') {
                for (const char* z = "CDATA["; *z; ++z)
                    if (Parser.ReadNextChar() != static_cast<unsigned char>(*z))
                        Blad(u"Nieprawidłowa sekcja CDATA");
                dopisz("<![CDATA[", "]]>");
            } else {
                Blad(u"Nieprawidłowy komentarz");
            }
        } else {
            // A start tag up to its ">": a quoted value may hold one.
            const size_t od = p_Bajty.size();
            p_Bajty.push_back('<');
            for (int cudzyslow = 0;; c = Parser.ReadNextChar()) {
                if (c < 0)
                    Blad(u"Nieoczekiwany koniec pliku");
                p_Bajty.push_back(static_cast<char>(c));
                if (cudzyslow) {
                    if (c == cudzyslow)
                        cudzyslow = 0;
                } else if (c == '"' || c == '\'') {
                    cudzyslow = c;
                } else if (c == '>') {
                    break;
                }
            }
            std::string_view znacznik = std::string_view(p_Bajty).substr(od + 1);
            // A tag ending in "/>", as in "<br/>" (seen here as "br/>"), has no end tag and is not
            // pushed. The pushed name ends at the first space, tab, line break, "/" or ">".
            if (znacznik.size() < 2 || znacznik[znacznik.size() - 2] != '/')
                otwarte.emplace_back(znacznik.substr(0, znacznik.find_first_of(" \t\r\n/>")));
        }
        if (!Parser.ReadTextUpTo("<"))
            Blad(u"Nieoczekiwany koniec pliku");
        p_Bajty.append(Parser.TokenString());
    }
}

// An attribute that matches no field can still register the object under an ID for references, or
// set the list position named by PozycjaWTymTypie. Simple fields and text lists are decoded with
// entities and set. An object field gives its value to the "_Value_" field of the object, or of a
// new element added to an object list whose class has that field.
void TOdczytywaczXML::CzytajAtrybut(TObiekt* p_Obiekt, std::string_view p_Nazwa,
                                    std::string_view p_Wartosc) {
    NrPola nr = NrPolaWgAliasu(p_Obiekt, p_Nazwa);
    if (nr < 0) {
        std::string_view lokalna = Lokalna(p_Nazwa);
        if (TakieSame(lokalna, "ID"))
            OdczIDRef[TekstNaUTF8(Dekoduj(p_Wartosc, nullptr))] = p_Obiekt;
        else if (PozycjaWTymTypie(p_Nazwa))
            FPozListy = CzytajPozycje(p_Wartosc);
        return;
    }
    TPole* pole = p_Obiekt->GetPola(nr);
    TObiektBazowy* obiekt = pole->JakoObiekt();
    if (!obiekt || dynamic_cast<TPoleListyTekstow*>(obiekt)) {
        OdczytywanoPole(pole);
        // FWartosc is a member buffer reused for each attribute value.
        DekodujDo(p_Wartosc, pole, true, FWartosc);
        UstawWartosc(p_Obiekt, nr, pole, FWartosc);
        return;
    }
    // An empty value clears the object field and marks it as having no value.
    if (p_Wartosc.empty()) {
        pole->ZerujDane();
        p_Obiekt->SetMaWartosc(nr, false);
        return;
    }
    // An object or a list of such objects takes the value as the element text.
    TObiekt* cel = const_cast<TObiekt*>(obiekt->JakoTObiekt());
    if (!cel && obiekt->JestKlasy(&TListaBazowa::Klasa())) {
        TListaBazowa* lista = static_cast<TListaBazowa*>(obiekt);
        TKlasaObiektu klasa = lista->TypObiektowListy();
        if (lista->PosiadaObiekty() && klasa && klasa->DziedziczyPo(&TObiekt::Klasa()) &&
            static_cast<TKlasaTObiekt>(klasa)->NrPolaONazwie(NazwaPolaWartosci) >= 0)
            cel = const_cast<TObiekt*>(lista->NowyElement()->JakoTObiekt());
    }
    NrPola nrWartosci = cel ? cel->KlasaObiektu()->NrPolaONazwie(NazwaPolaWartosci) : -1;
    // BladTresci throws, so cel and nrWartosci are valid past this point.
    if (nrWartosci < 0)
        BladTresci(Dekoduj(p_Wartosc, nullptr), pole);
    TPole* poleWartosci = cel->GetPola(nrWartosci);
    UstawWartosc(cel, nrWartosci, poleWartosci, Dekoduj(p_Wartosc, poleWartosci));
    p_Obiekt->SetMaWartosc(nr, true);
}

// For a simple field the attributes are ignored and the content text is collected. Content with a
// child element clears the field instead. Object fields, text lists and int lists, and lists
// recurse into their own readers.
void TOdczytywaczXML::CzytajPolePotomne(TObiekt* p_Obiekt, NrPola p_Nr, const AnsiString& p_Nazwa) {
    TPole* pole = p_Obiekt->GetPola(p_Nr);
    OdczytywanoPole(pole);
    TObiektBazowy* obiekt = pole->JakoObiekt();
    if (!obiekt) {
        String tekst;
        bool pusty = CzytajAtrybuty([](std::string_view, std::string_view) {});
        // The text begins right after the start tag's ">".
        const int64_t poczatekTekstu = Parser.SourcePos() + 1;
        bool potomne = !pusty && CzytajTrescElementu(p_Nazwa, pole, tekst);
        if (potomne) {
            pole->ZerujDane();
            p_Obiekt->SetMaWartosc(p_Nr, false);
        } else if (OstPole == pole && PoleTekstowe(pole) && p_Obiekt->MaWartoscPola(p_Nr)) {
            // Repeated elements of a text field are its lines.
            DopiszLinie(pole, tekst);
        } else {
            try {
                UstawWartosc(p_Obiekt, p_Nr, pole, tekst);
            } catch (...) {
                // The error position is moved to the start of the element text, so the report
                // points at the bad value rather than at the end tag.
                FPozycjaBledu = poczatekTekstu;
                throw;
            }
        }
        return;
    }
    if (TObiekt* pod = const_cast<TObiekt*>(obiekt->JakoTObiekt())) {
        CzytajElementObiektu(pod, p_Nazwa);
    } else if (dynamic_cast<TPoleListyTekstow*>(obiekt) ||
               obiekt->JestKlasy(&TPoleIntList::Klasa())) {
        CzytajPozycjeListy(obiekt, p_Nazwa);
    } else if (obiekt->JestKlasy(&TListaBazowa::Klasa())) {
        CzytajElementZListy(static_cast<TListaBazowa*>(obiekt), p_Nazwa);
    } else {
        throw JXException(Format(u"%s.WykonajOdczytXML", {obiekt->NazwaKlasy()}));
    }
    // An object field holds a value at once; asking its data first would walk the whole
    // subtree at every level on the way up.
    p_Obiekt->SetMaWartosc(p_Nr, obiekt->JakoTObiekt() || p_Obiekt->SaDaneWPolu(p_Nr));
}

// Collects the decoded text and CDATA of an element up to its end tag and skips child elements.
// Returns true if there was at least one child element.
bool TOdczytywaczXML::CzytajTrescElementu(const AnsiString& p_Nazwa, TPole* p_Pole,
                                          String& p_Tekst) {
    bool potomne = false;
    for (;;) {
        if (!Parser.ReadTextUpTo("<"))
            Blad(u"Nieoczekiwany koniec pliku");
        if (!Parser.TokenString().empty())
            p_Tekst += Dekoduj(Parser.TokenString(), p_Pole);
        Parser.NextToken();
        int t = Parser.NextToken();
        if (t == '/') {
            CzytajZnacznikKoncowy(p_Nazwa);
            return potomne;
        }
        if (t == '!') {
            CzytajDeklaracje(&p_Tekst, p_Pole);
        } else if (t == '?') {
            Parser.SkipTextUpTo("?>");
        } else if (t == TJXParser::toSymbol) {
            potomne = true;
            PominElement();
        } else {
            BladTokenu();
        }
    }
}

// The value is decoded and trimmed, and must parse as a 32-bit integer.
int TOdczytywaczXML::CzytajPozycje(std::string_view p_Wartosc) {
    int32_t pozycja;
    if (!TryStrToInt(Trim(Dekoduj(p_Wartosc, nullptr)), pozycja))
        Blad(u"Spodziewana liczba całkowita");
    return pozycja;
}

void TOdczytywaczXML::CzytajPozycjeListy(TObiektBazowy* p_Pole, const AnsiString& p_Nazwa) {
    FPozListy = 0;
    String tekst;
    bool zTxt = false;
    bool pusty = CzytajAtrybuty([&](std::string_view nazwa, std::string_view wartosc) {
        if (PozycjaWTymTypie(nazwa)) {
            FPozListy = CzytajPozycje(wartosc);
        } else if (nazwa == "Txt") {
            tekst = Dekoduj(wartosc, p_Pole);
            zTxt = true;
        }
    });
    if (!pusty) {
        String tresc;
        // If the content has a child element, the content text is not used, so the value is empty
        // unless it came from "Txt".
        if (!CzytajTrescElementu(p_Nazwa, p_Pole, tresc) && !zTxt)
            tekst = tresc;
    }
    const int pozycja = FPozListy;
    FPozListy = 0;
    if (auto linie = dynamic_cast<TPoleListyTekstow*>(p_Pole)) {
        TStringList& lista = linie->Lista();
        if (pozycja <= 0) {
            lista.Add(tekst);
            return;
        }
        if (pozycja > lista.Count() + MaksLukaListy)
            BladTresci(Liczba(pozycja), p_Pole);
        PoliczLuke(pozycja - 1 - lista.Count());
        while (lista.Count() < pozycja)
            lista.Add(String());
        lista.PutString(pozycja - 1, tekst);
        return;
    }
    // One number per element; an empty element adds nothing.
    TPoleIntList* liczby = static_cast<TPoleIntList*>(p_Pole);
    String t = Trim(tekst);
    if (t.empty())
        return;
    int32_t v;
    if (!TryStrToInt(t, v))
        BladTresci(tekst, p_Pole);
    if (pozycja <= 0) {
        liczby->DodajWartosc(v);
        return;
    }
    if (pozycja > liczby->GetRozmiar() + MaksLukaListy)
        BladTresci(Liczba(pozycja), p_Pole);
    PoliczLuke(pozycja - 1 - liczby->GetRozmiar());
    while (liczby->GetRozmiar() < pozycja)
        liczby->DodajWartosc(0);
    liczby->SetWartosci(pozycja - 1, v);
}

// FLukiList counts the filled gap entries over the whole document. The total may reach 1000 plus
// the bytes read so far: after 500 bytes, up to 1500 entries.
void TOdczytywaczXML::PoliczLuke(int64_t p_Luka) {
    if (p_Luka <= 0)
        return;
    FLukiList += p_Luka;
    if (FLukiList > LukiBezDanych + Parser.SourcePos())
        throw JXException(
            Format(u"Zbyt wiele pustych pozycji list (%d)", {static_cast<long long>(FLukiList)}));
}

// The position and "Ref" ID are taken from the attributes and the content is skipped. The entry is
// queued even without a "Ref" attribute.
void TOdczytywaczXML::CzytajRefListy(TListaBazowa* p_Lista) {
    int pozycja = 0;
    AnsiString id;
    if (!CzytajAtrybuty([&](std::string_view nazwa, std::string_view wartosc) {
            if (PozycjaWTymTypie(nazwa))
                pozycja = CzytajPozycje(wartosc);
            else if (TakieSame(Lokalna(nazwa), "Ref"))
                id = TekstNaUTF8(Dekoduj(wartosc, nullptr));
        }))
        PominTresc();
    FRefList.push_back({p_Lista, pozycja, id});
}

void TOdczytywaczXML::PominElement() {
    if (CzytajAtrybuty([](std::string_view, std::string_view) {}))
        return;
    PominTresc();
}

// Counts nesting depth from one open element. Self-closed children do not deepen it, and an end
// tag only has to be a name followed by ">".
void TOdczytywaczXML::PominTresc() {
    int glebokosc = 1;
    while (glebokosc > 0) {
        if (!Parser.ReadTextUpTo("<"))
            Blad(u"Nieoczekiwany koniec pliku");
        Parser.NextToken();
        int t = Parser.NextToken();
        if (t == '/') {
            Parser.NextToken();
            Parser.CheckToken(TJXParser::toSymbol);
            Parser.NextToken();
            Parser.CheckToken('>');
            --glebokosc;
        } else if (t == '!') {
            CzytajDeklaracje(nullptr, nullptr);
        } else if (t == '?') {
            Parser.SkipTextUpTo("?>");
        } else if (t == TJXParser::toSymbol) {
            if (!CzytajAtrybuty([](std::string_view, std::string_view) {}))
                ++glebokosc;
        } else {
            BladTokenu();
        }
    }
}

void TOdczytywaczXML::UstawWartosc(TObiekt* p_Obiekt, NrPola p_Nr, TPole* p_Pole,
                                   const String& p_Tekst) {
    // Empty text clears the field and marks it as having no value, rather than being parsed.
    if (p_Tekst.empty()) {
        p_Pole->ZerujDane();
        p_Obiekt->SetMaWartosc(p_Nr, false);
        return;
    }
    try {
        // Only the exact TPoleString class is assigned directly. Pointer fields queue their ID in
        // UTF-8, dates use their XML text form, and all other types use SetJakoString.
        if (p_Pole->DajKlase() == &TPoleString::Klasa())
            static_cast<TPoleString*>(p_Pole)->Wartosc = p_Tekst;
        else if (p_Pole->JestKlasy(&TPoleWskObiektu::Klasa()))
            FRefPol.emplace_back(static_cast<TPoleWskObiektu*>(p_Pole), TekstNaUTF8(p_Tekst));
        else if (p_Pole->JestKlasy(&TPoleBoolean::Klasa()))
            static_cast<TPoleBoolean*>(p_Pole)->Wartosc = TPoleBoolean::TekstNaLogiczne(p_Tekst);
        else if (p_Pole->JestKlasy(&TPoleDateTimeBazowe::Klasa()))
            static_cast<TPoleDateTimeBazowe*>(p_Pole)->WczytajTekstXML(p_Tekst);
        else
            p_Pole->SetJakoString(p_Tekst);
    } catch (const Exception&) {
        // Any conversion error is replaced by one that names the text and the field class.
        BladTresci(p_Tekst, p_Pole);
    }
    p_Obiekt->SetMaWartosc(p_Nr, true);
}

void TOdczytywaczXML::BladTresci(const String& p_Tekst, const TPole* p_Pole) const {
    // Texts over 255 characters are cut to 255 and marked with "(...)".
    String tekst = p_Tekst.size() > 255 ? p_Tekst.substr(0, 255) + u"(...)" : p_Tekst;
    throw JXException(
        Format(u"Błędna treść \"%s\", spodziewany typ %s", {tekst, p_Pole->NazwaKlasy()}));
}

String TOdczytywaczXML::Dekoduj(std::string_view p_Bajty, const TPole* p_Pole, bool p_Encje) {
    String tekst;
    DekodujDo(p_Bajty, p_Pole, p_Encje, tekst);
    return tekst;
}

// With p_Encje set, CR and LF bytes are dropped into the member buffer FBezKoncowLinii, and
// p_Bajty then views that buffer until decoding ends. Entities are replaced only after the bytes
// are decoded from the declared encoding.
void TOdczytywaczXML::DekodujDo(std::string_view p_Bajty, const TPole* p_Pole, bool p_Encje,
                                String& p_Wynik) {
    p_Wynik.clear();
    if (p_Bajty.empty())
        return;
    if (p_Encje && (ZawieraBajt(p_Bajty, '\n') || ZawieraBajt(p_Bajty, '\r'))) {
        // Line breaks of the document are not part of a text.
        FBezKoncowLinii.clear();
        for (char c : p_Bajty)
            if (c != '\r' && c != '\n')
                FBezKoncowLinii.push_back(c);
        p_Bajty = FBezKoncowLinii;
    }
    // In every encoding read the byte "&" stands for itself and no other byte decodes to it;
    // only a text that the invalid UTF-8 handler gives has to be searched.
    bool encje = p_Encje && ZawieraBajt(p_Bajty, '&');
    const unsigned strona = StronaKodowaXML(KodowanieXML);
    if (strona == CP_UTF8_KOD) {
        if (!DekodujUTF8(p_Bajty, p_Pole, p_Wynik))
            encje = p_Encje;
    } else if (strona == CP_ISO88592) {
        p_Wynik = PolskiAnsiNaTekst(ISO88592NaWin1250(p_Bajty));
    } else if (strona == CP_WIN1250) {
        p_Wynik = PolskiAnsiNaTekst(p_Bajty);
    } else {
        p_Wynik = AnsiNaTekst(p_Bajty, strona);
    }
    if (encje && p_Wynik.find(u'&') != String::npos)
        p_Wynik = ZamienEncjeXML(p_Wynik);
}

// Returns true when the result came from the bytes themselves. Invalid UTF-8 in a wide field is
// read as code page 1250. In any other field it goes to OnBlednyUTF8, and an error follows if the
// handler does not mark it handled.
bool TOdczytywaczXML::DekodujUTF8(std::string_view p_Bajty, const TPole* p_Pole, String& p_Wynik) {
    if (DopiszPoprawnyUTF8(p_Wynik, p_Bajty))
        return true;
    // Wide texts written by older versions in code page 1250 are still read.
    if (PoleSzerokie(p_Pole)) {
        p_Wynik = PolskiAnsiNaTekst(p_Bajty);
        return true;
    }
    bool obsluzony = false;
    if (OnBlednyUTF8)
        OnBlednyUTF8(*this, p_Bajty, obsluzony, p_Wynik);
    if (!obsluzony)
        throw JXException(Format(u"błędna wartość UTF-8: \"%s\"", {PolskiAnsiNaTekst(p_Bajty)}));
    return false;
}

bool TOdczytywaczXML::PozycjaWTymTypie(std::string_view p_Nazwa) const {
    // The position attribute's name depends on the document type, and it is compared exactly,
    // prefix included.
    return (TypZapisuXML == tzxCelina && p_Nazwa == "PozId") ||
           (TypZapisuXML == tzxOSOZ && p_Nazwa == "ItemId");
}

NrPola TOdczytywaczXML::NrPolaWgAliasu(TObiekt* p_Obiekt, std::string_view p_Nazwa) {
    TKlasaTObiekt klasa = p_Obiekt->KlasaObiektu();
    // Misses are cached as -1 as well, so each unknown name is looked up once per class.
    if (const TPamiecNazwPol::TWpis* znany = FZnaneAliasy.Znajdz(klasa, p_Nazwa))
        return znany->nr;
    bool poprzednia = false;
    NrPola nr = -1;
    if (!p_Obiekt->PoleWgAliasuXML(NazwaJakoTekst(p_Nazwa), poprzednia, true, nr))
        nr = -1;
    FZnaneAliasy.Zapamietaj(klasa, p_Nazwa, {nr, false});
    return nr;
}

void TOdczytywaczXML::RozwiazIdentyfikatory() {
    auto cel = [&](const AnsiString& id) -> TObiektBazowy* {
        auto it = OdczIDRef.find(id);
        return it == OdczIDRef.end() ? nullptr : it->second;
    };
    // An ID that no object registered leaves the pointer field null.
    for (const auto& [pole, id] : FRefPol)
        pole->UstawWartosc(cel(id));
    FRefPol.clear();
    // Each list's entries by position, the later of two at one position kept; those that
    // resolve to nothing are dropped. The entries are put together list by list by sorting,
    // not in a map per list, so that every step stays sequential however many lists there are.
    std::vector<std::pair<TListaBazowa*, size_t>> klucze;
    klucze.reserve(FRefList.size());
    for (size_t i = 0; i < FRefList.size(); ++i)
        klucze.emplace_back(FRefList[i].lista, i);
    // The keys sort by list and then by reading order, so each list's entries keep their document
    // order. The sort is skipped when the keys are already in order.
    if (!std::is_sorted(klucze.begin(), klucze.end()))
        std::sort(klucze.begin(), klucze.end());
    std::vector<std::pair<int64_t, TObiektBazowy*>> wpisy;
    for (size_t i = 0; i < klucze.size();) {
        TListaBazowa* lista = klucze[i].first;
        wpisy.clear();
        int64_t najwieksza = -1;
        bool rosnace = true;
        for (; i < klucze.size() && klucze[i].first == lista; ++i) {
            const TRefListy& r = FRefList[klucze[i].second];
            // An entry without a position takes the one after the highest so far. For the entries
            // [none, 3, 1], the positions are 0, 2 and 0. The last is not above 2, so the list is
            // sorted to (0, third), (2, second), and the two objects are added in that order.
            int64_t pozycja = r.pozycja > 0 ? r.pozycja - 1 : najwieksza + 1;
            rosnace = rosnace && pozycja > najwieksza;
            najwieksza = std::max(najwieksza, pozycja);
            wpisy.emplace_back(pozycja, cel(r.id));
        }
        if (!rosnace) {
            std::stable_sort(wpisy.begin(), wpisy.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            size_t zostaje = 0;
            // Stable sorting keeps reading order within equal positions, so this keeps the last
            // entry of each run.
            for (size_t k = 0; k < wpisy.size(); ++k)
                if (k + 1 == wpisy.size() || wpisy[k + 1].first != wpisy[k].first)
                    wpisy[zostaje++] = wpisy[k];
            wpisy.resize(zostaje);
        }
        for (const auto& [pozycja, obiekt] : wpisy)
            if (obiekt)
                lista->DodajObiekt(obiekt);
    }
    FRefList.clear();
}

void TOdczytywaczXML::ZerujIdentyfikatory() {
    for (const auto& [pole, id] : FRefPol)
        pole->UstawWartosc(nullptr);
    FRefPol.clear();
    // Each list with a queued reference is emptied.
    for (const TRefListy& r : FRefList)
        r.lista->SkrocListe(0);
    FRefList.clear();
}
