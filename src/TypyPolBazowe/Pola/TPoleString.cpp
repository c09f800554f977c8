/*
 * Implements the text field's registration, comparisons and byte form. Comparison with another
 * text field and with a textual tagged value both use the text comparison, following the
 * comparer's letter-case rule and locale. The byte form writes the text through the writer and
 * reads it back as a view.
 */
#include "TypyPolBazowe/Pola/TPoleString.h"

#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"

const TMetaPola& TPoleString::Klasa() {
    static const TMetaPola k(u"TPoleString", &TPole::Klasa(), FabrykaKlasy<TPoleString>,
                             MiejscePola<TPoleString>());
    return k;
}

int TPoleString::PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    TRozmiarLiter rl;
    int locale;
    RegulyPorownania(p_Porownywacz, rl, locale);
    // The cast is unchecked, so p_Pole must be a text field.
    int w = PorownajTeksty(Wartosc, static_cast<const TPoleString&>(p_Pole).Wartosc, rl, locale);
    // Whatever magnitude the comparison returns is narrowed to -1, 0 or 1.
    return w < 0 ? -1 : (w > 0 ? 1 : 0);
}

int TPoleString::PorownajZCecha(const TWartoscOznaczona& p_Cecha, TRozmiarLiter p_RozmLiter,
                                int p_LocaleID) const {
    // Texts compare in place, without passing through tagged values.
    if (p_Cecha.Rodzaj == vtUnicodeString || p_Cecha.Rodzaj == vtWideString ||
        p_Cecha.Rodzaj == vtPWideChar)
        return PorownajTeksty(Wartosc, p_Cecha.Tekst, p_RozmLiter, p_LocaleID);
    // Tagged values that are not text, such as numbers, go to the base comparison.
    return TPole::PorownajZCecha(p_Cecha, p_RozmLiter, p_LocaleID);
}

void TPoleString::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const {
    ZapiszTekst(p_Strumien, Wartosc, p_Zapisywacz);
}

void TPoleString::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    Wartosc = WczytajTekstWidok(p_Strumien, p_Odczytywacz);
}
