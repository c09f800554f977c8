/*
 * Implements the plain string list. Its class is registered without a field place, and control
 * characters are removed line by line in place. In the byte form each line is written and read as
 * an ordinary text field.
 */
#include "TypyPolBazowe/Pola/TPoleStrList.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"

const TMetaObiektu& TPoleStrList::Klasa() {
    static const TMetaObiektu k(u"TPoleStrList", &TObiektBazowy::Klasa(),
                                FabrykaKlasy<TPoleStrList>);
    return k;
}

void TPoleStrList::UsunZnakiSterujZPol() {
    for (int i = 0; i < FLista.Count(); ++i)
        FLista.PutString(i, UsunZnakiSterujace(FLista[i]));
}

void TPoleStrList::ZapiszLinie(TStream& p_Strumien, const String& linia,
                               TZapisywaczDanych* p_Zapisywacz) const {
    // The writer is passed on, whereas the wide list writes raw UTF-8 without it.
    ZapiszTekst(p_Strumien, linia, p_Zapisywacz);
}

String TPoleStrList::WczytajLinie(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) const {
    return WczytajTekst(p_Strumien, p_Odczytywacz);
}
