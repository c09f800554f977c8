/*
 * Builds text from a pattern and a list of typed arguments, walking the pattern once and taking
 * one argument per conversion, in order. Each conversion's optional "-", width and precision are
 * read, then its letter picks how the argument is rendered before Wyrownaj pads it. A conversion
 * that does not fit its argument, a lone trailing '%', or too few arguments throws EConvertError;
 * extra arguments are ignored.
 */
#include "JXFunkcje/Format.h"

#include <cstdio>
#include <string>

#include "JXFunkcje/Wyjatki.h"

namespace {

[[noreturn]] void BladFormatu(StringView wzorzec) {
    throw EConvertError(u"Format '" + String(wzorzec) + u"' invalid or incompatible with argument");
}

// Pads with spaces up to the width and never truncates: "42" at width 5 gives "   42", or "42   "
// when left-aligned.
String Wyrownaj(String tekst, bool doLewej, int szerokosc) {
    if (szerokosc > 0 && static_cast<int>(tekst.size()) < szerokosc) {
        String pad(static_cast<size_t>(szerokosc) - tekst.size(), u' ');
        tekst = doLewej ? tekst + pad : pad + tekst;
    }
    return tekst;
}

// Builds the digits from the least significant end; the do-while makes zero give "0". They are
// then zero-padded to minCyfr, which a missing precision (-1) leaves alone. For example, 255 in
// base 16 with minCyfr 4 gives "00FF".
String Liczba(unsigned long long v, int baza, bool wielkie, int minCyfr) {
    std::string cyfry;
    const char* znaki = wielkie ? "0123456789ABCDEF" : "0123456789abcdef";
    do {
        cyfry.insert(cyfry.begin(), znaki[v % baza]);
        v /= baza;
    } while (v != 0);
    while (static_cast<int>(cyfry.size()) < minCyfr)
        cyfry.insert(cyfry.begin(), '0');
    return AsciiNaTekst(cyfry);
}

} // namespace

String Format(StringView wzorzec, std::initializer_list<FormatArg> argumenty) {
    String out;
    auto arg = argumenty.begin();
    for (size_t i = 0; i < wzorzec.size(); ++i) {
        Char c = wzorzec[i];
        if (c != u'%') {
            out.push_back(c);
            continue;
        }
        if (++i >= wzorzec.size())
            BladFormatu(wzorzec);
        if (wzorzec[i] == u'%') {
            out.push_back(u'%');
            continue;
        }
        bool doLewej = false;
        if (wzorzec[i] == u'-') {
            doLewej = true;
            ++i;
        }
        int szerokosc = 0, precyzja = -1;
        while (i < wzorzec.size() && wzorzec[i] >= u'0' && wzorzec[i] <= u'9')
            szerokosc = szerokosc * 10 + (wzorzec[i++] - u'0');
        if (i < wzorzec.size() && wzorzec[i] == u'.') {
            precyzja = 0;
            ++i;
            while (i < wzorzec.size() && wzorzec[i] >= u'0' && wzorzec[i] <= u'9')
                precyzja = precyzja * 10 + (wzorzec[i++] - u'0');
        }
        // Running out of pattern after the width and precision, or running out of arguments,
        // throws before any argument is taken.
        if (i >= wzorzec.size() || arg == argumenty.end())
            BladFormatu(wzorzec);
        Char typ = wzorzec[i];
        const FormatArg& a = *arg++;
        String tekst;
        switch (typ) {
        case u's':
        case u'S':
            if (a.rodzaj != FormatArg::Rodzaj::Tekst)
                BladFormatu(wzorzec);
            tekst = String(a.s);
            if (precyzja >= 0 && static_cast<size_t>(precyzja) < tekst.size())
                tekst.resize(static_cast<size_t>(precyzja));
            break;
        case u'd':
        case u'D':
        case u'u':
        case u'U': {
            if (a.rodzaj == FormatArg::Rodzaj::Calkowita) {
                bool ujemna = a.i < 0;
                // Negating in unsigned arithmetic gives the magnitude even for the most negative
                // long long. For example, %.3d of -7 gives "-007".
                unsigned long long m = ujemna ? 0ULL - static_cast<unsigned long long>(a.i)
                                              : static_cast<unsigned long long>(a.i);
                tekst = (ujemna ? u"-" : u"") + Liczba(m, 10, false, precyzja);
            } else if (a.rodzaj == FormatArg::Rodzaj::BezZnaku) {
                tekst = Liczba(a.u, 10, false, precyzja);
            } else {
                BladFormatu(wzorzec);
            }
            break;
        }
        case u'x':
        case u'X': {
            unsigned long long v;
            // A signed argument keeps only its low 32 bits, so -1 prints as FFFFFFFF. Hex digits
            // are upper case for both x and X.
            if (a.rodzaj == FormatArg::Rodzaj::Calkowita)
                v = static_cast<unsigned long long>(a.i) & 0xFFFFFFFFULL;
            else if (a.rodzaj == FormatArg::Rodzaj::BezZnaku)
                v = a.u;
            else
                BladFormatu(wzorzec);
            tekst = Liczba(v, 16, true, precyzja);
            break;
        }
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
        case u'n':
        case u'N': {
            double v;
            if (a.rodzaj == FormatArg::Rodzaj::Zmienna)
                v = a.d;
            else if (a.rodzaj == FormatArg::Rodzaj::Calkowita)
                v = static_cast<double>(a.i);
            else
                BladFormatu(wzorzec);
            char spec[16];
            char bufor[400];
            // n and N become fixed notation, with no grouping. Other letters are lowered with
            // |0x20, and e is written back as 'E'. Without a precision, g uses 15 significant
            // digits and f/e use 2, so %f of 3.14159 gives "3.14".
            char litera = (typ == u'n' || typ == u'N') ? 'f' : static_cast<char>(typ | 0x20);
            std::snprintf(spec, sizeof spec, "%%.%d%c", precyzja < 0 ? (litera == 'g' ? 15 : 2) : precyzja,
                          litera == 'e' ? 'E' : litera);
            std::snprintf(bufor, sizeof bufor, spec, v);
            tekst = AsciiNaTekst(bufor);
            break;
        }
        default:
            BladFormatu(wzorzec);
        }
        out += Wyrownaj(tekst, doLewej, szerokosc);
    }
    return out;
}
