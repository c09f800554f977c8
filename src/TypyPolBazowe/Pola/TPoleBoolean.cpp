/*
 * Implements the Boolean field. Text and non-Boolean variant input go through TekstNaLogiczne,
 * masks pick one of two texts, false sorts before true, and the byte form is a single byte of 1 or
 * 0.
 */
#include "TypyPolBazowe/Pola/TPoleBoolean.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"

const TMetaPola& TPoleBoolean::Klasa() {
    static const TMetaPola k(u"TPoleBoolean", &TPole::Klasa(), FabrykaKlasy<TPoleBoolean>,
                             MiejscePola<TPoleBoolean>());
    return k;
}

void TPoleBoolean::SetJakoVariant(const TWariant& wartosc) {
    if (wartosc.Typ() == varBoolean)
        Wartosc = wartosc.DoBoolean();
    else
        Wartosc = TekstNaLogiczne(wartosc.DoTekstu());
}

bool TPoleBoolean::TekstNaLogiczne(const String& tekst) {
    // The checks run in order, and "T" and "N" are case-sensitive: "t" matches no word and no
    // integer, so it raises EConvertError, while "-3" gives true.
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
    // The platform's integer conversion: optional blanks and sign, decimal digits, 32 bits.
    int32_t liczba;
    if (!TryStrToInt(tekst, liczba))
        throw EConvertError(Format(u"'%s' is not a valid integer value", {tekst}));
    return liczba != 0;
}

String TPoleBoolean::WartWgMaski(const String& p_Maska, const TFormatSettings*) const {
    if (p_Maska.empty())
        return GetJakoString();
    size_t srednik = p_Maska.find(u';');
    // Only the first ";" splits the mask: "a;b;c" gives "a" for true and "b;c" for false.
    if (srednik == String::npos)
        return Wartosc ? p_Maska : String();
    return Wartosc ? p_Maska.substr(0, srednik) : p_Maska.substr(srednik + 1);
}

int TPoleBoolean::PorownajZ(const TPole& p_Pole, TPorownywaczDanych*) const {
    bool inna = static_cast<const TPoleBoolean&>(p_Pole).Wartosc;
    // Comparing false with true gives -1.
    return Wartosc == inna ? 0 : (Wartosc ? 1 : -1);
}

void TPoleBoolean::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const {
    ZapiszLiczbe(p_Strumien, Wartosc ? 1 : 0, 1);
}

void TPoleBoolean::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    // Any byte but 0 is true: a Boolean never holds another value.
    Wartosc = WczytajLiczbe(p_Strumien, 1) != 0;
}
