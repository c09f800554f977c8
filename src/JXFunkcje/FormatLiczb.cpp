/*
 * Formats doubles by the platform's number patterns and reads them back. FormatFloat splits a
 * pattern at unquoted semicolons into positive, negative and zero sections. Rozbierz takes the
 * chosen section apart into a TSekcja of place counts, exponent settings and a comma-free pattern.
 * FormatujSekcje then produces rounded digit strings, which Wypelnij lays into the pattern's
 * places. FloatToStr and TryStrToFloat wrap their one- and two-argument overloads, translating
 * between '.' and the settings' separator.
 */
#include "JXFunkcje/FormatLiczb.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// One section of a pattern, taken apart.
struct TSekcja {
    // The pattern with the thousands commas taken out; the digit places and the rest in order.
    String Wzor;
    int MiejscaCalkowite = 0; // digit places before the decimal point
    int MinCalkowite = 0;     // from the first "0" before the point
    int MiejscaUlamkowe = 0;  // digit places after the point
    int MinUlamkowe = 0;      // up to the last "0" after the point
    // Set by any unquoted comma. The comma is dropped from Wzor, and grouping then applies across
    // the whole integer part.
    bool Tysiace = false;
    bool Wykladnik = false;
    bool WykladnikZPlusem = false;
    Char LiteraWykladnika = u'E';
    // Number of 0s after E+ or E-; the exponent is zero-padded to this many digits.
    int CyfryWykladnika = 0;
    size_t PozWykladnika = 0; // where the exponent stands in Wzor
};

// Splits at ";" outside quotes.
std::vector<String> Sekcje(StringView wzorzec) {
    // Starts with one empty section, so a pattern without ';' yields exactly one. Quotes stay in
    // the section text so that Rozbierz sees them again.
    std::vector<String> wynik(1);
    for (size_t i = 0; i < wzorzec.size(); ++i) {
        Char c = wzorzec[i];
        if (c == u'\'' || c == u'"') {
            size_t k = wzorzec.find(c, i + 1);
            if (k == StringView::npos)
                k = wzorzec.size() - 1;
            wynik.back().append(wzorzec.substr(i, k - i + 1));
            i = k;
        } else if (c == u';') {
            wynik.emplace_back();
        } else {
            wynik.back().push_back(c);
        }
    }
    return wynik;
}

TSekcja Rozbierz(StringView tekst) {
    TSekcja s;
    bool poKropce = false;
    int pierwszeZero = -1;
    for (size_t i = 0; i < tekst.size(); ++i) {
        Char c = tekst[i];
        if (c == u'\'' || c == u'"') {
            size_t k = tekst.find(c, i + 1);
            if (k == StringView::npos)
                k = tekst.size() - 1;
            s.Wzor.append(tekst.substr(i, k - i + 1));
            i = k;
            continue;
        }
        // Only the first E or e followed by a sign counts as an exponent. Its zeros are counted
        // and replaced in Wzor by the marker, and --i makes up for the loop's ++i.
        if (!s.Wykladnik && (c == u'E' || c == u'e') && i + 1 < tekst.size() &&
            (tekst[i + 1] == u'+' || tekst[i + 1] == u'-')) {
            s.Wykladnik = true;
            s.LiteraWykladnika = c;
            s.WykladnikZPlusem = tekst[i + 1] == u'+';
            i += 2;
            while (i < tekst.size() && tekst[i] == u'0') {
                ++s.CyfryWykladnika;
                ++i;
            }
            --i;
            s.PozWykladnika = s.Wzor.size();
            s.Wzor.push_back(u'\x01'); // the exponent's place
            continue;
        }
        if (c == u',') {
            s.Tysiace = true;
            continue;
        }
        // Only the first point is the decimal point; a later one stays as literal text.
        if (c == u'.' && !poKropce) {
            poKropce = true;
        } else if ((c == u'0' || c == u'#') && !s.Wykladnik) {
            if (poKropce) {
                ++s.MiejscaUlamkowe;
                if (c == u'0')
                    s.MinUlamkowe = s.MiejscaUlamkowe;
            } else {
                if (c == u'0' && pierwszeZero < 0)
                    pierwszeZero = s.MiejscaCalkowite;
                ++s.MiejscaCalkowite;
            }
        }
        s.Wzor.push_back(c);
    }
    // Counts places from the first 0 up to the point. "#,#00" leaves "##00", which has 4 places
    // and MinCalkowite 2.
    if (pierwszeZero >= 0)
        s.MinCalkowite = s.MiejscaCalkowite - pierwszeZero;
    return s;
}

// Digits of |v| rounded to the given decimals: the whole part ("" for zero) and the fraction.
void Cyfry(double v, int miejsca, String& calkowite, String& ulamkowe) {
    char bufor[400];
    // snprintf does the rounding. The sign is dropped for callers to add, and a whole part of "0"
    // is emptied so a "#" place prints nothing for it: 0.456 with 2 places gives "" and "46".
    std::snprintf(bufor, sizeof bufor, "%.*f", miejsca, std::fabs(v));
    std::string t(bufor);
    size_t kropka = t.find('.');
    std::string c = t.substr(0, kropka);
    std::string u = kropka == std::string::npos ? std::string() : t.substr(kropka + 1);
    if (c == "0")
        c.clear();
    calkowite = AsciiNaTekst(c);
    ulamkowe = AsciiNaTekst(u);
}

String Wypelnij(const TSekcja& s, String calkowite, String ulamkowe, const String& wykladnik,
                const TFormatSettings& fs) {
    // Integer digits are padded to MinCalkowite, and fraction zeros are trimmed down to
    // MinUlamkowe. With "0.0#", 1.50 shows as "1.5" and 1.00 as "1.0".
    if (static_cast<int>(calkowite.size()) < s.MinCalkowite)
        calkowite.insert(0, static_cast<size_t>(s.MinCalkowite) - calkowite.size(), u'0');
    while (static_cast<int>(ulamkowe.size()) > s.MinUlamkowe && ulamkowe.back() == u'0')
        ulamkowe.pop_back();
    const int n = static_cast<int>(calkowite.size());
    String wynik;
    auto DopiszCyfre = [&](int p) {
        wynik.push_back(calkowite[static_cast<size_t>(p)]);
        // A separator follows any digit that has a multiple of three digits after it, so 1234567
        // becomes 1,234,567.
        if (s.Tysiace && p < n - 1 && (n - 1 - p) % 3 == 0)
            wynik.push_back(fs.ThousandSeparator);
    };
    int miejsceC = 0, miejsceU = 0;
    bool poKropce = false;
    for (size_t i = 0; i < s.Wzor.size(); ++i) {
        Char c = s.Wzor[i];
        if (c == u'\'' || c == u'"') {
            size_t k = s.Wzor.find(c, i + 1);
            if (k == String::npos)
                k = s.Wzor.size();
            wynik.append(s.Wzor, i + 1, k - i - 1);
            i = k;
        } else if (c == u'\x01') {
            wynik += wykladnik;
        } else if (c == u'.' && !poKropce) {
            poKropce = true;
            // The separator appears only when fraction digits survived trimming, so "0.##" gives
            // "3" for 3.0.
            if (!ulamkowe.empty())
                wynik.push_back(fs.DecimalSeparator);
        } else if ((c == u'0' || c == u'#') && (!s.Wykladnik || i < s.PozWykladnika)) {
            if (poKropce) {
                if (miejsceU < static_cast<int>(ulamkowe.size()))
                    wynik.push_back(ulamkowe[static_cast<size_t>(miejsceU)]);
                ++miejsceU;
            } else {
                // The first place takes every digit the pattern has no place for.
                int p = miejsceC - (s.MiejscaCalkowite - n);
                // p counts into calkowite from the right. With 4 places and "12", places 0 and 1
                // print nothing, and places 2 and 3 print 1 and 2. With 2 places and "12345", the
                // first place prints 1234 and the second prints 5.
                if (miejsceC == 0)
                    for (int k = 0; k < p; ++k)
                        DopiszCyfre(k);
                if (p >= 0)
                    DopiszCyfre(p);
                ++miejsceC;
            }
        } else {
            wynik.push_back(c);
        }
    }
    return wynik;
}

String FormatujSekcje(const TSekcja& s, double v, const TFormatSettings& fs) {
    String calkowite, ulamkowe, wykladnik;
    if (!s.Wykladnik) {
        Cyfry(v, s.MiejscaUlamkowe, calkowite, ulamkowe);
        return Wypelnij(s, calkowite, ulamkowe, wykladnik, fs);
    }
    // The exponent gives the mantissa as many integer digits as the pattern has places, at least
    // one. For 12345 with "0.00E+00", e is 4, and the result is "1", "23" and "E+04". A zero keeps
    // e at 0.
    int miejscaC = s.MiejscaCalkowite > 0 ? s.MiejscaCalkowite : 1;
    double a = std::fabs(v);
    int e = 0;
    if (a != 0) {
        e = static_cast<int>(std::floor(std::log10(a))) - (miejscaC - 1);
        double m = a / std::pow(10.0, e);
        double zaokraglona =
            std::round(m * std::pow(10.0, s.MiejscaUlamkowe)) / std::pow(10.0, s.MiejscaUlamkowe);
        // When rounding carries up, as 9.996 does to 10.00 with two decimals, the exponent is
        // raised by one so the digits become "1" and "00".
        if (zaokraglona >= std::pow(10.0, miejscaC))
            ++e;
        a = a / std::pow(10.0, e);
    }
    Cyfry(a, s.MiejscaUlamkowe, calkowite, ulamkowe);
    String cyfry = IntToStr(e < 0 ? -e : e);
    if (static_cast<int>(cyfry.size()) < s.CyfryWykladnika)
        cyfry.insert(0, static_cast<size_t>(s.CyfryWykladnika) - cyfry.size(), u'0');
    wykladnik.push_back(s.LiteraWykladnika);
    // A minus is always written for a negative exponent, but a plus only for E+.
    if (e < 0)
        wykladnik.push_back(u'-');
    else if (s.WykladnikZPlusem)
        wykladnik.push_back(u'+');
    wykladnik += cyfry;
    return Wypelnij(s, calkowite, ulamkowe, wykladnik, fs);
}

// Whether the value shows as zero in this section.
bool ZeroWSekcji(const TSekcja& s, double v) {
    // With an exponent, only an exact zero counts. Otherwise the value counts as zero when it
    // rounds to all zeros, so 0.004 is zero in "0.00".
    if (s.Wykladnik)
        return v == 0;
    String c, u;
    Cyfry(v, s.MiejscaUlamkowe, c, u);
    return c.empty() && u.find_first_not_of(u'0') == String::npos;
}

} // namespace

String FloatToStr(double v, const TFormatSettings& fs) {
    if (std::isnan(v))
        return u"NAN";
    if (std::isinf(v))
        return v < 0 ? u"-INF" : u"INF";
    String t = FloatToStr(v);
    String wynik;
    for (size_t i = 0; i < t.size(); ++i) {
        Char c = t[i];
        if (c == u'.') {
            wynik.push_back(fs.DecimalSeparator);
        } else if (c == u'e') {
            wynik.push_back(u'E');
            size_t k = i + 1;
            if (k < t.size() && (t[k] == u'+' || t[k] == u'-')) {
                if (t[k] == u'-')
                    wynik.push_back(u'-');
                ++k;
            }
            // Leading exponent zeros are dropped down to one digit, and a plus sign is dropped:
            // "e+05" becomes "E5" and "e-05" becomes "E-5".
            while (k + 1 < t.size() && t[k] == u'0')
                ++k;
            wynik.append(t, k, String::npos);
            break;
        } else {
            wynik.push_back(c);
        }
    }
    return wynik;
}

bool NieskonczonaZTekstu(StringView tekst, double& wynik) {
    // Trimmed and upper-cased first, so " inf " and "-Inf" match; a signed NAN does not.
    String t = UpperCaseAscii(Trim(tekst));
    if (t == u"NAN")
        wynik = std::numeric_limits<double>::quiet_NaN();
    else if (t == u"INF" || t == u"+INF")
        wynik = std::numeric_limits<double>::infinity();
    else if (t == u"-INF")
        wynik = -std::numeric_limits<double>::infinity();
    else
        return false;
    return true;
}

bool TryStrToFloat(StringView tekst, double& wynik, const TFormatSettings& fs) {
    String t(tekst);
    // With another decimal separator, any '.' makes the text invalid. Only the first separator
    // becomes '.', so "1,5" is read as 1.5.
    if (fs.DecimalSeparator != u'.') {
        if (t.find(u'.') != String::npos)
            return false;
        size_t p = t.find(fs.DecimalSeparator);
        if (p != String::npos)
            t[p] = u'.';
    }
    return TryStrToFloat(t, wynik);
}

String FormatFloat(StringView wzorzec, double v, const TFormatSettings& fs) {
    // Non-finite values and an empty pattern fall back to FloatToStr with the same settings.
    if (!std::isfinite(v) || wzorzec.empty())
        return FloatToStr(v, fs);
    std::vector<String> sekcje = Sekcje(wzorzec);
    TSekcja dodatnia = Rozbierz(sekcje[0]);
    // A negative value uses a non-empty second section, which carries no automatic minus. If there
    // is also a zero section and the value rounds to zero here, the value goes on to the tests
    // below instead.
    if (v < 0 && sekcje.size() > 1 && !sekcje[1].empty()) {
        TSekcja ujemna = Rozbierz(sekcje[1]);
        if (!(sekcje.size() > 2 && !sekcje[2].empty() && ZeroWSekcji(ujemna, v)))
            return FormatujSekcje(ujemna, v, fs);
    }
    // The zero test uses the first section's places, and the zero section gets 0 so that no sign
    // appears. With "0.00;(0.00);Zero", 0.001 gives "Zero".
    if (sekcje.size() > 2 && !sekcje[2].empty() && ZeroWSekcji(dodatnia, v))
        return FormatujSekcje(Rozbierz(sekcje[2]), 0, fs);
    String wynik = FormatujSekcje(dodatnia, v, fs);
    // The minus is added only when digits remain, so -0.001 with "0.00" gives "0.00", not "-0.00".
    if (v < 0 && !ZeroWSekcji(dodatnia, v))
        wynik.insert(wynik.begin(), u'-');
    return wynik;
}
