/*
 * Implements the shared string-list field. It clears the list when told it has no value, joins the
 * lines into a description, and copies lines from another list field. In the byte form it writes a
 * count and hands each line to the subclass's own line writer and reader.
 */
#include "TypyPolBazowe/Pola/TPoleListyTekstow.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"

void TPoleListyTekstow::UstawMaWartosc(NrPola, bool ma) {
    // Setting "has a value" to true changes nothing, since having a value simply means the list is
    // not empty.
    if (!ma)
        FLista.Clear();
}

String TPoleListyTekstow::OpisTekstowy() const {
    String opis;
    for (int i = 0; i < FLista.Count(); ++i) {
        if (i > 0)
            opis += u", ";
        opis += FLista[i];
    }
    return opis;
}

void TPoleListyTekstow::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    // A source that is not a string-list field falls back to the base copy.
    if (auto* inna = dynamic_cast<const TPoleListyTekstow*>(&p_Pole)) {
        FLista.Clear();
        FLista.AddStrings(inna->FLista);
    } else {
        TObiektBazowy::PrzepiszDane(p_Pole, p_Kopier);
    }
}

void TPoleListyTekstow::ZapiszWStrumieniu(TStream& p_Strumien,
                                          TZapisywaczDanych* p_Zapisywacz) const {
    ZapiszLicznik(p_Strumien, FLista.Count());
    for (int i = 0; i < FLista.Count(); ++i)
        ZapiszLinie(p_Strumien, FLista[i], p_Zapisywacz);
}

void TPoleListyTekstow::WczytajZeStrumienia(TStream& p_Strumien,
                                            TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    int32_t ile = WczytajLicznik(p_Strumien);
    // Lines are gathered in a separate list and replace FLista only after all of them are read, so
    // a failed line read leaves the old list untouched; a count of 0 or less gives an empty list.
    TStringList linie;
    for (int32_t i = 0; i < ile; ++i)
        linie.Add(WczytajLinie(p_Strumien, p_Odczytywacz));
    FLista.Clear();
    FLista.AddStrings(linie);
}
