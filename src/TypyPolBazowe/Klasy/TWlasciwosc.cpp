/*
 * Stores a described field's class as the kernel's class number, and reads the instance's declared
 * property of the same name to decide whether the field is written.
 */
#include "TypyPolBazowe/Klasy/TWlasciwosc.h"

#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

JX_OPIS_KLASY(TWlasciwosc, TMetaTObiektu, u"TWlasciwosc", &TObiekt::Klasa(),
              FabrykaKlasy<TWlasciwosc>,
              {{Nazwa, u"Nazwa", TPoleString::Klasa},
               {ReferencjaTypu, u"ReferencjaTypu", TPoleInteger::Klasa}});

TKlasaPola TWlasciwosc::GetTyp() const {
    return JadroKlas().KlasaONumerze(GetCalkowitePola(ReferencjaTypu));
}

void TWlasciwosc::SetTyp(TKlasaPola p_Typ) {
    SetCalkowitePola(ReferencjaTypu, JadroKlas().NumerKlasy(p_Typ));
}

bool TWlasciwosc::Zapisywane(const TObiekt* p_Instancja) const {
    const TDeklWlasciwosci* w = p_Instancja->KlasaObiektu()->Wlasciwosc(GetNazwa());
    if (!w)
        return false;
    TWariant v = WartoscWlasciwosci(*p_Instancja, *w);
    // Only an integer or Boolean value counts, true when non-zero; any other value, or no declared
    // property of that name, gives false.
    return v.JestCalkowity() || v.Typ() == varBoolean ? v.DoInt64() != 0 : false;
}
