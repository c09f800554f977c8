#include "TypyPolBazowe/Formy/Tekst/TJXParser.h"

#include <cstring>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatLiczb.h"
#include "JXFunkcje/Liczby.h"

namespace {

const size_t RozmiarPoczatkowy = 131072;

bool Litera(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool Cyfra(int c) {
    return c >= '0' && c <= '9';
}

bool CyfraHex(int c) {
    return Cyfra(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

TJXParser::TJXParser(TStream& Stream, bool XMLMode)
    : FStream(Stream), FBuffer(RozmiarPoczatkowy), FXMLMode(XMLMode) {
    FPoczatekStrumienia = FStream.GetPosition();
    FOrigin = FPoczatekStrumienia;
    FLineStart = FPoczatekStrumienia;
    if (!FXMLMode)
        NextToken();
}

TJXParser::~TJXParser() {
    try {
        FStream.SetPosition(FOrigin + static_cast<int64_t>(FSourcePtr));
    } catch (...) {
        // A stream that cannot go back (a decompression stream) stays where it is.
    }
}

void TJXParser::Reset() {
    FStream.SetPosition(FPoczatekStrumienia);
    FOrigin = FPoczatekStrumienia;
    FLineStart = FPoczatekStrumienia;
    FSourcePtr = FSourceEnd = FTokenPtr = 0;
    FKoniecStrumienia = false;
    FSourceLine = 1;
    FToken = toEOF;
    if (!FXMLMode)
        NextToken();
}

bool TJXParser::Doczytaj(size_t& p) {
    if (FKoniecStrumienia)
        return false;
    // The unread part and the current token move to the start; a token that fills most of
    // the buffer doubles it.
    size_t zostaje = FSourceEnd - FTokenPtr;
    if (FTokenPtr > 0) {
        std::memmove(FBuffer.data(), FBuffer.data() + FTokenPtr, zostaje);
        FOrigin += static_cast<int64_t>(FTokenPtr);
        p -= FTokenPtr;
        FSourcePtr -= FTokenPtr;
        FSourceEnd = zostaje;
        FTokenPtr = 0;
    }
    if (zostaje > FBuffer.size() / 5 * 4)
        FBuffer.resize(FBuffer.size() * 2);
    size_t wolne = FBuffer.size() - 1 - FSourceEnd;
    int32_t przeczytano = FStream.Read(FBuffer.data() + FSourceEnd,
                                       static_cast<int32_t>(std::min<size_t>(wolne, 1 << 30)));
    if (przeczytano <= 0) {
        FKoniecStrumienia = true;
        return false;
    }
    FSourceEnd += static_cast<size_t>(przeczytano);
    FBuffer[FSourceEnd] = 0;
    return true;
}

int TJXParser::ZnakPoDoczytaniu(size_t& p) {
    while (p >= FSourceEnd)
        if (!Doczytaj(p))
            return -1;
    return static_cast<unsigned char>(FBuffer[p]);
}

void TJXParser::KoniecPliku() const {
    Error(u"Nieoczekiwany koniec pliku");
}

void TJXParser::CzytajTekst(size_t& p) {
    FTekst.clear();
    FToken = toString;
    for (;;) {
        int c = Znak(p);
        if (c == '#') {
            ++p;
            int wartosc = 0;
            int cyfry = 0;
            while (Cyfra(c = Znak(p))) {
                wartosc = wartosc * 10 + (c - '0');
                if (wartosc > 255)
                    Error(u"Nieprawidłowa stała tekstowa");
                ++cyfry;
                ++p;
            }
            if (cyfry == 0) {
                if (c < 0)
                    KoniecPliku();
                Error(u"Nieprawidłowa stała tekstowa");
            }
            FTekst.push_back(static_cast<char>(wartosc));
        } else if (c == '\'' || c == '"') {
            const int cudzyslow = c;
            if (c == '"')
                FToken = toWString;
            ++p;
            for (;;) {
                // A run without quotes or line breaks is taken at once.
                size_t od = p;
                while (p < FSourceEnd && FBuffer[p] != cudzyslow && FBuffer[p] != '\r' &&
                       FBuffer[p] != '\n')
                    ++p;
                FTekst.append(FBuffer.data() + od, p - od);
                c = Znak(p);
                if (c < 0)
                    KoniecPliku();
                if (c == '\r' || c == '\n')
                    Error(u"Nieprawidłowa stała tekstowa");
                if (c != cudzyslow)
                    continue;
                ++p;
                if (Znak(p) != cudzyslow)
                    break;
                FTekst.push_back(static_cast<char>(cudzyslow));
                ++p;
            }
        } else {
            return;
        }
    }
}

void TJXParser::CzytajWartoscXML(size_t& p, int cudzyslow) {
    // Line breaks inside a value are not part of it; a tab is a blank there, as in every XML
    // reader (a tab of the value itself is written as a character reference).
    FTekst.clear();
    FToken = toString;
    for (;;) {
        size_t od = p;
        while (p < FSourceEnd && FBuffer[p] != cudzyslow && FBuffer[p] != '\r' &&
               FBuffer[p] != '\n' && FBuffer[p] != '\t')
            ++p;
        FTekst.append(FBuffer.data() + od, p - od);
        int c = Znak(p);
        if (c < 0)
            KoniecPliku();
        // The run stopped at the end of the buffer: the byte read in after it is the value's.
        if (c != cudzyslow && c != '\r' && c != '\n' && c != '\t')
            continue;
        Przesun(p, c);
        if (c == '\t')
            FTekst.push_back(' ');
        if (c == cudzyslow)
            return;
    }
}

int TJXParser::ReadNextChar() {
    size_t p = FSourcePtr;
    FTokenPtr = p;
    int c = Znak(p);
    if (c >= 0)
        Przesun(p, c);
    FSourcePtr = p;
    return c;
}

bool TJXParser::ReadTextUpTo(std::string_view Delimiter) {
    size_t p = FSourcePtr;
    FTokenPtr = p;
    FTekst.clear();
    FToken = toString;
    const char pierwszy = Delimiter[0];
    for (;;) {
        size_t od = p;
        while (p < FSourceEnd && FBuffer[p] != pierwszy && FBuffer[p] != '\n')
            ++p;
        FTekst.append(FBuffer.data() + od, p - od);
        // The token's text is copied: the buffer need not keep it.
        FTokenPtr = p;
        int c = Znak(p);
        if (c < 0) {
            FSourcePtr = p;
            return false;
        }
        if (c == pierwszy) {
            // The rest of the delimiter is looked at without consuming it: on a mismatch the
            // next byte is taken again, as it may start the delimiter itself ("]]]>", "??>").
            size_t k = 1;
            while (k < Delimiter.size()) {
                size_t q = p + k;
                int z = Znak(q);
                p = q - k;
                if (z != static_cast<unsigned char>(Delimiter[k]))
                    break;
                ++k;
            }
            if (k == Delimiter.size()) {
                FSourcePtr = FTokenPtr = p;
                return true;
            }
        }
        FTekst.push_back(static_cast<char>(c));
        Przesun(p, c);
    }
}

void TJXParser::SkipTextUpTo(std::string_view Delimiter) {
    if (!ReadTextUpTo(Delimiter))
        KoniecPliku();
    size_t p = FSourcePtr;
    for (size_t i = 0; i < Delimiter.size(); ++i)
        Przesun(p, Znak(p));
    FSourcePtr = p;
    FTekst.clear();
}

AnsiString TJXParser::HexToBinary() {
    CheckToken('{');
    AnsiString wynik;
    size_t p = FSourcePtr;
    for (;;) {
        int c = Znak(p);
        while (c >= 0 && c <= ' ') {
            Przesun(p, c);
            c = Znak(p);
        }
        FTokenPtr = p;
        if (c < 0)
            KoniecPliku();
        if (c == '}')
            break;
        int d = Znak(p += 1);
        --p;
        if (!CyfraHex(c) || d < 0 || !CyfraHex(d))
            Error(u"Nieprawidłowa wartość binarna");
        auto wartosc = [](int z) { return Cyfra(z) ? z - '0' : (z | 0x20) - 'a' + 10; };
        wynik.push_back(static_cast<char>(wartosc(c) * 16 + wartosc(d)));
        p += 2;
    }
    FSourcePtr = p + 1;
    NextToken();
    return wynik;
}

int TJXParser::NextToken() {
    size_t p = FSourcePtr;
    int c;
    for (;;) {
        // Blanks are not kept when the buffer is refilled.
        FTokenPtr = p;
        c = Znak(p);
        if (c < 0 || c > ' ' || c == 0)
            break;
        ++p;
        if (c == '\n') {
            ++FSourceLine;
            FLineStart = FOrigin + static_cast<int64_t>(p);
        }
    }
    FTokenPtr = p;
    if (c < 0 || c == 0) {
        FToken = toEOF;
    } else if (FXMLMode) {
        ++p;
        if (Litera(c) || c >= 0x80 || c == ':') {
            while (Litera(c = Znak(p)) || Cyfra(c) || c >= 0x80 || c == ':' || c == '-' || c == '.')
                ++p;
            FToken = toSymbol;
        } else if (c == '"' || c == '\'') {
            CzytajWartoscXML(p, c);
        } else {
            FToken = c;
        }
    } else if (Litera(c)) {
        ++p;
        // A ":" joins a namespace prefix to a name.
        while (Litera(c = Znak(p)) || Cyfra(c) || c == ':')
            ++p;
        FToken = toSymbol;
    } else if (c == '#' || c == '\'' || c == '"') {
        CzytajTekst(p);
    } else if (c == '$') {
        ++p;
        while (CyfraHex(Znak(p)))
            ++p;
        FToken = toInteger;
    } else if (c == '-' || Cyfra(c)) {
        ++p;
        while (Cyfra(Znak(p)))
            ++p;
        FToken = toInteger;
        // "-INF", as the writers put a negative infinity, is one floating token.
        if (c == '-' && p == FTokenPtr + 1 && CzytajMinusInf(p)) {
            FSourcePtr = p;
            return FToken;
        }
        while (Cyfra(c = Znak(p)) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
            ++p;
            FToken = toFloat;
        }
    } else {
        ++p;
        FToken = c;
    }
    FSourcePtr = p;
    return FToken;
}

bool TJXParser::CzytajMinusInf(size_t& p) {
    for (const char* z = "INF"; *z; ++z) {
        int c = Znak(p);
        if (c < 0 || (c & ~0x20) != *z) {
            p = FTokenPtr + 1;
            return false;
        }
        ++p;
    }
    if (Litera(Znak(p)) || Cyfra(Znak(p))) {
        p = FTokenPtr + 1;
        return false;
    }
    FToken = toFloat;
    return true;
}

std::string_view TJXParser::TokenString() const {
    if (FToken == toString || FToken == toWString)
        return FTekst;
    return std::string_view(FBuffer.data() + FTokenPtr, FSourcePtr - FTokenPtr);
}

bool TJXParser::TokenSymbolIs(const char* S) const {
    if (FToken != toSymbol)
        return false;
    std::string_view t = TokenString();
    size_t n = std::strlen(S);
    if (t.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char a = t[i], b = S[i];
        if (a >= 'a' && a <= 'z')
            a = static_cast<char>(a - 32);
        if (b >= 'a' && b <= 'z')
            b = static_cast<char>(b - 32);
        if (a != b)
            return false;
    }
    return true;
}

namespace {

// A decimal or $hexadecimal integer of 64 bits, or the Boolean letters.
bool LiczbaCalkowita(std::string_view t, int64_t& wynik) {
    if (t == "T" || t == "N") {
        wynik = t == "T" ? 1 : 0;
        return true;
    }
    if (!t.empty() && t[0] == '$') {
        if (t.size() < 2 || t.size() > 17)
            return false;
        uint64_t v = 0;
        for (char c : t.substr(1)) {
            if (!CyfraHex(static_cast<unsigned char>(c)))
                return false;
            v = v * 16 + static_cast<uint64_t>(Cyfra(c) ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        wynik = static_cast<int64_t>(v);
        return true;
    }
    for (char c : t)
        if (static_cast<unsigned char>(c) > 127)
            return false;
    return TryStrToInt64(AsciiNaTekst(t), wynik);
}

// NAN, INF and -INF, as the writers put floating values that are not finite.
bool JestNieskonczona(std::string_view t, double& wynik) {
    return t.size() <= 4 && NieskonczonaZTekstu(AsciiNaTekst(t), wynik);
}

} // namespace

int64_t TJXParser::TokenInt() {
    int64_t wynik;
    if ((FToken == toInteger || FToken == toString) && LiczbaCalkowita(TokenString(), wynik))
        return wynik;
    Error(u"Spodziewana liczba całkowita");
}

double TJXParser::StringToFloat() {
    std::string_view t = TokenString();
    if (FToken == toInteger && !t.empty() && t[0] == '$')
        return static_cast<double>(TokenInt());
    double wynik;
    if (FToken != toString && FToken != toWString && JestNieskonczona(t, wynik))
        return wynik;
    if (!TryStrToFloat(AsciiNaTekst(t), wynik))
        Error(Format(u"'%s' nie jest poprawną liczbą zmiennoprzecinkową", {AsciiNaTekst(t)}));
    return wynik;
}

void TJXParser::CheckToken(int T) {
    int64_t v;
    double v2;
    switch (T) {
    case toSymbol:
        if (FToken != toSymbol)
            Error(u"Spodziewany identyfikator");
        break;
    case toString:
    case toWString:
        if (FToken != toString && FToken != toWString)
            Error(u"Spodziewany tekst");
        break;
    case toInteger:
    case toAnyInteger:
        if (FToken == toInteger || (FToken == toString && LiczbaCalkowita(TokenString(), v) &&
                                    (T == toAnyInteger || (v >= INT32_MIN && v <= INT32_MAX))))
            break;
        Error(u"Spodziewana liczba całkowita");
    case toFloat:
        if (FToken != toInteger && FToken != toFloat &&
            !(FToken == toSymbol && JestNieskonczona(TokenString(), v2)))
            Error(u"Spodziewana liczba ułamkowa");
        break;
    default:
        if (FToken != T)
            Error(Format(u"Spodziewany znak %x", {T}));
    }
}

void TJXParser::CheckTokenSymbol(const char* S) {
    if (!TokenSymbolIs(S))
        Error(Format(u"Spodziewany symbol %s", {AsciiNaTekst(S)}));
}

int64_t TJXParser::SourcePos() const {
    return FOrigin + static_cast<int64_t>(FTokenPtr);
}

TJXParser::TMiejsce TJXParser::Miejsce() const {
    return {FSourceLine, SourcePos() - FLineStart};
}

String TJXParser::FormatErrStr(const String& AMessage) const {
    const TMiejsce m = Miejsce();
    return Format(u"%s w linii %d na pozycji %d",
                  {AMessage, m.Linia, static_cast<long long>(m.Pozycja)});
}

void TJXParser::Error(const String& AMessage) const {
    throw EJXParserError(FormatErrStr(AMessage));
}

void TJXParser::ErrorAt(const String& AMessage, const TMiejsce& p_Miejsce) const {
    throw EJXParserError(Format(u"%s w linii %d na pozycji %d",
                                {AMessage, p_Miejsce.Linia,
                                 static_cast<long long>(p_Miejsce.Pozycja)}));
}
