/*
 * Reads objects from the text form token by token through Parser; each method starts on the
 * parser's current token. WczytajObiekt checks the "object" header and the class name, lets the
 * object read its own fields inside a reading level, and settles references only after the closing
 * "end". Nested fields come through CzytajBlok, and values or blocks the reader does not take come
 * through PominWartosc and PominBlok. The value readers share FBajty and FTekst, so a returned
 * view lasts only until the next text is read.
 */
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Liczby.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"

EJXObcyTypError::EJXObcyTypError(const String& p_OdczytanyTyp, const String& p_OczekiwanyTyp)
    : JXException(Format(u"Obcy typ %s, spodziewany %s", {p_OdczytanyTyp, p_OczekiwanyTyp})),
      FOdczytany(p_OdczytanyTyp), FOczekiwany(p_OczekiwanyTyp) {}

String EJXObcyTypError::OdczytanyTyp(bool p_BezPrzestrzeniNazw) const {
    size_t dwukropek = FOdczytany.find(u':');
    // For "ns:Klasa" with p_BezPrzestrzeniNazw this gives "Klasa"; a name without ":" is returned
    // whole either way.
    if (!p_BezPrzestrzeniNazw || dwukropek == String::npos)
        return FOdczytany;
    return FOdczytany.substr(dwukropek + 1);
}

void TOdczytywaczTekstu::WczytajObiekt(TObiektBazowy* p_Obiekt) {
    TBlokadaObiektu blokada(p_Obiekt);
    // The object is cleared and numbered before any text is checked, so a failed read still leaves
    // it zeroed, and the root takes the first number.
    p_Obiekt->UstawMaWartosc(-1, false);
    p_Obiekt->ZerujDane();
    Zarejestruj(p_Obiekt);
    try {
        OdczytZBrakiemPamieci([&] {
            Parser.CheckTokenSymbol("object");
            Parser.NextToken();
            Parser.CheckToken(TJXParser::toSymbol);
            String nazwa = AsciiNaTekst(Parser.TokenString());
            // A class that cannot take data of the named type ends the read before any field is
            // touched.
            if (!p_Obiekt->MoznaCzytacDaneTypu(nazwa))
                throw EJXObcyTypError(nazwa, p_Obiekt->NazwaKlasy());
            Parser.NextToken();
            OdczObiekt = p_Obiekt;
            {
                TPoziomOdczytu poziom(this);
                p_Obiekt->WczytajTekstowo(*this);
            }
            // The final "end" is checked but not consumed, so the parser, and the stream once the
            // parser is destroyed, stop right after it.
            Parser.CheckTokenSymbol("end");
            // References are resolved only here, once every object of the text has been read and
            // numbered.
            RozwiazReferencje();
        });
    } catch (...) {
        // Any failure drops the references gathered so far before the exception goes on.
        ZerujReferencje();
        throw;
    }
}

void TOdczytywaczTekstu::CzytajBlok(TPole* p_Pole) {
    // The field's object takes the next number before its body is read, so numbers follow the
    // order of the text.
    TObiektBazowy* obiekt = p_Pole->JakoObiekt();
    Zarejestruj(obiekt);
    TPoziomOdczytu poziom(this);
    // OdczObiekt is swapped for the body and restored after it, so the fields that follow belong
    // to the outer object again.
    TObiektBazowy* byl = OdczObiekt;
    OdczObiekt = obiekt;
    OdczytywanoPole(p_Pole);
    p_Pole->WczytajTekstowo(*this);
    OdczObiekt = byl;
    // Unlike the root's, a block's "end" is consumed, so the parser moves on to the outer object's
    // next field.
    Parser.CheckTokenSymbol("end");
    Parser.NextToken();
}

void TOdczytywaczTekstu::PominBlok() {
    // The whole block takes a single number holding nil; objects nested in it get none.
    Zarejestruj(nullptr);
    // Depth is counted with letter case ignored: for "object A ... end end" the level goes 1, 2,
    // 1, 0, and the loop stops after consuming the matching "end". A quoted 'end' is a text token
    // and does not count.
    int poziom = 1;
    while (poziom > 0) {
        if (Parser.Token() == TJXParser::toEOF)
            Blad(u"Nieoczekiwany koniec pliku");
        if (Parser.TokenSymbolIs("object"))
            ++poziom;
        else if (Parser.TokenSymbolIs("end"))
            --poziom;
        Parser.NextToken();
    }
}

void TOdczytywaczTekstu::PominWartosc() {
    if (Parser.Token() == TJXParser::toString || Parser.Token() == TJXParser::toWString) {
        bool utf8;
        CzytajBajtyWidok(utf8);
        return;
    }
    if (Parser.Token() == TJXParser::toEOF)
        Blad(u"Nieoczekiwany koniec pliku");
    Parser.NextToken();
}

std::string_view TOdczytywaczTekstu::CzytajBajtyWidok(bool& utf8) {
    Parser.CheckToken(TJXParser::toString);
    FBajty.assign(Parser.TokenString());
    utf8 = Parser.Token() == TJXParser::toWString;
    // A "+" after a text joins the next text to it: 'ab' + "c" gives the bytes "abc" with utf8
    // true, and the joined bytes are then decoded as one whole. The loop leaves the parser on the
    // first token that is not "+".
    while (Parser.NextToken() == '+') {
        Parser.NextToken();
        Parser.CheckToken(TJXParser::toString);
        FBajty += Parser.TokenString();
        utf8 = utf8 || Parser.Token() == TJXParser::toWString;
    }
    return FBajty;
}

NrPola TOdczytywaczTekstu::NrPolaWgNazwy(TKlasaTObiekt p_Klasa, std::string_view p_Nazwa,
                                         bool& tunel) {
    // Remembered names skip the class lookup, including names found in neither form (nr -1).
    if (const TPamiecNazwPol::TWpis* znany = FZnaneNazwy.Znajdz(p_Klasa, p_Nazwa)) {
        tunel = znany->tunel;
        return znany->nr;
    }
    String nazwa = AsciiNaTekst(p_Nazwa);
    NrPola nr = p_Klasa->NrPolaONazwie(nazwa);
    tunel = false;
    // The former name is tried only when the current name is missing, and tunel tells the caller
    // which of the two matched.
    if (nr < 0) {
        nr = p_Klasa->NrPolaOPoprzNazwie(nazwa);
        tunel = nr >= 0;
    }
    FZnaneNazwy.Zapamietaj(p_Klasa, p_Nazwa, {nr, tunel});
    return nr;
}

StringView TOdczytywaczTekstu::CzytajTekstWidok() {
    int t = Parser.Token();
    if (t == TJXParser::toString || t == TJXParser::toWString) {
        bool utf8;
        std::string_view bajty = CzytajBajtyWidok(utf8);
        if (utf8)
            UTF8NaTekstDo(bajty, FTekst);
        else
            PolskiAnsiNaTekstDo(bajty, FTekst);
        return FTekst;
    }
    if (t == TJXParser::toEOF)
        Blad(u"Nieoczekiwany koniec pliku");
    // Any other token, such as a symbol or a number, becomes text from its bytes as written.
    PolskiAnsiNaTekstDo(Parser.TokenString(), FTekst);
    Parser.NextToken();
    return FTekst;
}

int64_t TOdczytywaczTekstu::CzytajCalkowita() {
    Parser.CheckToken(TJXParser::toInteger);
    int64_t v = Parser.TokenInt();
    Parser.NextToken();
    return v;
}

int64_t TOdczytywaczTekstu::CzytajDowolnaCalkowita() {
    Parser.CheckToken(TJXParser::toAnyInteger);
    int64_t v = Parser.TokenInt();
    Parser.NextToken();
    return v;
}

double TOdczytywaczTekstu::CzytajZmienna() {
    // An integer, a "," and a second integer: a number written with a decimal comma.
    if (Parser.Token() == TJXParser::toInteger) {
        // The integer is kept as written before the parser moves on: for "3" "," "05" the text
        // becomes "3.05", keeping the fraction's leading zero that a parsed number would lose.
        AnsiString calosc(Parser.TokenString());
        double v = Parser.StringToFloat();
        // Without a following ",", the integer itself is the value, and the parser already stands
        // on the next token.
        if (Parser.NextToken() != ',')
            return v;
        Parser.NextToken();
        Parser.CheckToken(TJXParser::toInteger);
        calosc += '.';
        calosc += Parser.TokenString();
        if (!TryStrToFloat(AsciiNaTekst(calosc), v))
            Blad(Format(u"'%s' nie jest poprawną liczbą zmiennoprzecinkową",
                        {AsciiNaTekst(calosc)}));
        Parser.NextToken();
        return v;
    }
    Parser.CheckToken(TJXParser::toFloat);
    double v = Parser.StringToFloat();
    Parser.NextToken();
    return v;
}

bool TOdczytywaczTekstu::CzytajLogiczne() {
    int t = Parser.Token();
    bool wynik;
    // A symbol is read as a word, and an integer is true when it is not 0. Anything else goes
    // through CzytajTekst, which also fails at the end of the input.
    if (t == TJXParser::toSymbol) {
        wynik = TPoleBoolean::TekstNaLogiczne(AsciiNaTekst(Parser.TokenString()));
        Parser.NextToken();
    } else if (t == TJXParser::toInteger) {
        wynik = Parser.TokenInt() != 0;
        Parser.NextToken();
    } else {
        wynik = TPoleBoolean::TekstNaLogiczne(CzytajTekst());
    }
    return wynik;
}
