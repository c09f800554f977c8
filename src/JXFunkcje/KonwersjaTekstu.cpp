/*
 * Converts between UTF-16 text and byte encodings. UTF-8 is coded here by hand. Code page 1250 and
 * ISO 8859-2 go through look-up tables, and off Windows so do 1251, 1252 and ISO 8859-1. Other
 * pages go to the system on Windows; elsewhere they raise EConvertError, except UTF-7. AnsiNaTekst
 * and TekstNaAnsi try these paths in that order. ZnakStrony is the one byte-to-character map, and
 * BajtStrony searches it backwards. The system code page can be overridden for tests. A separate
 * pair of byte maps recodes between 1250 and ISO 8859-2 without going through text.
 */
#include "JXFunkcje/KonwersjaTekstu.h"

#include <atomic>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KodowanieUTF7.h"
#include "JXFunkcje/Wyjatki.h"

#ifdef _WIN32
// KonwersjaTekstu_win.cpp: the system's conversion calls and its code page.
String AnsiNaTekstSystemu(std::string_view dane, unsigned strona);
AnsiString TekstNaAnsiSystemu(StringView tekst, unsigned strona, char znakZastepczy,
                              bool* uzytoZastepczego);
unsigned StronaAnsiWindows();
#endif

namespace {} // namespace

// Bytes without a character map to the C1 code of the same value, as the system's own decoder
// does.
const char16_t ZnakiWin1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

namespace {

// Bytes 0xA0..0xFF of ISO 8859-2 (0x80..0x9F are the C1 codes).
const char16_t Iso88592Gorna[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

#ifndef _WIN32
// Bytes 0x80..0xFF of code pages 1251 and 1252 (on Windows the system converts these pages).
const char16_t Win1251Gorna[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Indexed by the byte minus 0x80, the way ZnakStrony reads it.
const char16_t Win1252Gorna[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
#endif

// The upper half of a single-byte code page this file converts itself; nil for other pages.
const char16_t* GornaPolowa(unsigned strona) {
    // ISO 8859-2 is absent here: its table covers only 0xA0..0xFF, and ZnakStrony handles it
    // apart.
    switch (strona) {
    case CP_WIN1250:
        return ZnakiWin1250;
#ifndef _WIN32
    case CP_WIN1251:
        return Win1251Gorna;
    case CP_WIN1252:
        return Win1252Gorna;
#endif
    default:
        return nullptr;
    }
}

// Single-byte pages whose bytes 0x80..0x9F are the C1 codes and whose upper half is a table.
bool JestStronaISO(unsigned strona) {
#ifndef _WIN32
    // ISO 8859-1 needs no table, because ZnakStrony returns every byte of it as the character of
    // the same code.
    if (strona == CP_ISO88591)
        return true;
#endif
    return strona == CP_ISO88592;
}

// Pages this file converts itself. Any other goes to the system, or off Windows to UTF-7 or an
// error.
bool JestWlasnaStrona(unsigned strona) {
    return GornaPolowa(strona) || JestStronaISO(strona);
}

// ASCII is returned as it is. ISO 8859-2 bytes below 0xA0 become C1 codes and the rest go through
// its table, and ISO 8859-1 bytes stay as they are. All other bytes go through the upper-half
// table, so callers check JestWlasnaStrona first.
char16_t ZnakStrony(unsigned char b, unsigned strona) {
    if (b < 0x80)
        return b;
    if (strona == CP_ISO88592)
        return b < 0xA0 ? b : Iso88592Gorna[b - 0xA0];
    if (JestStronaISO(strona))
        return b;
    return GornaPolowa(strona)[b - 0x80];
}

// Reverse look-up: character to byte of the code page, -1 when it has none.
int BajtStrony(char16_t c, unsigned strona) {
    if (c < 0x80)
        return c;
    // Searches the 128 upper bytes for each character, and the lowest matching byte wins.
    for (int b = 0x80; b < 0x100; ++b)
        if (ZnakStrony(static_cast<unsigned char>(b), strona) == c)
            return b;
    return -1;
}

// Decodes one UTF-8 sequence at p; answers its length, 0 when it is malformed.
size_t ZnakUTF8(std::string_view d, size_t p, uint32_t& cp) {
    unsigned char b = static_cast<unsigned char>(d[p]);
    size_t dl;
    uint32_t min;
    // The lead byte fixes the length and its payload bits; min is the smallest value that length
    // may carry.
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        // Example: 0xC5 0x82 gives length 2 and cp 0x05, then (0x05 << 6) | 0x02 = 0x142, above
        // min 0x80, so it is accepted.
        dl = 2, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        dl = 3, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        dl = 4, cp = b & 0x07, min = 0x10000;
    } else {
        // A continuation byte, or a byte from 0xF8 to 0xFF, cannot start a sequence.
        return 0;
    }
    // A sequence cut off by the end of the data counts as malformed and is not read past the end.
    if (p + dl > d.size())
        return 0;
    for (size_t i = 1; i < dl; ++i) {
        unsigned char c = static_cast<unsigned char>(d[p + i]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogate halves.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return dl;
}

} // namespace

String UTF8NaTekst(std::string_view dane) {
    String out;
    out.reserve(dane.size());
    size_t p = 0;
    while (p < dane.size()) {
        uint32_t cp;
        size_t dl = ZnakUTF8(dane, p, cp);
        if (dl == 0) {
            // Each malformed byte becomes one U+FFFD and decoding resumes at the next byte, so a
            // broken 3-byte sequence can give up to three of them.
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        p += dl;
        // Values above the BMP become a surrogate pair. For 0x12345: 0x2345 >> 10 = 0x8 gives
        // 0xD808, and 0x2345 & 0x3FF = 0x345 gives 0xDF45.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<Char>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<Char>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<Char>(cp));
        }
    }
    return out;
}

// Appends the decoded data and answers true. At the first malformed sequence it restores out to
// its old length and answers false, with no replacement characters.
bool DopiszPoprawnyUTF8(String& out, std::string_view dane) {
    const size_t poczatek = out.size();
    // A UTF-8 sequence never gives more UTF-16 units than it has bytes.
    out.resize(poczatek + dane.size());
    Char* cel = out.data() + poczatek;
    size_t p = 0;
    while (p < dane.size()) {
        unsigned char b = static_cast<unsigned char>(dane[p]);
        if (b < 0x80) {
            *cel++ = b;
            ++p;
            continue;
        }
        // Two-byte letters (every Polish one) at once.
        if (b >= 0xC2 && b <= 0xDF && p + 1 < dane.size() &&
            (static_cast<unsigned char>(dane[p + 1]) & 0xC0) == 0x80) {
            *cel++ = static_cast<Char>(((b & 0x1F) << 6) | (dane[p + 1] & 0x3F));
            // Lead bytes 0xC2..0xDF already exclude overlong forms, so these two bytes need none
            // of ZnakUTF8's checks.
            p += 2;
            continue;
        }
        uint32_t cp;
        size_t dl = ZnakUTF8(dane, p, cp);
        if (dl == 0) {
            // Drops the reserved space and any units already written, so out keeps only what it
            // had before the call.
            out.resize(poczatek);
            return false;
        }
        p += dl;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *cel++ = static_cast<Char>(0xD800 + (cp >> 10));
            *cel++ = static_cast<Char>(0xDC00 + (cp & 0x3FF));
        } else {
            *cel++ = static_cast<Char>(cp);
        }
    }
    // Trims the reserve to the units written; the bound above keeps cel within it.
    out.resize(static_cast<size_t>(cel - out.data()));
    return true;
}

// Applies the same rules as the decoders, so true means DopiszPoprawnyUTF8 would succeed on the
// same data.
bool JestPoprawnymUTF8(std::string_view dane) {
    size_t p = 0;
    while (p < dane.size()) {
        uint32_t cp;
        size_t dl = ZnakUTF8(dane, p, cp);
        if (dl == 0)
            return false;
        p += dl;
    }
    return true;
}

void DopiszTekstUTF8(AnsiString& out, StringView tekst) {
    const size_t poczatek = out.size();
    // At most three bytes per UTF-16 unit (a surrogate pair gives four for two).
    out.resize(poczatek + 3 * tekst.size());
    char* cel = out.data() + poczatek;
    for (size_t i = 0; i < tekst.size(); ++i) {
        uint32_t c = tekst[i];
        if (c < 0x80) {
            *cel++ = static_cast<char>(c);
            continue;
        }
        // A high surrogate followed by a low one joins into one value and consumes both units.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < tekst.size() && tekst[i + 1] >= 0xDC00 &&
            tekst[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (tekst[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        // Example: 0x142 is below 0x800, so the bytes are 0xC0 | 0x05 = 0xC5, then from the shared
        // last step 0x80 | 0x02 = 0x82.
        if (c < 0x800) {
            *cel++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *cel++ = static_cast<char>(0xE0 | (c >> 12));
            *cel++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            *cel++ = static_cast<char>(0xF0 | (c >> 18));
            *cel++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *cel++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *cel++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    // Cuts the three-bytes-per-unit reserve down to the bytes written.
    out.resize(static_cast<size_t>(cel - out.data()));
}

AnsiString TekstNaUTF8(StringView tekst) {
    AnsiString out;
    DopiszTekstUTF8(out, tekst);
    return out;
}

namespace {

// Zero means no override; the atomic lets a test set it while other threads read it.
std::atomic<unsigned> GStronaAnsiTestow{0};

#ifndef _WIN32
// Natively there is no system to ask about other pages.
[[noreturn]] void NieznanaStrona(unsigned strona) {
    throw EConvertError(Format(u"Nieobsługiwana strona kodowa %u", {strona}));
}
#endif

} // namespace

// An override set through UstawStroneAnsiSystemu wins. Without one, Windows asks the system and
// other platforms answer 1250.
unsigned StronaAnsiSystemu() {
    if (unsigned s = GStronaAnsiTestow.load())
        return s;
#ifdef _WIN32
    return StronaAnsiWindows();
#else
    return CP_WIN1250;
#endif
}

// Passing 0 removes the override.
void UstawStroneAnsiSystemu(unsigned p_Strona) {
    GStronaAnsiTestow = p_Strona;
}

String AnsiNaTekst(std::string_view dane, unsigned stronaKodowa) {
    if (stronaKodowa == CP_UTF8_KOD)
        return UTF8NaTekst(dane);
    // UTF-8 and the pages converted here are handled first, so on Windows the system sees only the
    // rest.
    if (!JestWlasnaStrona(stronaKodowa)) {
#ifdef _WIN32
        return AnsiNaTekstSystemu(dane, stronaKodowa);
#else
        // Off Windows, UTF-7 is the only page beyond the tables; any other raises EConvertError.
        if (stronaKodowa != CP_UTF7_KOD)
            NieznanaStrona(stronaKodowa);
        return UTF7NaTekst(dane);
#endif
    }
    String out;
    out.reserve(dane.size());
    // Each byte gives exactly one unit, so the text has the data's length.
    for (char b : dane)
        out.push_back(ZnakStrony(static_cast<unsigned char>(b), stronaKodowa));
    return out;
}

String PolskiAnsiNaTekst(std::string_view dane) { return AnsiNaTekst(dane, CP_WIN1250); }

// Clears out, tries the strict decoder, and on malformed data decodes the whole input again with
// replacement characters.
void UTF8NaTekstDo(std::string_view dane, String& out) {
    out.clear();
    if (!DopiszPoprawnyUTF8(out, dane))
        out = UTF8NaTekst(dane);
}

// Writes 1250 characters over out in place with no page dispatch; each byte gives one unit.
void PolskiAnsiNaTekstDo(std::string_view dane, String& out) {
    out.resize(dane.size());
    for (size_t i = 0; i < dane.size(); ++i)
        out[i] = ZnakStrony(static_cast<unsigned char>(dane[i]), CP_WIN1250);
}

AnsiString TekstNaAnsi(StringView tekst, unsigned stronaKodowa, char znakZastepczy,
                       bool* uzytoZastepczego) {
    // The flag is reset first, so it reports only this call.
    if (uzytoZastepczego)
        *uzytoZastepczego = false;
    if (stronaKodowa == CP_UTF8_KOD)
        return TekstNaUTF8(tekst);
    if (!JestWlasnaStrona(stronaKodowa)) {
#ifdef _WIN32
        return TekstNaAnsiSystemu(tekst, stronaKodowa, znakZastepczy, uzytoZastepczego);
#else
        if (stronaKodowa != CP_UTF7_KOD)
            NieznanaStrona(stronaKodowa);
        return TekstNaUTF7(tekst);
#endif
    }
    AnsiString out;
    out.reserve(tekst.size());
    // Each UTF-16 unit is looked up alone, and no table holds surrogate values, so both halves of
    // a pair become the substitute.
    for (Char c : tekst) {
        int b = BajtStrony(c, stronaKodowa);
        if (b < 0) {
            out.push_back(znakZastepczy);
            if (uzytoZastepczego)
                *uzytoZastepczego = true;
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

AnsiString PolskiAnsi(StringView tekst) {
    // An empty text returns early, because the empty-result check below would otherwise raise for
    // it.
    if (tekst.empty())
        return {};
    bool zastapiono;
    AnsiString out = TekstNaAnsi(tekst, CP_WIN1250, '?', &zastapiono);
    // A text in another alphabet keeps its letters on a system whose code page has them.
    if (zastapiono && StronaAnsiSystemu() != CP_WIN1250) {
        bool znowu;
        // The system page's result replaces the 1250 one only when it needed no substitute at all;
        // otherwise the question marks stay.
        AnsiString drugi = TekstNaAnsi(tekst, StronaAnsiSystemu(), '?', &znowu);
        if (!znowu)
            out = std::move(drugi);
    }
    // Raises only when a non-empty text gave no bytes.
    if (out.empty())
        throw JXException(u"PolskiAnsi: błąd konwersji tekstu (dl=0):\r" + String(tekst));
    return out;
}

// Goes through UTF-16 text, so the page must be one that AnsiNaTekst accepts.
AnsiString AnsiNaUTF8(std::string_view dane, unsigned stronaKodowa) {
    return TekstNaUTF8(AnsiNaTekst(dane, stronaKodowa));
}

namespace {

// Two maps indexed by byte: naIso takes 1250 bytes to ISO 8859-2, and naWin takes them back.
struct TabliceRekodowania {
    unsigned char naIso[256];
    unsigned char naWin[256];
};

// Identity first, then the 18 letters; built once, under a process-wide lock.
const TabliceRekodowania& Tablice() {
    static const TabliceRekodowania t = [] {
        TabliceRekodowania r;
        for (int i = 0; i < 256; ++i)
            r.naIso[i] = r.naWin[i] = static_cast<unsigned char>(i);
        const unsigned char win[18] = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
                                       0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
        const unsigned char iso[18] = {0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF,
                                       0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF};
        // Bytes at the same index of the two lists map to each other. A byte in neither list keeps
        // its value, and a byte that appears at the same index in both maps to itself.
        for (int i = 0; i < 18; ++i) {
            r.naIso[win[i]] = iso[i];
            r.naWin[iso[i]] = win[i];
        }
        return r;
    }();
    return t;
}

// Copies the bytes and maps each through the table, so the output has the input's length.
AnsiString Rekoduj(std::string_view dane, const unsigned char* tablica) {
    AnsiString w(dane);
    for (char& c : w)
        c = static_cast<char>(tablica[static_cast<unsigned char>(c)]);
    return w;
}

} // namespace

// Both directions use the one table pair built on first use.
AnsiString Win1250NaISO88592(std::string_view dane) { return Rekoduj(dane, Tablice().naIso); }
AnsiString ISO88592NaWin1250(std::string_view dane) { return Rekoduj(dane, Tablice().naWin); }
