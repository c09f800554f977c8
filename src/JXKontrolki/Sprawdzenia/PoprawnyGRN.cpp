/*
 * Dispatches on length and, for 17 characters, on the kind at position 9 (G, X, Y or Z) to one of
 * three layouts, each starting with Poczatek and holding an ISO 6346 check digit over all
 * positions before it.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyGRN.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXKontrolki/Sprawdzenia/CyfraKontrolnaISO6346.h"

namespace {

// Positions from 1, both ends included.
bool Cyfry(StringView t, int od, int doPoz) {
    return ZnakiZeZbioru(t, ZbiorCyfr, od, doPoz);
}
bool Litery(StringView t, int od, int doPoz) {
    return ZnakiZeZbioru(t, ZbiorLiter, od, doPoz);
}
Char Znak(StringView t, int poz) {
    return t[static_cast<size_t>(poz - 1)];
}

// The callers pass doPoz = poz - 1, so the digit covers every position before it.
bool CyfraKontrolna(StringView t, int poz, int doPoz) {
    return JestCyfra(Znak(t, poz)) && Znak(t, poz) - u'0' == CyfraKontrolnaISO6346(t, 1, doPoz);
}

// Year, country and the number of the guarantee, the same in every form.
bool Poczatek(StringView t, int ostatniaCyfra) {
    return Cyfry(t, 1, 2) && Litery(t, 3, 4) && Cyfry(t, 5, ostatniaCyfra);
}

bool Numer17ZRodzajem(StringView t) {
    const Char rodzaj = Znak(t, 9), znak10 = Znak(t, 10);
    // With X or Z the tenth character must be D; with G or Y it may be D or T.
    const bool dobry10 =
        (rodzaj == u'X' || rodzaj == u'Z') ? znak10 == u'D' : znak10 == u'D' || znak10 == u'T';
    return Poczatek(t, 8) && dobry10 && Cyfry(t, 11, 16) && CyfraKontrolna(t, 16, 15) &&
           JestCyfra(Znak(t, 17));
}

bool Numer17(StringView t) {
    const Char znak11 = Znak(t, 11);
    // Position 9 is a digit here, since Poczatek(t, 10) asks for digits 5 to 10, so any letter
    // there other than the four kinds fails.
    return Poczatek(t, 10) &&
           (znak11 == u'G' || znak11 == u'H' || znak11 == u'R' || znak11 == u'T') &&
           Cyfry(t, 12, 16) && CyfraKontrolna(t, 17, 16);
}

bool Numer24(StringView t) {
    return Poczatek(t, 10) && Znak(t, 11) == u'T' &&
           ZnakiZeZbioru(t, ZbiorCyfrIWielkichLiter, 12, 16) && CyfraKontrolna(t, 17, 16) &&
           Litery(t, 18, 18) && Cyfry(t, 19, 24);
}

} // namespace

bool PoprawnyGRN(StringView p_Tekst) {
    if (p_Tekst.size() == 17) {
        const Char rodzaj = Znak(p_Tekst, 9);
        if (rodzaj == u'G' || rodzaj == u'X' || rodzaj == u'Y' || rodzaj == u'Z')
            return Numer17ZRodzajem(p_Tekst);
        return Numer17(p_Tekst);
    }
    if (p_Tekst.size() == 24)
        return Numer24(p_Tekst);
    return false;
}
