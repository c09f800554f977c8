/*
 * Reads and writes an object's declared properties by the accessor the declaration names. A
 * framework accessor goes to the typed getter or setter of the field numbered by the property's
 * index, while an own accessor goes to the declared function. Writes of ordinal values pass
 * through a temporary field object, so the value gets that field class's conversion and range
 * check before it is stored.
 */
#include "TypyPolBazowe/Klasy/Wlasciwosci.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleCardinal.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"
#include "TypyPolBazowe/Pola/TPoleWord.h"

namespace {

bool JestDataCzasem(const TDeklWlasciwosci& w) {
    if (w.Rodzaj != wkZmiennoprzecinkowa || !w.NazwaTypu)
        return false;
    StringView typ = w.NazwaTypu;
    return typ == u"TDateTime" || typ == u"TDate" || typ == u"TTime";
}

} // namespace

TWariant WartoscWlasciwosci(const TObiekt& o, const TDeklWlasciwosci& w) {
    NrPola nr = static_cast<NrPola>(w.Indeks);
    switch (w.Getter) {
    case apWlasny:
        // An own getter without a function gives an empty value, as does any getter kind not
        // listed here.
        return w.Pobierz ? w.Pobierz(o) : TWariant();
    case apTekstPola:
        return TWariant(o.GetTekstPola(nr));
    case apTekstWidePola:
        return TWariant(o.GetTekstWidePola(nr));
    case apTekst8Pola:
        return TWariant::Tekst8(o.GetTekst8Pola(nr));
    case apLogicznePola:
        return TWariant(o.GetLogicznePola(nr));
    case apBajtPola:
        return TWariant(o.GetBajtPola(nr));
    case apKrotkiePola:
        return TWariant(o.GetKrotkiePola(nr));
    case apSlowoPola:
        return TWariant(o.GetSlowoPola(nr));
    case apCalkowitePola:
        return TWariant(o.GetCalkowitePola(nr));
    case apBezZnakuPola:
        return TWariant(o.GetBezZnakuPola(nr));
    case apInt64Pola:
        return TWariant(o.GetInt64Pola(nr));
    case apLiczbowePola: {
        double v = o.GetLiczbowePola(nr);
        // Date kinds come back as a date value, so a TDate property reads as a date rather than a
        // plain number.
        return JestDataCzasem(w) ? TWariant::Data(v) : TWariant(v);
    }
    default:
        return TWariant();
    }
}

void UstawWartoscWlasciwosci(TObiekt& o, const TDeklWlasciwosci& w, const TWariant& wartosc) {
    NrPola nr = static_cast<NrPola>(w.Indeks);
    switch (w.Setter) {
    case apWlasny:
        if (w.Ustaw) {
            w.Ustaw(o, wartosc);
            return;
        }
        // An own setter without a function falls through to the error below, as does any setter
        // kind not handled here.
        break;
    case apTekstPola:
        o.SetTekstPola(nr, wartosc.DoTekstu());
        return;
    case apTekstWidePola:
        o.SetTekstWidePola(nr, wartosc.DoTekstu());
        return;
    case apTekst8Pola:
        // An 8-bit string value is taken as it is; anything else is turned to text and converted
        // by PolskiAnsi.
        o.SetTekst8Pola(nr, wartosc.Typ() == varString ? wartosc.Tekst8()
                                                       : PolskiAnsi(wartosc.DoTekstu()));
        return;
    case apLogicznePola: {
        TPoleBoolean t; // the Boolean text rule for texts
        t.SetJakoVariant(wartosc);
        o.SetLogicznePola(nr, t.Wartosc ? 1 : 0);
        return;
    }
    // Through a field's own conversion, which checks the range.
    case apKrotkiePola: {
        // The 16-bit setter serves Word properties too, with the Word's range.
        if (w.Rodzaj == wkWord) {
            TPoleWord t;
            t.SetJakoVariant(wartosc);
            // The cast keeps the 16 bits, so 65535 passes the Word check and is stored as -1.
            o.SetKrotkiePola(nr, static_cast<int16_t>(t.Wartosc));
            return;
        }
        TPoleSmallint t;
        t.SetJakoVariant(wartosc);
        o.SetKrotkiePola(nr, t.Wartosc);
        return;
    }
    case apCalkowitePola: {
        TPoleInteger t;
        t.SetJakoVariant(wartosc);
        o.SetCalkowitePola(nr, t.Wartosc);
        return;
    }
    case apBezZnakuPola: {
        TPoleCardinal t;
        t.SetJakoVariant(wartosc);
        o.SetBezZnakuPola(nr, t.Wartosc);
        return;
    }
    default:
        break;
    }
    // Raised as "<class>: Brak implementacji Set<property>".
    throw JXException(
        Format(u"%s: Brak implementacji %s", {o.NazwaKlasy(), String(u"Set") + w.Nazwa}));
}

TObiektBazowy* ObiektWlasciwosci(TObiekt& o, const TDeklWlasciwosci& w) {
    NrPola nr = static_cast<NrPola>(w.Indeks);
    switch (w.Getter) {
    case apWlasny:
        return w.PobierzObiekt ? w.PobierzObiekt(o) : nullptr;
    case apObiektPola:
        return o.GetObiektPola(nr);
    case apRefPola:
        return o.GetRefPola(nr);
    case apPoleObiektowe:
        // Goes through the field object at that number and asks it for its object.
        return o.GetPola(nr)->JakoObiekt();
    default:
        return nullptr;
    }
}
