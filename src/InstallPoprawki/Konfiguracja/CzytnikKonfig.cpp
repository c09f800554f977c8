/*
 * Turns the bytes of konfig.cfg into text, and the text into entries of TListaWPisowKonfCFG.
 * DekodujPlikKonfig tries a byte-order mark first and falls back to the ANSI code page.
 * CzytajTekstKonfig splits the text into lines and cuts each non-blank line at its first "=", "!"
 * and "|" into the entry's fields. It can also record each entry's source line and the line that
 * stopped the reading.
 */
#include "InstallPoprawki/Konfiguracja/CzytnikKonfig.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TStringList.h"

namespace {

String UTF16NaTekst(std::string_view b, bool starszyPierwszy) {
    String out;
    out.reserve(b.size() / 2);
    // Each pair of bytes makes one 16-bit unit and a lone last byte is never read, so 5 bytes give
    // 2 units.
    for (size_t i = 0; i + 1 < b.size(); i += 2) {
        const auto pierwszy = static_cast<unsigned char>(b[i]);
        const auto drugi = static_cast<unsigned char>(b[i + 1]);
        out.push_back(
            static_cast<Char>(starszyPierwszy ? pierwszy << 8 | drugi : drugi << 8 | pierwszy));
    }
    return out;
}

// Trailing characters with codes 0 to 32 go; leading ones stay.
StringView BezKoncowychOdstepow(StringView s) {
    size_t n = s.size();
    // Codes 0 to 32 cover the space, the tab and the control characters, so a stray carriage
    // return goes too.
    while (n > 0 && s[n - 1] <= 32)
        --n;
    return s.substr(0, n);
}

// 1-based position of the first c, 0 when absent.
ptrdiff_t Pozycja(StringView s, Char c) {
    const size_t p = s.find(c);
    return p == StringView::npos ? 0 : static_cast<ptrdiff_t>(p) + 1;
}

// ile characters from the 1-based position od; none when ile is not positive.
String Wycinek(StringView s, ptrdiff_t od, ptrdiff_t ile) {
    const auto dl = static_cast<ptrdiff_t>(s.size());
    if (ile <= 0 || od < 1 || od > dl)
        return String();
    return String(s.substr(static_cast<size_t>(od - 1), static_cast<size_t>(ile)));
}

} // namespace

bool DekodujWgZnacznika(std::string_view p_Bajty, String& p_Tekst) {
    if (p_Bajty.starts_with("\xEF\xBB\xBF")) {
        p_Tekst = UTF8NaTekst(p_Bajty.substr(3));
        return true;
    }
    if (p_Bajty.starts_with("\xFF\xFE") || p_Bajty.starts_with("\xFE\xFF")) {
        // FE FF is the big-endian mark, so the first byte of each pair is the high one; FF FE is
        // little-endian.
        p_Tekst = UTF16NaTekst(p_Bajty.substr(2), p_Bajty[0] == '\xFE');
        return true;
    }
    return false;
}

String AnsiKonfigNaTekst(std::string_view p_Bajty, unsigned p_StronaAnsi) {
    if (p_StronaAnsi == CP_UTF8_KOD && !JestPoprawnymUTF8(p_Bajty))
        return AnsiNaTekst(p_Bajty, CP_WIN1250);
    return AnsiNaTekst(p_Bajty, p_StronaAnsi);
}

String DekodujPlikKonfig(std::string_view p_Bajty, unsigned p_StronaAnsi) {
    String tekst;
    if (DekodujWgZnacznika(p_Bajty, tekst))
        return tekst;
    return AnsiKonfigNaTekst(p_Bajty, p_StronaAnsi);
}

// Position 1 is the operation code. For "Nplik.dll=PROG!KLUCZ|Podfolder", E=10, B=15 and P=21,
// giving source "plik.dll", program "PROG", key "KLUCZ" and subfolder "Podfolder", which is 9
// long.
bool CzytajTekstKonfig(StringView p_Tekst, TListaWPisowKonfCFG& p_Lista, String& p_Bledy,
                       TPochodzenieWpisow* p_Pochodzenie) {
    const std::vector<String> linie = PodzielNaLinie(p_Tekst);
    // Only a text with no lines at all fails here; a text of blank lines only returns true with
    // nothing appended.
    if (linie.empty()) {
        p_Bledy = u"pusty plik konfig.cfg";
        return false;
    }
    for (size_t nr = 0; nr < linie.size(); ++nr) {
        const StringView l = BezKoncowychOdstepow(linie[nr]);
        if (l.empty())
            continue;
        const ptrdiff_t E = Pozycja(l, u'=');
        const ptrdiff_t B = Pozycja(l, u'!');
        // B < E covers both a missing "!" (B is 0) and a first "!" before the first "=". E < 2
        // covers a missing "=" and one standing in the code's place.
        if (E < 2 || B < E) {
            if (p_Pochodzenie) {
                // 1-based and counted over all lines, blank ones included, since nr indexes every
                // line.
                p_Pochodzenie->Zatrzymana = static_cast<int>(nr) + 1;
                p_Pochodzenie->Powod = E < 2    ? TPowodZatrzymania::pzBrakRownosci
                                       : B == 0 ? TPowodZatrzymania::pzBrakWykrzyknika
                                                : TPowodZatrzymania::pzWykrzyknikPrzed;
            }
            return false;
        }
        // A "|" in the operation's place is no separator.
        ptrdiff_t P = Pozycja(l, u'|');
        // With no "|", P is one past the end, so the key runs to the end of the line.
        if (P < 2)
            P = static_cast<ptrdiff_t>(l.size()) + 1;

        TLiniaKonfig* wpis = p_Lista.DodajLiniaKonfiga(nullptr, INT_MAX);
        // The whole trimmed line is kept as the operation, not only its first character.
        wpis->SetTekstPola(TLiniaKonfig::JakaOperacja, String(l));
        wpis->SetTekstPola(TLiniaKonfig::PlikZrodlowy, Wycinek(l, 2, E - 2));
        wpis->SetTekstPola(TLiniaKonfig::NazwaProgramRejestru, Wycinek(l, E + 1, B - E - 1));
        wpis->SetTekstPola(TLiniaKonfig::KluczDoFolderuDocel, Wycinek(l, B + 1, P - B - 1));
        size_t dlugoscPodfolderu = 0;
        // P > B only when the first "|" follows the "!". An earlier "|" leaves the key empty,
        // because the count is negative, and sets no subfolder. With no "|", the subfolder is set
        // empty and its length is 0.
        if (P > B) {
            dlugoscPodfolderu =
                l.size() -
                static_cast<size_t>(std::min<ptrdiff_t>(P, static_cast<ptrdiff_t>(l.size())));
            wpis->SetTekstPola(TLiniaKonfig::PodfolderDocelowy,
                               Wycinek(l, P + 1, static_cast<ptrdiff_t>(MaksDlugoscPodfolderu)));
        }
        // Records one item per appended entry, in the same order, so Wpisy[i] matches the i-th
        // entry this call added.
        if (p_Pochodzenie)
            p_Pochodzenie->Wpisy.push_back({static_cast<int>(nr) + 1, dlugoscPodfolderu});
    }
    return true;
}
