// Field tests of objects: whether keyed fields hold given values, their ordering against given
// values, the field-wise ordering of two objects, and the comparison of whole objects.
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"
#include "TypyPolBazowe/Listy/PorownanieWartosci.h"
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"
#include "TypyPolBazowe/Obiekty/KrokSciezki.h"
#include "TypyPolBazowe/Obiekty/PodzialSciezki.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

namespace {

// A field that holds a value is tested through its variant; a missing field or one with no value
// matches only a feature that CechaPusta counts as empty.
bool PoleMaCeche(const TObiekt& o, NrPola nr, const TWartoscOznaczona& c, TRozmiarLiter rl) {
    const TPole* p = o.IstniejacePole(nr);
    if (p && o.MaWartoscPola(nr))
        return WartoscRownaCesze(p->GetJakoVariant(), c, rl);
    return CechaPusta(c);
}

// The path is split into a head and a rest: an unknown head never matches, an empty rest tests the
// field itself, and otherwise the field must be a pass-through kind or a JXException is thrown.
bool SciezkaMaCeche(const TObiekt& o, StringView sciezka, const TWartoscOznaczona& c, TRozmiarLiter rl) {
    StringView glowa, reszta;
    PodzielSciezke(sciezka, glowa, reszta);
    NrPola nr = o.KlasaObiektu()->NrPolaONazwie(glowa);
    if (nr < 0)
        return false;
    if (reszta.empty())
        return PoleMaCeche(o, nr, c, rl);
    const TPole* p = o.IstniejacePole(nr);
    // When the field object does not exist yet, the type the class declares for it decides.
    if (!PolePrzechodnie(p ? p->DajKlase() : o.KlasaObiektu()->TypPolaNr(nr)))
        throw JXException(Format(u"%s: Błędny typ pola %s", {u"PMC", sciezka}));
    const TObiekt* dalej = ObiektZaPolem(const_cast<TPole*>(p), reszta);
    // Nothing behind the field is treated like an empty value; the next object is locked before
    // the recursion reads it.
    if (!dalej)
        return CechaPusta(c);
    TBlokadaObiektu blokada(dalej);
    return SciezkaMaCeche(*dalej, reszta, c, rl);
}

// The same walk as SciezkaMaCeche, but it orders instead of testing: anything missing (unknown
// name, no value, no object behind the field) is compared as Null with the feature.
int SciezkaPorownanaZCecha(const TObiekt& o, StringView sciezka, const TWartoscOznaczona& c,
                           TRozmiarLiter rl, int locale) {
    StringView glowa, reszta;
    PodzielSciezke(sciezka, glowa, reszta);
    NrPola nr = o.KlasaObiektu()->NrPolaONazwie(glowa);
    if (nr < 0)
        return PorownajWariantZCecha(TWariant::Null(), c, rl, locale);
    const TPole* p = o.IstniejacePole(nr);
    if (reszta.empty()) {
        if (p && o.MaWartoscPola(nr))
            return p->PorownajZCecha(c, rl, locale);
        return PorownajWariantZCecha(TWariant::Null(), c, rl, locale);
    }
    if (!PolePrzechodnie(p ? p->DajKlase() : o.KlasaObiektu()->TypPolaNr(nr)))
        throw JXException(Format(u"%s: Błędny typ pola %s", {u"PPONZC", sciezka}));
    const TObiekt* dalej = ObiektZaPolem(const_cast<TPole*>(p), reszta);
    if (!dalej)
        return PorownajWariantZCecha(TWariant::Null(), c, rl, locale);
    TBlokadaObiektu blokada(dalej);
    return SciezkaPorownanaZCecha(*dalej, reszta, c, rl, locale);
}

// Reduces a comparison result to its sign, e.g. 17 gives 1 and -3 gives -1.
int Znak(int w) { return w < 0 ? -1 : (w > 0 ? 1 : 0); }

// A value missing for a key: a nil pointer, which is no feature.
const TWartoscOznaczona BrakWartosci;

// The value for key i, by reference (a search asks this at every probe).
inline const TWartoscOznaczona& WartoscKlucza(const TListaWartosci& wartosci, size_t i) {
    // Keys beyond the list of values compare against BrakWartosci: with keys {3, "a.b"} and values
    // {x}, path "a.b" is tested against the missing value.
    return i < wartosci.size() ? wartosci[i] : BrakWartosci;
}

} // namespace

// Every key must hold; integer keys are field numbers, text keys are paths. It stops at the first
// mismatch, and an empty key list gives true.
bool TObiekt::MaCechy(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                      TRozmiarLiter rozmLiter) const {
    TBlokadaObiektu blokada(this);
    for (size_t i = 0; i < jakiePola.size(); ++i) {
        const TWartoscOznaczona& klucz = jakiePola[i];
        const TWartoscOznaczona& wartosc = WartoscKlucza(jakieWartosci, i);
        bool rowne;
        if (klucz.Rodzaj == vtInteger)
            rowne = PoleMaCeche(*this, static_cast<NrPola>(klucz.Calkowita), wartosc, rozmLiter);
        else if (klucz.JestKluczemTekstowym())
            rowne = SciezkaMaCeche(*this, klucz.JakoTekst(), wartosc, rozmLiter);
        else
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"OMC"}));
        if (!rowne)
            return false;
    }
    return true;
}

// Lexicographic over the keys: the first non-zero result decides and is returned as its sign; an
// empty key list gives 0.
int TObiekt::PorownajCechy(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                           TRozmiarLiter rozmLiter, int localeID) const {
    TBlokadaObiektu blokada(this);
    for (size_t i = 0; i < jakiePola.size(); ++i) {
        const TWartoscOznaczona& klucz = jakiePola[i];
        const TWartoscOznaczona& wartosc = WartoscKlucza(jakieWartosci, i);
        int w;
        if (klucz.Rodzaj == vtInteger) {
            NrPola nr = static_cast<NrPola>(klucz.Calkowita);
            const TPole* p = IstniejacePole(nr);
            w = (p && MaWartoscPola(nr)) ? p->PorownajZCecha(wartosc, rozmLiter, localeID)
                                         : PorownajWariantZCecha(TWariant::Null(), wartosc, rozmLiter, localeID);
        } else if (klucz.JestKluczemTekstowym()) {
            w = SciezkaPorownanaZCecha(*this, klucz.JakoTekst(), wartosc, rozmLiter, localeID);
        } else {
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"POC"}));
        }
        if (w != 0)
            return Znak(w);
    }
    return 0;
}

int TObiekt::PorownajWgPol(const TObiekt* obiekt, const TListaWartosci& jakiePola, TRozmiarLiter rozmLiter,
                           int localeID, TPorownywaczDanych* porownywacz) const {
    // The same object is equal to itself; the other must exist and be of a class related to this
    // one by inheritance, or an assertion fails.
    if (obiekt == this)
        return 0;
    JX_ASSERT(obiekt, Format(u"Błąd porównania w %s.%s:\rbrak danych do porównania",
                             {NazwaKlasy(), u"WykonajPorownWgPol"}));
    JX_ASSERT(JestKlasy(obiekt->DajKlase()) || obiekt->JestKlasy(DajKlase()),
              Format(u"Błąd porównania w %s.%s:\rporównywane dane są typu %s",
                     {NazwaKlasy(), u"WykonajPorownWgPol", obiekt->NazwaKlasy()}));
    std::unique_ptr<TPorownywaczDanych> wlasny;
    std::unique_ptr<TBlokadaObiektu> blokada;
    // When no comparer is given, one is made with the given letter case and locale, and this
    // object is locked for the loop.
    if (!porownywacz) {
        wlasny = std::make_unique<TPorownywaczDanych>(obiekt, rpWszystkiePola, rozmLiter, localeID, tprRefJakoWskazn);
        porownywacz = wlasny.get();
        blokada = std::make_unique<TBlokadaObiektu>(this);
    }
    for (const TWartoscOznaczona& klucz : jakiePola) {
        TWariant a, b;
        if (klucz.Rodzaj == vtInteger) {
            a = GetVariantowo(static_cast<NrPola>(klucz.Calkowita));
            b = obiekt->GetVariantowo(static_cast<NrPola>(klucz.Calkowita));
        } else if (klucz.JestKluczemTekstowym()) {
            a = const_cast<TObiekt*>(this)->DajTrescWgSciezki(klucz.JakoTekst(), false, false);
            b = const_cast<TObiekt*>(obiekt)->DajTrescWgSciezki(klucz.JakoTekst(), false, false);
        } else {
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"PWP"}));
        }
        // Values are compared with the letter case and locale of the comparer in use, whether
        // given or made here.
        int w = PorownajWarianty(a, b, porownywacz->RozmLiter, porownywacz->LocaleID);
        if (w != 0)
            return Znak(w);
    }
    return 0;
}

// Whole objects: field by field; a field with a value against one without counts only when
// it is an object or holds more than the zero value of its kind.
int TObiekt::PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    // The field passed in must be a TObiekt, as the static_cast assumes.
    const TObiekt& inny = static_cast<const TObiekt&>(p_Pole);
    if (&inny == this)
        return 0;
    std::unique_ptr<TPorownywaczDanych> wlasny;
    if (!p_Porownywacz) {
        // The default comparer ignores letter case and uses locale 0.
        wlasny = std::make_unique<TPorownywaczDanych>(&inny, rpWszystkiePola, rlRozmLiterNiewazny, 0, tprRefJakoWskazn);
        p_Porownywacz = wlasny.get();
    }
    TKorzenPorownania korzen(p_Porownywacz, this, &inny);
    // Runs up to the higher last used field of the two, so a field that only one side has still
    // counts.
    int ost = std::max(OstUzywanePole(), inny.OstUzywanePole());
    for (int i = 0; i <= ost; ++i) {
        NrPola nr = static_cast<NrPola>(i);
        // Fields that are not saved are skipped when the comparer says to leave out transient
        // fields.
        if (p_Porownywacz->PominChwilowe && !PoleZapisywane(nr))
            continue;
        const TPole* a = IstniejacePole(nr);
        const TPole* b = inny.IstniejacePole(nr);
        bool ma = a && MaWartoscPola(nr), mb = b && inny.MaWartoscPola(nr);
        int w = 0;
        if (ma && mb)
            w = a->Porownaj(b, p_Porownywacz);
        else if (ma)
            w = (a->JakoObiekt() || !a->MaDefWartosc()) ? 1 : 0;
        else if (mb)
            w = (b->JakoObiekt() || !b->MaDefWartosc()) ? -1 : 0;
        if (w != 0)
            return Znak(w);
    }
    return 0;
}
