/*
 * Converts between UTF-16 text and bytes, changes letter case and compares without it, trims, and
 * takes paths apart. UpCaseChar and LowCaseChar map one character by code range; UpperCase,
 * LowerCase and CompareTextNoCase apply them across a text, and SameText builds on
 * CompareTextNoCase.
 */
#include "JXFunkcje/Tekst.h"

// Each byte is widened as it stands: a byte at or above 128 becomes the character with the same
// code.
String AsciiNaTekst(std::string_view ascii) {
    String out;
    out.reserve(ascii.size());
    for (unsigned char c : ascii)
        out.push_back(static_cast<Char>(c));
    return out;
}

std::string TekstNaAscii(StringView tekst) {
    std::string out;
    out.reserve(tekst.size());
    for (Char c : tekst)
        out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

String IntToStr(int64_t v) { return AsciiNaTekst(std::to_string(v)); }
String UIntToStr(uint64_t v) { return AsciiNaTekst(std::to_string(v)); }

String UpperCaseAscii(StringView s) {
    String out(s);
    for (Char& c : out)
        if (c >= u'a' && c <= u'z')
            c = static_cast<Char>(c - 32);
    return out;
}

Char UpCaseChar(Char c) {
    if (c < 128)
        return (c >= u'a' && c <= u'z') ? static_cast<Char>(c - 32) : c;
    // Latin-1 letters (but not ß, ÷, ÿ)
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<Char>(c - 32);
    if (c == 0xFF)
        return 0x178;
    // Latin Extended-A: pairs upper/lower, with two runs of odd pairing
    if (c >= 0x100 && c <= 0x17F) {
        // In these runs the capital is odd: ł (0x142) becomes Ł (0x141), ż (0x17C) becomes Ż
        // (0x17B).
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c % 2 == 0) ? static_cast<Char>(c - 1) : c;
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        // Elsewhere the capital is even: ą (0x105) becomes Ą (0x104).
        return (c % 2 == 1) ? static_cast<Char>(c - 1) : c;
    }
    // Greek and Cyrillic basic blocks
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return static_cast<Char>(c - 32);
    // Cyrillic а to я sit 32 above their capitals, ѐ to џ 80 above theirs.
    if (c >= 0x430 && c <= 0x44F)
        return static_cast<Char>(c - 32);
    if (c >= 0x450 && c <= 0x45F)
        return static_cast<Char>(c - 80);
    return c;
}

// Mirrors UpCaseChar range by range; ß (0xDF) and İ (0x130) stay as they are.
Char LowCaseChar(Char c) {
    if (c < 128)
        return (c >= u'A' && c <= u'Z') ? static_cast<Char>(c + 32) : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<Char>(c + 32);
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c % 2 == 1) ? static_cast<Char>(c + 1) : c;
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        return (c % 2 == 0) ? static_cast<Char>(c + 1) : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return static_cast<Char>(c + 32);
    if (c >= 0x410 && c <= 0x42F)
        return static_cast<Char>(c + 32);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<Char>(c + 80);
    return c;
}

String UpperCase(StringView s) {
    String out(s);
    for (Char& c : out)
        c = UpCaseChar(c);
    return out;
}

String LowerCase(StringView s) {
    String out(s);
    for (Char& c : out)
        c = LowCaseChar(c);
    return out;
}

// When one text is a prefix of the other the shorter is lower: "ab" against "ABc" answers -1.
int CompareTextNoCase(StringView a, StringView b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        Char ca = UpCaseChar(a[i]), cb = UpCaseChar(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(StringView a, StringView b) {
    return a.size() == b.size() && CompareTextNoCase(a, b) == 0;
}

String Trim(StringView s) {
    // Every character at or below 32, control characters included, is trimmed from both ends.
    size_t b = 0, e = s.size();
    while (b < e && s[b] <= 32)
        ++b;
    while (e > b && s[e - 1] <= 32)
        --e;
    return String(s.substr(b, e - b));
}

String NazwaPlikuZeSciezki(StringView sciezka) {
    // Backslash, slash and colon all end the folder part: "C:\a\b.txt" and "C:b.txt" both give
    // "b.txt".
    size_t sep = sciezka.find_last_of(u"\\/:");
    return String(sep == StringView::npos ? sciezka : sciezka.substr(sep + 1));
}

String ZSeparatorem(StringView folder) {
    String out(folder);
    // An empty folder becomes a lone backslash.
    if (out.empty() || (out.back() != u'\\' && out.back() != u'/'))
        out.push_back(u'\\');
    return out;
}
