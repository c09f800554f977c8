/*
 * Converts CSV field text to bytes and back in the chosen encoding, and appends one field to a
 * row. UTF-8 converts directly. ISO-8859-2 goes through the code page 1250 form. Any other
 * encoding uses code page 1250 alone. A field is quoted only when it holds a quote, CR, LF or the
 * separator.
 */
#include "TypyPolBazowe/TypyCSV.h"

#include "JXFunkcje/KonwersjaTekstu.h"

AnsiString TekstNaBajtyCSV(StringView p_Tekst, TTypKodowaniaCSV p_Kodowanie) {
    switch (p_Kodowanie) {
    case tkcUTF8:
        return TekstNaUTF8(p_Tekst);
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

void DopiszPoleCSV(AnsiString& p_Wiersz, std::string_view p_Bajty, char p_Separator) {
    if (p_Bajty.find_first_of("\r\n\"") == std::string_view::npos &&
        p_Bajty.find(p_Separator) == std::string_view::npos) {
        p_Wiersz += p_Bajty;
        return;
    }
    // Quotes are doubled, and a CR without an LF after it becomes CRLF; for example, a"b is
    // written as "a""b".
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
