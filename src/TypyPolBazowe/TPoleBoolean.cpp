/*
 * Registers the Boolean field class and turns values into true or false. Variants that are already
 * Boolean are taken directly; anything else is read as text.
 */
#include "TPoleBoolean.h"

#include "Format.h"
#include "Wyjatki.h"

const TMetaPola& TPoleBoolean::Klasa() {
    static const TMetaPola k(u"TPoleBoolean", &TPole::Klasa(), FabrykaKlasy<TPoleBoolean>);
    return k;
}

void TPoleBoolean::SetJakoVariant(const TWariant& wartosc) {
    if (wartosc.Typ() == varBoolean)
        Wartosc = wartosc.DoBoolean();
    else
        Wartosc = TekstNaLogiczne(wartosc.DoTekstu());
}

// The fixed words are tried first; "T", "N", "1" and "0" must match exactly.
bool TPoleBoolean::TekstNaLogiczne(const String& tekst) {
    if (tekst == u"T")
        return true;
    if (tekst == u"N")
        return false;
    if (tekst == u"1")
        return true;
    if (tekst == u"0")
        return false;
    if (SameText(tekst, u"true") || SameText(tekst, u"yes") || SameText(tekst, u"tak"))
        return true;
    if (SameText(tekst, u"false") || SameText(tekst, u"no") || SameText(tekst, u"nie"))
        return false;
    // The platform's integer conversion: optional blanks and sign, decimal digits.
    String s = Trim(tekst);
    // One leading sign is skipped. "-" alone or "" leaves no digits, so it throws.
    size_t i = (!s.empty() && (s[0] == u'-' || s[0] == u'+')) ? 1 : 0;
    bool cyfry = i < s.size();
    bool niezero = false;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < u'0' || s[k] > u'9') {
            cyfry = false;
            break;
        }
        if (s[k] != u'0')
            niezero = true;
    }
    // Only nonzero counts: "+00" is false and "-0007" is true; eleven or more digits throw.
    if (!cyfry || s.size() - i > 10)
        throw EConvertError(Format(u"'%s' is not a valid integer value", {tekst}));
    return niezero;
}
