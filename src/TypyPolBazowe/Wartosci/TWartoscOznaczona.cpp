/*
 * Provides factories for the kinds that have no constructor of their own, plus text queries that
 * separate the 8-bit text kinds (held in Tekst8) from the UTF-16 ones (held in Tekst).
 */
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

#include "JXFunkcje/KonwersjaTekstu.h"

TWartoscOznaczona TWartoscOznaczona::Tekst8Bit(const AnsiString& v) {
    TWartoscOznaczona w;
    w.Rodzaj = vtAnsiString;
    w.Tekst8 = v;
    return w;
}

TWartoscOznaczona TWartoscOznaczona::Wskazanie(void* p) {
    TWartoscOznaczona w;
    w.Rodzaj = vtPointer;
    w.Wskaznik = p;
    return w;
}

TWartoscOznaczona TWartoscOznaczona::ZnakSzeroki(Char c) {
    TWartoscOznaczona w;
    w.Rodzaj = vtWideChar;
    // A wide character is held as a one-character string in Tekst.
    w.Tekst = String(1, c);
    return w;
}

bool TWartoscOznaczona::JestTekstem() const {
    switch (Rodzaj) {
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return true;
    default:
        return false;
    }
}

String TWartoscOznaczona::JakoTekst() const {
    switch (Rodzaj) {
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
        // The 8-bit kinds are decoded from the Polish 8-bit encoding. All other kinds return
        // Tekst, which stays empty for kinds that are not text.
        return PolskiAnsiNaTekst(Tekst8);
    default:
        return Tekst;
    }
}

bool TWartoscOznaczona::JestKluczemTekstowym() const {
    // vtChar and vtWideChar are left out; otherwise this matches JestTekstem.
    return Rodzaj == vtString || Rodzaj == vtAnsiString || Rodzaj == vtPChar || Rodzaj == vtUnicodeString ||
           Rodzaj == vtWideString || Rodzaj == vtPWideChar;
}
