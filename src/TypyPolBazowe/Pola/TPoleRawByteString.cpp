/*
 * Implements the 8-bit text field. Wide text from outside goes through the code page conversion,
 * while 8-bit variants and the stream hand the bytes over unchanged. Comparison works byte-wise.
 */
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"

#include "JXFunkcje/KonwersjaTekstu.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"

const TMetaPola& TPoleRawByteString::Klasa() {
    static const TMetaPola k(u"TPoleRawByteString", &TPole::Klasa(),
                             FabrykaKlasy<TPoleRawByteString>,
                             MiejscePola<TPoleRawByteString>());
    return k;
}

void TPoleRawByteString::SetJakoVariant(const TWariant& wartosc) {
    // 8-bit text is taken as it stands, so that no byte is lost on the way.
    if (wartosc.Typ() == varString)
        Wartosc = wartosc.Tekst8();
    else
        SetJakoString(wartosc.DoTekstu());
}

String TPoleRawByteString::GetJakoString() const {
    return PolskiAnsiNaTekst(Wartosc);
}

void TPoleRawByteString::SetJakoString(const String& wartosc) {
    Wartosc = PolskiAnsi(wartosc);
}

int TPoleRawByteString::PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    TRozmiarLiter rl;
    int locale;
    // Only the letter-case rule is used here; the locale that is filled in is not passed to the
    // 8-bit comparison.
    RegulyPorownania(p_Porownywacz, rl, locale);
    // The cast is unchecked, so the caller must pass a field of this same class.
    int w = PorownajTeksty8(Wartosc, static_cast<const TPoleRawByteString&>(p_Pole).Wartosc, rl);
    // Whatever magnitude the comparison returns is narrowed to -1, 0 or 1.
    return w < 0 ? -1 : (w > 0 ? 1 : 0);
}

void TPoleRawByteString::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const {
    // The writer is not used; the bytes go out as they stand.
    ZapiszBajty(p_Strumien, Wartosc);
}

void TPoleRawByteString::WczytajZeStrumienia(TStream& p_Strumien,
                                             TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    Wartosc = WczytajBajty(p_Strumien);
}
