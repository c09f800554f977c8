/*
 * Converts between UTF-7 bytes and UTF-16 text. The decoder copies bytes up to a "+", then unpacks
 * 6-bit base64 digits into 16-bit units. The encoder writes characters that Bezposredni accepts as
 * they are, and packs each run of the others into base64 between "+" and "-". Base64 and
 * WartoscBase64 map the same 64 digits in opposite directions.
 */
#include "JXFunkcje/KodowanieUTF7.h"

namespace {

const char Base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Answers -1 for any byte outside the alphabet; in the decoder that ends a base64 run.
int WartoscBase64(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool Bezposredni(Char c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    switch (c) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u'\'':
    case u'(':
    case u')':
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u':':
    case u'?':
        return true;
    default:
        return false;
    }
}

} // namespace

String UTF7NaTekst(std::string_view dane) {
    String out;
    out.reserve(dane.size());
    size_t i = 0;
    while (i < dane.size()) {
        unsigned char c = static_cast<unsigned char>(dane[i]);
        if (c != '+') {
            // Bytes outside a run are widened one to one, so a byte above 0x7F becomes the unit of
            // the same value.
            out.push_back(c);
            ++i;
            continue;
        }
        ++i;
        if (i < dane.size() && dane[i] == '-') {
            out.push_back(u'+');
            ++i;
            continue;
        }
        // Base64 of UTF-16 units up to the first other character; a "-" there is absorbed and
        // bits short of a unit are dropped.
        uint32_t bufor = 0;
        int bity = 0;
        while (i < dane.size()) {
            int w = WartoscBase64(static_cast<unsigned char>(dane[i]));
            if (w < 0)
                break;
            // Worked example: "+AGE-" holds the digits 0, 6 and 4. After the third digit bity is
            // 18, so the unit is 388 >> 2 = 0x61, and 2 bits wait for the next unit.
            bufor = (bufor << 6) | static_cast<uint32_t>(w);
            bity += 6;
            if (bity >= 16) {
                bity -= 16;
                out.push_back(static_cast<Char>((bufor >> bity) & 0xFFFF));
            }
            ++i;
        }
        if (i < dane.size() && dane[i] == '-')
            ++i;
    }
    return out;
}

AnsiString TekstNaUTF7(StringView tekst) {
    AnsiString out;
    out.reserve(tekst.size());
    size_t i = 0;
    while (i < tekst.size()) {
        Char c = tekst[i];
        if (c == u'+') {
            out += "+-";
            ++i;
            continue;
        }
        if (Bezposredni(c)) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        out.push_back('+');
        uint32_t bufor = 0;
        int bity = 0;
        // A "+" ends the run and stands as "+-", as the system writes it.
        while (i < tekst.size() && !Bezposredni(tekst[i]) && tekst[i] != u'+') {
            // At most 5 leftover bits plus 16 new ones are pending, so the bits read stay in the
            // low 21 of bufor although older bits are shifted out.
            bufor = (bufor << 16) | tekst[i];
            bity += 16;
            while (bity >= 6) {
                bity -= 6;
                out.push_back(Base64[(bufor >> bity) & 63]);
            }
            ++i;
        }
        // Pads the last digit with zero bits. One unit gives 16 bits: two full digits, then the 4
        // remaining bits as a third digit.
        if (bity > 0)
            out.push_back(Base64[(bufor << (6 - bity)) & 63]);
        // The closing "-" is written after every run, even when the next character could end the
        // run by itself.
        out.push_back('-');
    }
    return out;
}
