/*
 * Maps each XML encoding to the name written in the declaration and to its code page, and maps a
 * declared name back to an encoding.
 */
#include "TypyPolBazowe/Formy/XML/TypyXML.h"

#include "JXFunkcje/KonwersjaTekstu.h"

// tkxDomyslny and tkxWin1250 both reach the default branch, so both are written as "windows-1250".
const char* NazwaKodowaniaXML(TTypKodowaniaXML p_Kodowanie) {
    switch (p_Kodowanie) {
    case tkxUTF8:
        return "utf-8";
    case tkxISO88592:
        return "ISO-8859-2";
    case tkxWin1251:
        return "windows-1251";
    case tkxISO88591:
        return "ISO-8859-1";
    default:
        return "windows-1250";
    }
}

unsigned StronaKodowaXML(TTypKodowaniaXML p_Kodowanie) {
    switch (p_Kodowanie) {
    case tkxUTF8:
        return CP_UTF8_KOD;
    case tkxISO88592:
        return CP_ISO88592;
    case tkxWin1251:
        return CP_WIN1251;
    case tkxISO88591:
        return CP_ISO88591;
    default:
        return CP_WIN1250;
    }
}

// Compares names ignoring the case of ASCII letters only; names of different lengths never match.
TTypKodowaniaXML KodowanieXMLWgNazwy(std::string_view p_Nazwa) {
    auto rowne = [&](std::string_view wzor) {
        if (wzor.size() != p_Nazwa.size())
            return false;
        for (size_t i = 0; i < wzor.size(); ++i) {
            char a = p_Nazwa[i], b = wzor[i];
            if (a >= 'A' && a <= 'Z')
                a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z')
                b = static_cast<char>(b - 'A' + 'a');
            if (a != b)
                return false;
        }
        return true;
    };
    // tkxWin1250 is tried before tkxDomyslny can ever match, so "Windows-1250" comes back as
    // tkxWin1250 and never as tkxDomyslny.
    for (TTypKodowaniaXML k : {tkxWin1250, tkxUTF8, tkxISO88592, tkxWin1251, tkxISO88591})
        if (rowne(NazwaKodowaniaXML(k)))
            return k;
    // An unknown or empty name falls back to UTF-8.
    return tkxUTF8;
}
