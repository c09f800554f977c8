#pragma once
// The tokenizer of the object text form: identifiers, quoted texts ('8-bit', "UTF-8", #codes),
// integers (decimal or $hexadecimal), floating numbers and single characters, read from a
// stream through a buffer that is refilled, and doubled when a token does not fit.
#include <cstdint>
#include <vector>

#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/Wyjatki.h"

// Every message ends with " w linii %d na pozycji %d".
class EJXParserError : public JXException {
public:
    using JXException::JXException;
};

class TJXParser {
public:
    enum : int {
        toEOF = 0,
        toSymbol = 1,
        toString = 2,
        toInteger = 3,
        toFloat = 4,
        toWString = 5,
        toAnyInteger = 6, // asked for only
    };

    // In XML mode names may hold "-", "." and ":", quoted texts are attribute values taken as
    // they stand, and nothing is read before the first call.
    explicit TJXParser(TStream& Stream, bool XMLMode = false);
    // Puts the stream right after the current token, so that a caller can go on reading.
    ~TJXParser();
    TJXParser(const TJXParser&) = delete;
    TJXParser& operator=(const TJXParser&) = delete;

    // Back to line 1 and the first token.
    void Reset();
    int NextToken();
    int Token() const { return FToken; }
    bool EndOfFile() const { return FToken == toEOF; }
    void CheckToken(int T);
    void CheckTokenSymbol(const char* S);
    // An identifier equal to S ignoring letter case.
    bool TokenSymbolIs(const char* S) const;
    // The token's text: an identifier or number as written, a text's bytes decoded from quotes
    // and #codes.
    std::string_view TokenString() const;
    int TokenStringLength() const { return static_cast<int>(TokenString().size()); }
    // 64-bit; "$" hexadecimal; "T" gives 1 and "N" 0; else "Spodziewana liczba całkowita".
    int64_t TokenInt();
    double StringToFloat();
    // Offset of the token in the stream.
    int64_t SourcePos() const;
    int SourceLine() const { return FSourceLine; }
    // Where the current token stands: its line and its characters from the line's start.
    struct TMiejsce {
        int Linia = 1;
        int64_t Pozycja = 0;
    };
    TMiejsce Miejsce() const;
    [[noreturn]] void Error(const String& AMessage) const;
    // An error about something read earlier, at the place it stood.
    [[noreturn]] void ErrorAt(const String& AMessage, const TMiejsce& p_Miejsce) const;
    bool XMLMode() const { return FXMLMode; }

    // XML mode: raw reading right after the current token.
    // The next byte, consumed; -1 at the end of the input.
    int ReadNextChar();
    // The bytes up to Delimiter become a text token; the position stays on the delimiter.
    // False when the input ends first (the token then holds the rest).
    bool ReadTextUpTo(std::string_view Delimiter);
    // Past the next Delimiter; "Nieoczekiwany koniec pliku" when there is none.
    void SkipTextUpTo(std::string_view Delimiter);
    // The current token is "{": hexadecimal digit pairs (blanks between them) up to "}", as
    // bytes; the next token follows the "}".
    AnsiString HexToBinary();
    String FormatErrStr(const String& AMessage) const;

private:
    // More of the stream into the buffer, keeping the current token; false at its end.
    bool Doczytaj(size_t& p);
    // The byte at p, reading on when needed; -1 at the end of the input.
    int Znak(size_t& p) {
        return p < FSourceEnd ? static_cast<unsigned char>(FBuffer[p]) : ZnakPoDoczytaniu(p);
    }
    int ZnakPoDoczytaniu(size_t& p);
    // After a "-" that begins a token: "INF" and no more letters makes it a floating token.
    bool CzytajMinusInf(size_t& p);
    void CzytajTekst(size_t& p);
    void CzytajWartoscXML(size_t& p, int cudzyslow);
    // Moves p past one byte, counting lines.
    void Przesun(size_t& p, int c) {
        ++p;
        if (c == '\n') {
            ++FSourceLine;
            FLineStart = FOrigin + static_cast<int64_t>(p);
        }
    }
    [[noreturn]] void KoniecPliku() const;
    TStream& FStream;
    int64_t FPoczatekStrumienia;
    std::vector<char> FBuffer;
    int64_t FOrigin = 0;    // stream offset of the buffer's start
    size_t FSourcePtr = 0;  // next character to read
    size_t FSourceEnd = 0;  // end of valid data
    size_t FTokenPtr = 0;   // start of the current token
    int64_t FLineStart = 0; // stream offset of the current line's start
    bool FKoniecStrumienia = false;
    bool FXMLMode = false;
    int FSourceLine = 1;
    int FToken = toEOF;
    std::string FTekst; // the decoded text of a text token
};
