/*
 * Takes the two-letter prefix and checks the rest in that country's shape: fixed digit lengths
 * through CyfryDlugosci, helpers for FR, ES, NL, IE and GB, an inline test for CY and PoprawnyNIP
 * for PL; AT, RO and BG pass on the prefix alone and any other prefix fails.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyNrVAT.h"

#include <initializer_list>

#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyNIP.h"

namespace {

bool Cyfry(StringView t) {
    return ZnakiZeZbioru(t, ZbiorCyfr);
}

// True only when the length is one of those listed and every character is a digit; e.g. {9, 10}
// accepts "123456789" and rejects 8 digits.
bool CyfryDlugosci(StringView t, std::initializer_list<size_t> dlugosci) {
    for (size_t d : dlugosci)
        if (t.size() == d)
            return Cyfry(t);
    return false;
}

// Letters of French numbers: capitals without I and O.
bool LiteraFR(Char c) {
    return JestWielkaLitera(c) && c != u'I' && c != u'O';
}

// Eleven characters in one of four shapes: all digits, a letter and 10 digits, a digit, a letter
// and 9 digits, or two letters and 9 digits.
bool NumerFR(StringView r) {
    if (r.size() != 11)
        return false;
    if (Cyfry(r))
        return true;
    if (LiteraFR(r[0]) && Cyfry(r.substr(1)))
        return true;
    if (JestCyfra(r[0]) && LiteraFR(r[1]) && Cyfry(r.substr(2)))
        return true;
    return LiteraFR(r[0]) && LiteraFR(r[1]) && Cyfry(r.substr(2));
}

// Nine characters: a capital then 8 digits, 8 digits then a capital, or capitals at both ends
// around 7 digits.
bool NumerES(StringView r) {
    if (r.size() != 9)
        return false;
    if (JestWielkaLitera(r[0]) && Cyfry(r.substr(1)))
        return true;
    if (Cyfry(r.substr(0, 8)) && JestWielkaLitera(r[8]))
        return true;
    return JestWielkaLitera(r[0]) && Cyfry(r.substr(1, 7)) && JestWielkaLitera(r[8]);
}

// Nine digits, a "B", and two digits other than "00".
bool NumerNL(StringView r) {
    return r.size() == 12 && Cyfry(r.substr(0, 9)) && r[9] == u'B' && Cyfry(r.substr(10)) &&
           r.substr(10) != u"00";
}

// Digits count as themselves, letters A=1 .. V=22, W=0.
int WartoscIE(Char c) {
    if (JestCyfra(c))
        return c - u'0';
    return c == u'W' ? 0 : c - u'A' + 1;
}

bool NumerIE(StringView r) {
    if (r.size() != 8 && r.size() != 9)
        return false;
    if (!Cyfry(r.substr(0, 7)) || r[7] < u'A' || r[7] > u'W')
        return false;
    int suma = 0;
    // Positions 1 to 7 weigh 8 down to 2: "1234567" sums to 112, and 112 % 23 = 20 is the letter
    // T, so "1234567T" passes.
    for (int i = 1; i <= 7; ++i)
        suma += (9 - i) * WartoscIE(r[static_cast<size_t>(i - 1)]);
    if (r.size() == 9) {
        if (!((r[8] >= u'A' && r[8] <= u'I') || r[8] == u'W'))
            return false;
        suma += 9 * WartoscIE(r[8]);
    }
    return WartoscIE(r[7]) == suma % 23;
}

bool NumerGB(StringView r) {
    if (CyfryDlugosci(r, {9, 12}))
        return true;
    return r.size() == 5 && (r.substr(0, 2) == u"GD" || r.substr(0, 2) == u"HA") &&
           Cyfry(r.substr(2));
}

} // namespace

bool PoprawnyNrVAT(StringView p_Tekst) {
    if (p_Tekst == u"NATURAL PERSON")
        return true;
    const StringView kraj = p_Tekst.substr(0, 2);
    // r is empty for a text of two characters or fewer, so a bare prefix passes only as AT, RO or
    // BG.
    const StringView r = p_Tekst.size() > 2 ? p_Tekst.substr(2) : StringView();
    if (kraj == u"PL")
        return PoprawnyNIP(r);
    if (kraj == u"BE" || kraj == u"SK")
        return CyfryDlugosci(r, {9, 10});
    if (kraj == u"DK" || kraj == u"FI" || kraj == u"LU" || kraj == u"MT" || kraj == u"SI" ||
        kraj == u"HU")
        return CyfryDlugosci(r, {8});
    if (kraj == u"EL" || kraj == u"DE" || kraj == u"PT" || kraj == u"EE")
        return CyfryDlugosci(r, {9});
    if (kraj == u"SE")
        return CyfryDlugosci(r, {12});
    if (kraj == u"IT" || kraj == u"LV" || kraj == u"HR")
        return CyfryDlugosci(r, {11});
    if (kraj == u"CZ")
        return CyfryDlugosci(r, {8, 9, 10});
    if (kraj == u"LT")
        return CyfryDlugosci(r, {9, 12});
    if (kraj == u"FR")
        return NumerFR(r);
    if (kraj == u"ES")
        return NumerES(r);
    if (kraj == u"NL")
        return NumerNL(r);
    if (kraj == u"IE")
        return NumerIE(r);
    if (kraj == u"GB")
        return NumerGB(r);
    if (kraj == u"CY")
        return r.size() == 9 && Cyfry(r.substr(0, 8)) && JestWielkaLitera(r[8]);
    return kraj == u"AT" || kraj == u"RO" || kraj == u"BG";
}
