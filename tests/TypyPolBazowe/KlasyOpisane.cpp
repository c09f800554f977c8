/*
 * Describes four test classes to the class kernel through declared properties. TDaneOpisane has
 * one entry per value of its field enum, built by the Wl helpers with the enum value as the field
 * number. Four raw entries follow; their getters and setters are the helpers in the anonymous
 * namespace, which cast the object back to TDaneOpisane to reach FOpis, FZewnetrzny or the Word
 * field. TDaneOpisanePochodne builds on TDaneOpisane's description through its parent pointer, and
 * the two collection classes tie a list to TDaneOpisane elements.
 */
#include "KlasyOpisane.h"

namespace {

// The static_cast holds only because this getter is attached to TDaneOpisane's own entry, so every
// object that reaches it is a TDaneOpisane or a subclass.
TWariant DajOpis(const TObiekt& o) {
    return TWariant(static_cast<const TDaneOpisane&>(o).FOpis);
}
// Any variant is stored as its text through DoTekstu.
void UstawOpis(TObiekt& o, const TWariant& w) {
    static_cast<TDaneOpisane&>(o).FOpis = w.DoTekstu();
}
// Reads field 11 (Slowo) through the object's Word getter, so this entry shows the stored field
// value.
TWariant DajSlowo(const TObiekt& o) {
    return TWariant(o.GetSlowoPola(TDaneOpisane::Slowo));
}
// May return nullptr, the member's initial value.
TObiektBazowy* DajZewnetrzny(TObiekt& o) {
    return static_cast<TDaneOpisane&>(o).FZewnetrzny;
}
// Passed as the class getter of Pod, Wsk and Ref, so those entries expect objects of TDaneOpisane
// itself.
const TMetaPola& KlasaOpisanych() {
    return TDaneOpisane::Klasa();
}

} // namespace

JX_OPIS_KLASY(
    TDaneOpisane, TMetaTObiektu, u"TDaneOpisane", &TObiekt::Klasa(), FabrykaKlasy<TDaneOpisane>,
    u"KlasyOpisane",
    {
        WlTekst(u"UzytkWindows", UzytkWindows),
        WlTekst(u"ProgramJX", ProgramJX),
        WlTekst(u"KatalogProgramu", KatalogProgramu),
        WlTekst(u"KatalogDanych", KatalogDanych),
        WlLogiczna(u"Aktywny", Aktywny),
        WlCalkowita(u"Licznik", Licznik),
        WlLiczba(u"Dzien", Dzien, u"TDate"),
        WlLiczba(u"Kwota", Kwota),
        WlListaTekstow(u"Linie", Linie),
        WlPodobiekt(u"Pod", Pod, KlasaOpisanych),
        WlKrotka(u"Krotka", Krotka),
        WlSlowo(u"Slowo", Slowo),
        WlBajt(u"Bajt", Bajt),
        WlBezZnaku(u"BezZnaku", BezZnaku),
        WlInt64(u"Duza", Duza),
        WlTekst8(u"Tekst8", Tekst8),
        WlTekstWide(u"TekstWide", TekstWide),
        WlLiczba(u"Chwila", Chwila, u"TDateTime"),
        WlLiczba(u"Godzina", Godzina, u"TTime"),
        WlObiekt(u"Wsk", Wsk, KlasaOpisanych),
        WlRef(u"Ref", Ref, KlasaOpisanych),
        WlListaTekstowWide(u"LinieWide", LinieWide),
        // Not fields: a getter of the class's own, a text bound to the integer getter, and an
        // object of a class that is no field class (declared as the platform's root class).
        {u"Opis", INT_MIN, wkTekst, apWlasny, apWlasny, nullptr, nullptr, DajOpis, UstawOpis},
        {u"ZlyGetter", 30, wkTekst, apCalkowitePola, apCalkowitePola},
        {u"Zewnetrzny", INT_MIN, wkObiekt, apWlasny, apBrak, nullptr, nullptr, nullptr, nullptr,
         DajZewnetrzny},
        // The Word field read through a getter of its own and written by the 16-bit setter.
        {u"SlowoWlasne", Slowo, wkWord, apWlasny, apKrotkiePola, nullptr, nullptr, DajSlowo},
    });

// Uwagi takes number 22, the one after LinieWide (21), the last value of the base enum.
JX_OPIS_KLASY(TDaneOpisanePochodne, TMetaTObiektu, u"TDaneOpisanePochodne", &TDaneOpisane::Klasa(),
              FabrykaKlasy<TDaneOpisanePochodne>, u"KlasyOpisane", {WlTekst(u"Uwagi", 22)});

JX_OPIS_KLASY(TListaOpisanych, TMetaListy, u"TListaOpisanych", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaOpisanych>,
              []() -> const TMetaObiektu& { return TDaneOpisane::Klasa(); });

JX_OPIS_KLASY(TZbiorOpisanych, TMetaTObiektu, u"TZbiorOpisanych", &TObiekt::Klasa(),
              FabrykaKlasy<TZbiorOpisanych>, u"KlasyOpisane",
              {WlPodobiekt(u"Elementy", Elementy,
                           []() -> const TMetaPola& { return TListaOpisanych::Klasa(); })});
