/*
 * Implements the wide text field. Strings in both directions are run through the same UTF-8 round
 * trip. Comparisons follow the comparer's letter-case rule and locale, and the byte form is raw
 * UTF-8 written without the writer.
 */
#include "TypyPolBazowe/Pola/TPoleWideString.h"

#include "JXFunkcje/KonwersjaTekstu.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"

const TMetaPola& TPoleWideString::Klasa() {
    static const TMetaPola k(u"TPoleWideString", &TPole::Klasa(), FabrykaKlasy<TPoleWideString>,
                             MiejscePola<TPoleWideString>());
    return k;
}

// Through UTF-8, as the platform passes wide text: an unpaired surrogate becomes U+FFFD.
String TPoleWideString::GetJakoString() const {
    return UTF8NaTekst(TekstNaUTF8(Wartosc));
}

void TPoleWideString::SetJakoString(const String& wartosc) {
    Wartosc = UTF8NaTekst(TekstNaUTF8(wartosc));
}

int TPoleWideString::PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    TRozmiarLiter rl;
    int locale;
    RegulyPorownania(p_Porownywacz, rl, locale);
    int w =
        PorownajTeksty(Wartosc, static_cast<const TPoleWideString&>(p_Pole).Wartosc, rl, locale);
    return w < 0 ? -1 : (w > 0 ? 1 : 0);
}

void TPoleWideString::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const {
    // The writer is not passed, so the bytes are UTF-8 whatever writer is used.
    ZapiszTekstUTF8(p_Strumien, Wartosc);
}

void TPoleWideString::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    Wartosc = WczytajTekstUTF8(p_Strumien);
}
