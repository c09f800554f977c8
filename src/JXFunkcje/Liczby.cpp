/*
 * Converts numbers to and from text. Doubles are printed with the fewest of 15 to 17 significant
 * digits that read back to the same value, and parsed after trimming and a character check. 64-bit
 * integers are parsed digit by digit with overflow checks, and 32-bit ones go through the 64-bit
 * parser followed by a range check.
 */
#include "JXFunkcje/Liczby.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

String FloatToStr(double v) {
    char bufor[40];
    // For 0.1, 15 digits already give "0.1", which reads back exactly, so the loop stops there; if
    // no precision matches, the 17-digit text from the last pass stays in the buffer.
    for (int precyzja = 15; precyzja <= 17; ++precyzja) {
        std::snprintf(bufor, sizeof bufor, "%.*g", precyzja, v);
        if (std::strtod(bufor, nullptr) == v)
            break;
    }
    return AsciiNaTekst(bufor);
}

bool TryStrToFloat(StringView tekst, double& wynik) {
    String t = Trim(tekst);
    if (t.empty() || t.size() > 64)
        return false;
    std::string s = TekstNaAscii(t);
    // Only digits, signs, point and exponent pass, so "inf", "nan", hex forms and inner blanks are
    // refused before strtod could accept them.
    if (s.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char* koniec = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &koniec);
    // Leftover characters ("1e" stops after "1") or an out-of-range value such as "1e400" fail.
    if (!koniec || *koniec != 0 || errno == ERANGE || !std::isfinite(v))
        return false;
    wynik = v;
    return true;
}

bool TryStrToInt64(StringView tekst, int64_t& wynik) {
    String s = Trim(tekst);
    size_t i = 0;
    bool minus = false;
    if (!s.empty() && (s[0] == u'-' || s[0] == u'+')) {
        minus = s[0] == u'-';
        i = 1;
    }
    if (i >= s.size())
        return false;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return false;
        uint64_t d = static_cast<uint64_t>(s[i] - u'0');
        // Refuses any digit that would push v*10+d past UINT64_MAX.
        if (v > (UINT64_MAX - d) / 10)
            return false;
        v = v * 10 + d;
    }
    // A negative number may reach 2^63: "-9223372036854775808" wraps through 0-v to INT64_MIN.
    if (minus ? v > 9223372036854775808ULL : v > 9223372036854775807ULL)
        return false;
    wynik = minus ? static_cast<int64_t>(0ULL - v) : static_cast<int64_t>(v);
    return true;
}

bool TryStrToInt(StringView tekst, int32_t& wynik) {
    int64_t v;
    if (!TryStrToInt64(tekst, v) || v < INT32_MIN || v > INT32_MAX)
        return false;
    wynik = static_cast<int32_t>(v);
    return true;
}
