/*
 * Converts one field's text to and from the bytes of the chosen encoding, quotes a field for
 * writing, and checks the keys and numbers that pick fields. The two-argument conversions return
 * new strings. The overloads taking a result reuse the caller's buffer, and they fall back on the
 * returning forms when UTF-8 is not involved or the bytes are not valid UTF-8.
 */
#include "TypyPolBazowe/Formy/CSV/TypyCSV.h"

#include <cstdint>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

bool KluczLiczbowyCSV(const TWartoscOznaczona& p_Klucz) {
    return p_Klucz.Rodzaj == vtInteger || p_Klucz.Rodzaj == vtInt64;
}

NrPola NrPolaCSV(const TObiekt& p_Obiekt, int64_t p_Nr) {
    // Field numbers must fit in 16 bits, so 40000 is refused with the class name and the path of
    // the object.
    if (p_Nr < INT16_MIN || p_Nr > INT16_MAX)
        throw JXException(Format(u"%s: Błędny nr pola = %d w %s",
                                 {p_Obiekt.NazwaKlasy(), static_cast<long long>(p_Nr),
                                  p_Obiekt.DajSciezke()}));
    return static_cast<NrPola>(p_Nr);
}

AnsiString TekstNaBajtyCSV(StringView p_Tekst, TTypKodowaniaCSV p_Kodowanie) {
    switch (p_Kodowanie) {
    case tkcUTF8:
        return TekstNaUTF8(p_Tekst);
    // ISO-8859-2 goes through the same single-byte form as the default case and is then remapped.
    // tkcDomyslny and tkcWin1250 both take the default case.
    case tkcISO88592:
        return Win1250NaISO88592(PolskiAnsi(p_Tekst));
    default:
        return PolskiAnsi(p_Tekst);
    }
}

String BajtyCSVNaTekst(std::string_view p_Bajty, TTypKodowaniaCSV p_Kodowanie) {
    switch (p_Kodowanie) {
    case tkcUTF8:
        return UTF8NaTekst(p_Bajty);
    case tkcISO88592:
        return PolskiAnsiNaTekst(ISO88592NaWin1250(p_Bajty));
    default:
        return PolskiAnsiNaTekst(p_Bajty);
    }
}

void TekstNaBajtyCSV(StringView p_Tekst, TTypKodowaniaCSV p_Kodowanie, AnsiString& p_Wynik) {
    if (p_Kodowanie == tkcUTF8) {
        p_Wynik.clear();
        DopiszTekstUTF8(p_Wynik, p_Tekst);
    } else {
        p_Wynik = TekstNaBajtyCSV(p_Tekst, p_Kodowanie);
    }
}

void BajtyCSVNaTekst(std::string_view p_Bajty, TTypKodowaniaCSV p_Kodowanie, String& p_Wynik) {
    // Cleared first because the strict decoder appends; on its failure the assignment below
    // replaces whatever it had appended, so no partly decoded text is kept.
    p_Wynik.clear();
    // Malformed UTF-8 takes the lenient decoder (U+FFFD for each bad byte).
    if (p_Kodowanie != tkcUTF8 || !DopiszPoprawnyUTF8(p_Wynik, p_Bajty))
        p_Wynik = BajtyCSVNaTekst(p_Bajty, p_Kodowanie);
}

bool PoleCSVWCudzyslowie(StringView p_Tekst, char p_Separator) {
    for (Char c : p_Tekst)
        if (c == u'\r' || c == u'\n' || c == u'"' || c == static_cast<Char>(p_Separator))
            return true;
    return false;
}

// With ';' as separator, a"b;c is written as "a""b;c", and x CR y becomes x CR LF y inside quotes.
// Bytes needing no quotes, an empty field included, go in unchanged.
void DopiszPoleCSV(AnsiString& p_Wiersz, std::string_view p_Bajty, char p_Separator) {
    bool cytat = false;
    for (char c : p_Bajty)
        if (c == '\r' || c == '\n' || c == '"' || c == p_Separator) {
            cytat = true;
            break;
        }
    if (!cytat) {
        p_Wiersz += p_Bajty;
        return;
    }
    p_Wiersz += '"';
    for (size_t i = 0; i < p_Bajty.size(); ++i) {
        char c = p_Bajty[i];
        if (c == '"')
            p_Wiersz += "\"\"";
        else if (c == '\r' && (i + 1 == p_Bajty.size() || p_Bajty[i + 1] != '\n'))
            p_Wiersz += "\r\n";
        else
            p_Wiersz += c;
    }
    p_Wiersz += '"';
}
