/*
 * Implements the wide string list: its class registration, removal of every control character from
 * each line, and a byte form in which each line is written and read as UTF-8 without using the
 * writer or reader.
 */
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"

const TMetaObiektu& TPoleWideStrList::Klasa() {
    static const TMetaObiektu k(u"TPoleWideStrList", &TObiektBazowy::Klasa(),
                                FabrykaKlasy<TPoleWideStrList>);
    return k;
}

void TPoleWideStrList::UsunZnakiSterujZPol() {
    for (int i = 0; i < FLista.Count(); ++i)
        FLista.PutString(i, UsunWszystkieZnakiSterujace(FLista[i]));
}

void TPoleWideStrList::ZapiszLinie(TStream& p_Strumien, const String& linia,
                                   TZapisywaczDanych*) const {
    ZapiszTekstUTF8(p_Strumien, linia);
}

String TPoleWideStrList::WczytajLinie(TStream& p_Strumien, TOdczytywaczDanych*) const {
    return WczytajTekstUTF8(p_Strumien);
}
