/*
 * Builds and finds the class kernel's class descriptions. GetOpisKlasy tries the description
 * handed out last, then a halving search by name and unit. Only when both miss does Zbuduj turn
 * the class's declared properties into described fields, each through KlasaPolaWlasciwosci, which
 * decides from the property's kind and accessors which field class it is or that it is no field. A
 * new description is inserted where the search said it belongs, so the list stays sorted, and the
 * class is then registered with the kernel.
 */
#include "TypyPolBazowe/Klasy/TListaOpisowKlas.h"

#include <climits>
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleByte.h"
#include "TypyPolBazowe/Pola/TPoleCardinal.h"
#include "TypyPolBazowe/Pola/TPoleDate.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleTime.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWord.h"

namespace {

// One plain kind: a property of kind Rodzaj is a field of class Klasa() only when its getter is
// Getter; Klasa is a function, called only once a match is found.
struct TRodzajPola {
    TRodzajWlasciwosci Rodzaj;
    TAkcesorPola Getter;
    const TMetaPola& (*Klasa)();
};

// Plain kinds: the field class, and the getter the property must use to be that field.
const TRodzajPola ProsteRodzaje[] = {
    {wkByte, apBajtPola, TPoleByte::Klasa},
    {wkSmallint, apKrotkiePola, TPoleSmallint::Klasa},
    {wkWord, apSlowoPola, TPoleWord::Klasa},
    {wkInteger, apCalkowitePola, TPoleInteger::Klasa},
    {wkCardinal, apBezZnakuPola, TPoleCardinal::Klasa},
    {wkBoolean, apLogicznePola, TPoleBoolean::Klasa},
    {wkTekst8, apTekst8Pola, TPoleRawByteString::Klasa},
    {wkTekstWide, apTekstWidePola, TPoleWideString::Klasa},
    {wkInt64, apInt64Pola, TPoleInt64::Klasa},
    {wkTekst, apTekstPola, TPoleString::Klasa},
};

const TMetaPola& KlasaStrList() {
    return TPoleStrList::Klasa();
}
const TMetaPola& KlasaWideStrList() {
    return TPoleWideStrList::Klasa();
}

// The field class of a declared property; nil for a property that is not a field. A kind no
// field class stands for is an assertion failure.
TKlasaPola KlasaPolaWlasciwosci(TKlasaTObiekt klasa, const TDeklWlasciwosci& w) {
    // The first entry of the property's kind decides, and another getter means no field: a
    // wkInteger property read through apCalkowitePola gives TPoleInteger, the same kind read
    // through apWlasny gives nil.
    for (const TRodzajPola& r : ProsteRodzaje)
        if (r.Rodzaj == w.Rodzaj)
            return w.Getter == r.Getter ? &r.Klasa() : nullptr;
    switch (w.Rodzaj) {
    // A floating property is a field only when read through apLiczbowePola; its type name then
    // picks the date-and-time, date or time class, and any other name, or none, gives the double
    // field.
    case wkZmiennoprzecinkowa: {
        if (w.Getter != apLiczbowePola)
            return nullptr;
        String typ = w.NazwaTypu ? w.NazwaTypu : u"";
        if (typ == u"TDateTime")
            return &TPoleDateTime::Klasa();
        if (typ == u"TDate")
            return &TPoleDate::Klasa();
        if (typ == u"TTime")
            return &TPoleTime::Klasa();
        return &TPoleDouble::Klasa();
    }
    // String lists go by the getter alone; references and object pointers need the same accessor
    // for reading and for writing; otherwise a declared class deriving from the field base is
    // taken as it is.
    case wkObiekt:
        if (w.Getter == apListaTekstowPola)
            return &KlasaStrList();
        if (w.Getter == apListaTekstowWidePola)
            return &KlasaWideStrList();
        if (w.Getter == apRefPola && w.Setter == apRefPola)
            return &TPoleRefObiektu::Klasa();
        if (w.Getter == apObiektPola && w.Setter == apObiektPola)
            return &TPoleWskObiektu::Klasa();
        if (w.Klasa && w.Klasa().DziedziczyPo(&TPole::Klasa()))
            return &w.Klasa();
        return nullptr;
    default:
        // A kind no field class stands for is an error only where the property claims to be a
        // field: an index and one of the framework's accessors.
        if (w.Indeks == INT_MIN || w.Getter == apWlasny || w.Getter == apBrak)
            return nullptr;
        JX_ASSERT(false, Format(u"%s: nieznany typ pola %s", {klasa->NazwaKlasy(), w.Nazwa}));
        return nullptr;
    }
}

} // namespace

JX_OPIS_KLASY(TListaOpisowKlas, TMetaListy, u"TListaOpisowKlas", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaOpisowKlas>,
              []() -> const TMetaObiektu& { return TOpisKlasy::Klasa(); });

bool TListaOpisowKlas::Szukaj(StringView nazwa, StringView modul, int& gdzie) const {
    return WyszukajWgPol({TOpisKlasy::Nazwa, TOpisKlasy::Modul}, {String(nazwa), String(modul)},
                         gdzie, rlRozmLiterNiewazny, rsRosnaco, 4096);
}

TOpisKlasy* TListaOpisowKlas::GetOpisKlasy(TKlasaTObiekt p_Klasa) {
    // The cached place is trusted only when the description there is of this very class, so an
    // index shifted by a later insertion just falls through to the search.
    if (TOpisKlasy* o = Element(FOstatnioWybieranaKlasa); o && o->FKlasa == p_Klasa)
        return o;
    int gdzie;
    if (Szukaj(p_Klasa->NazwaKlasy(), p_Klasa->Modul(), gdzie)) {
        FOstatnioWybieranaKlasa = gdzie;
        return Element(gdzie);
    }
    // Built before anything is inserted: when Zbuduj raises, the list and the kernel stay
    // unchanged and the next request builds again.
    TOpisKlasy* opis = Zbuduj(p_Klasa);
    WstawWpis(opis, gdzie);
    opis->UstawRodzica(this);
    FOstatnioWybieranaKlasa = gdzie;
    JadroKlas().RejestrujKlase(p_Klasa);
    return opis;
}

TOpisKlasy* TListaOpisowKlas::Zbuduj(TKlasaTObiekt p_Klasa) {
    // The description is freed through its own Zwolnij if any step below raises; release hands it
    // over only once it is complete.
    std::unique_ptr<TOpisKlasy, void (*)(TOpisKlasy*)> opis(new TOpisKlasy(),
                                                            [](TOpisKlasy* o) { o->Zwolnij(); });
    opis->FKlasa = p_Klasa;
    std::vector<const TDeklWlasciwosci*> wlasciwosci;
    p_Klasa->DajWlasciwosci(wlasciwosci);
    const Char* obslugiwana = u"";
    try {
        TListaWlasciwosci* lista = opis->GetListaWlasciwosci();
        for (const TDeklWlasciwosci* w : wlasciwosci) {
            // Kept so that the error raised below names the property being handled; properties
            // that are no field are skipped and get no described field.
            obslugiwana = w->Nazwa;
            TKlasaPola typ = KlasaPolaWlasciwosci(p_Klasa, *w);
            if (!typ)
                continue;
            auto* wl = new TWlasciwosc();
            wl->SetTekstPola(TWlasciwosc::Nazwa, w->Nazwa);
            wl->SetTyp(typ);
            lista->DodajWlasciwosc(w->Indeks, wl);
        }
    } catch (const Exception& e) {
        // A framework error on the way is raised again with the class and property names put in
        // front of its message.
        throw JXException(Format(u"Błąd generowania opisu klasy %s dla pola %s: %s",
                                 {p_Klasa->NazwaKlasy(), obslugiwana, e.Message()}));
    }
    // Named even without declared properties, so that the search finds it again and the list
    // stays in order.
    opis->SetTekstPola(TOpisKlasy::Nazwa, p_Klasa->NazwaKlasy());
    opis->SetTekstPola(TOpisKlasy::Modul, p_Klasa->Modul());
    // The look-ups come last, once every described field is in the list.
    opis->ZbudujIndeks();
    return opis.release();
}

TOpisKlasy* TListaOpisowKlas::GetOpisWgNazwy(StringView NazwaKlasy) const {
    int gdzie;
    if (!WyszukajWgPol({TOpisKlasy::Nazwa}, {String(NazwaKlasy)}, gdzie, rlRozmLiterNiewazny,
                       rsRosnaco, 4096))
        return nullptr;
    return Element(gdzie);
}
