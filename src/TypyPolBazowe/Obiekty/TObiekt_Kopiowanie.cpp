// Copies of objects: whole, between a class and its ancestor, field by field, by classes, and
// moving field objects from one object into another.
#include <algorithm>
#include <memory>
#include <vector>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/TKopierDanych.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

namespace {

// The last field of the nearest common ancestor of two data classes.
int OstPoleWspolPrzodka(TKlasaTObiekt a, TKlasaTObiekt b) {
    // For the same class this is its own last field. Otherwise both chains of bases are listed
    // from the root down and walked while they agree; the last shared entry is the common
    // ancestor. For example, [A,B,C] and [A,B,D] give B. An ancestor that is not a TMetaTObiektu
    // gives -1, which means no fields.
    if (a == b)
        return a->RozmPolaNr(-1);
    std::vector<const TMetaPola*> la, lb;
    for (const TMetaPola* k = a; k; k = k->Baza())
        la.insert(la.begin(), k);
    for (const TMetaPola* k = b; k; k = k->Baza())
        lb.insert(lb.begin(), k);
    const TMetaPola* wspolny = nullptr;
    for (size_t i = 0; i < la.size() && i < lb.size() && la[i] == lb[i]; ++i)
        wspolny = la[i];
    const TMetaTObiektu* t = dynamic_cast<const TMetaTObiektu*>(wspolny);
    return t ? t->RozmPolaNr(-1) : -1;
}


} // namespace

// Defers to the rule of TPole.
bool TObiekt::MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const {
    return TPole::MoznaKopiowacZ(p_Pole, p_Kopier);
}

void TObiekt::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    const TObiekt& zrodlo = static_cast<const TObiekt&>(p_Pole);
    std::unique_ptr<TKopierDanych> wlasny;
    std::unique_ptr<TBlokadaObiektu> blokadaTu, blokadaTam;
    // Without a copier this is the outermost copy: it makes a copier, records the source-target
    // pair, locks both objects and repoints references at the end. A given copier means a larger
    // copy is under way, so nothing is locked here.
    if (!p_Kopier) {
        // A whole copy: pointers into the copied structure are repointed at the copies.
        wlasny = std::make_unique<TKopierDanych>();
        p_Kopier = wlasny.get();
        p_Kopier->KopiowanoDane(&zrodlo, this);
        blokadaTu = std::make_unique<TBlokadaObiektu>(this);
        blokadaTam = std::make_unique<TBlokadaObiektu>(&zrodlo);
    }
    // In ancestor mode, copying stops at the last field of the common ancestor; otherwise it runs
    // to the source's last used field.
    int ostatnie = p_Kopier->Tryb == tkdPolaPrzodka ? OstPoleWspolPrzodka(KlasaObiektu(), zrodlo.KlasaObiektu())
                                                  : zrodlo.OstUzywanePole();
    for (int i = 0; i <= ostatnie; ++i) {
        NrPola nr = static_cast<NrPola>(i);
        const TPole* pz = zrodlo.IstniejacePole(nr);
        // A field is copied only when the source holds a value and this class declares a type for
        // that number; every other field in range is emptied.
        if (pz && zrodlo.MaWartoscPola(nr) && KlasaObiektu()->TypPolaNr(nr)) {
            ZapewnijPole(nr, nullptr, true);
            IstniejacePole(nr)->KopiujDane(pz, p_Kopier);
            UstawMaWartosc(nr, true);
        } else {
            UstawMaWartosc(nr, false);
        }
    }
    // Fields past the copied range lose their values, so nothing from before survives; the max
    // with 0 covers an ostatnie of -1.
    for (int i = std::max(ostatnie + 1, 0); i <= OstUzywanePole(); ++i)
        UstawMaWartosc(static_cast<NrPola>(i), false);
    if (wlasny)
        wlasny->PrzepnijReferencje();
}

// Copying from itself does nothing. A given copier is passed on; otherwise a copier in ancestor
// mode is made and its references are repointed afterwards.
void TObiekt::KopiujDanePrzodkow(const TObiekt* zrodlo, TKopierDanych* kopier) {
    if (zrodlo == this)
        return;
    if (kopier) {
        KopiujDane(zrodlo, kopier);
        return;
    }
    TKopierDanych wlasny(tkdPolaPrzodka);
    KopiujDane(zrodlo, &wlasny);
    wlasny.PrzepnijReferencje();
}

TObiekt* TObiekt::KlonujObiekt(bool zRodzicem) const {
    // The clone is of the same class and can share the parent; if copying throws, the clone is
    // freed before the exception goes on.
    TObiekt* klon = static_cast<TObiekt*>(DajKlase()->Utworz(zRodzicem ? Rodzic() : nullptr));
    try {
        klon->KopiujDane(this, nullptr);
    } catch (...) {
        klon->Zwolnij();
        throw;
    }
    return klon;
}

void TObiekt::SprawdzZrodloKopii(const TObiekt* zrodlo) const {
    // Asserts that the source exists and that one class is of the other's kind.
    JX_ASSERT(zrodlo, Format(u"Błąd kopiowania w %s:\rbrak danych do skopiowania", {NazwaKlasy()}));
    JX_ASSERT(JestKlasy(zrodlo->DajKlase()) || zrodlo->JestKlasy(DajKlase()),
              Format(u"Błąd kopiowania w %s:\rźródło danych jest typu %s", {NazwaKlasy(), zrodlo->NazwaKlasy()}));
}

// One field by number, by the rule of the copy modes.
void TObiekt::KopiujPoleNr(const TObiekt& zrodlo, NrPola nr, TTrybKopiowaniaPol tryb) {
    // Numbers the class does not declare are skipped, and tkpGdyCelPusty leaves a target that
    // already has a value. A source with no value clears the target only in tkpZawsze.
    if (!KlasaObiektu()->TypPolaNr(nr))
        return;
    if (tryb == tkpGdyCelPusty && MaWartoscPola(nr))
        return;
    const TPole* pz = zrodlo.IstniejacePole(nr);
    if (pz && zrodlo.MaWartoscPola(nr)) {
        ZapewnijPole(nr, nullptr, true);
        IstniejacePole(nr)->KopiujDane(pz, nullptr);
        UstawMaWartosc(nr, true);
    } else if (tryb == tkpZawsze) {
        UstawMaWartosc(nr, false);
    }
}

// Integer keys copy one field; text keys are paths resolved on both sides through ObiektIPole,
// where a number of -1 means the path names a whole object.
void TObiekt::KopiujDanePol(const TObiekt* zrodlo, const TListaWartosci& ktorePola, TTrybKopiowaniaPol tryb) {
    if (zrodlo == this)
        return;
    SprawdzZrodloKopii(zrodlo);
    TBlokadaObiektu blokadaTu(this), blokadaTam(zrodlo);
    for (const TWartoscOznaczona& klucz : ktorePola) {
        if (klucz.Rodzaj == vtInteger) {
            KopiujPoleNr(*zrodlo, static_cast<NrPola>(klucz.Calkowita), tryb);
            continue;
        }
        if (!klucz.JestKluczemTekstowym())
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"KDP"}));
        String sciezka = klucz.JakoTekst();
        NrPola nrZ;
        TObiektBazowy* z = const_cast<TObiekt*>(zrodlo)->ObiektIPole(sciezka, nrZ, false);
        TObiekt* zObiekt = dynamic_cast<TObiekt*>(z);
        // The source "has" data when the path leads to an object and either names it whole or
        // names a field of it that holds a value.
        bool zrodloMa = z && (nrZ < 0 || (zObiekt && zObiekt->MaWartoscPola(nrZ)));
        if ((tryb == tkpGdyZrodloNiepuste || tryb == tkpGdyCelPusty) && !zrodloMa)
            continue;
        NrPola nrC;
        // The target path is created only when there is something to copy into it.
        TObiektBazowy* c = ObiektIPole(sciezka, nrC, zrodloMa);
        if (!c)
            continue;
        TObiekt* cObiekt = dynamic_cast<TObiekt*>(c);
        if (tryb == tkpGdyCelPusty && (nrC < 0 ? c->MaWartoscPola(-1) : (cObiekt && cObiekt->MaWartoscPola(nrC))))
            continue;
        // An empty source, in the modes that get this far, empties the target: a whole object is
        // zeroed, a field loses its value.
        if (!zrodloMa) {
            if (nrC < 0)
                c->ZerujDane();
            else if (cObiekt)
                cObiekt->UstawMaWartosc(nrC, false);
        } else if (nrC < 0) {
            c->KopiujDane(z, nullptr);
        } else if (cObiekt && zObiekt) {
            cObiekt->ZapewnijPole(nrC, nullptr, true);
            cObiekt->IstniejacePole(nrC)->KopiujDane(zObiekt->IstniejacePole(nrZ), nullptr);
            cObiekt->UstawMaWartosc(nrC, true);
        }
    }
}

void TObiekt::KopiujDaneOprocz(const TObiekt* zrodlo, const TListaWartosci& pominPola, TTrybKopiowaniaPol tryb) {
    if (zrodlo == this)
        return;
    SprawdzZrodloKopii(zrodlo);
    std::vector<NrPola> pomijane;
    // Skip keys are first turned into field numbers; a name containing '.' or '[' is a subpath and
    // is rejected, and one name can match several numbers.
    for (const TWartoscOznaczona& klucz : pominPola) {
        if (klucz.Rodzaj == vtInteger) {
            pomijane.push_back(static_cast<NrPola>(klucz.Calkowita));
        } else if (klucz.JestKluczemTekstowym()) {
            String nazwa = klucz.JakoTekst();
            if (nazwa.find_first_of(u".[") != String::npos)
                throw JXException(Format(u"%s: Błędne podpole = \"%s\"", {u"KDO", nazwa}));
            for (int i = 0; i <= std::max(OstUzywanePole(), zrodlo->OstUzywanePole()); ++i)
                if (SameText(KlasaObiektu()->NazwaPolaNr(static_cast<NrPola>(i)), nazwa))
                    pomijane.push_back(static_cast<NrPola>(i));
        } else {
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"KDO"}));
        }
    }
    TBlokadaObiektu blokadaTu(this), blokadaTam(zrodlo);
    int ostatnie = zrodlo->OstUzywanePole();
    // tkpZawsze extends the range to the target's last field, so target fields beyond the source's
    // are cleared too.
    if (tryb == tkpZawsze)
        ostatnie = std::max(ostatnie, OstUzywanePole());
    for (int i = 0; i <= ostatnie; ++i)
        if (std::find(pomijane.begin(), pomijane.end(), static_cast<NrPola>(i)) == pomijane.end())
            KopiujPoleNr(*zrodlo, static_cast<NrPola>(i), tryb);
}

void TObiekt::KopiujDaneKlas(const TObiekt* zrodlo, const std::vector<TKlasaTObiekt>& ktoreKlasy) {
    if (zrodlo == this)
        return;
    SprawdzZrodloKopii(zrodlo);
    TBlokadaObiektu blokadaTu(this), blokadaTam(zrodlo);
    // Copies each class's own fields: from one past its base's last field up to its own last. For
    // example, a base ending at 4 and a class ending at 7 give fields 5 to 7; a base that is not a
    // TMetaTObiektu starts the range at 0.
    for (TKlasaTObiekt k : ktoreKlasy) {
        const TMetaTObiektu* rodzic = dynamic_cast<const TMetaTObiektu*>(k->Baza());
        int od = rodzic ? rodzic->RozmPolaNr(-1) + 1 : 0;
        for (int i = od; i <= k->RozmPolaNr(-1); ++i)
            KopiujPoleNr(*zrodlo, static_cast<NrPola>(i), tkpZawsze);
    }
}

void TObiekt::ZerujDaneOprocz(const TListaWartosci& pola) {
    TBlokadaObiektu blokada(this);
    // Fields named by number, or by name ignoring letter case, keep their values; every other used
    // field loses its value.
    for (int i = 0; i <= OstUzywanePole(); ++i) {
        bool zostaje = false;
        for (const TWartoscOznaczona& k : pola)
            if ((k.Rodzaj == vtInteger && k.Calkowita == i) ||
                (k.JestKluczemTekstowym() && SameText(KlasaObiektu()->NazwaPolaNr(static_cast<NrPola>(i)), k.JakoTekst())))
                zostaje = true;
        if (!zostaje)
            UstawMaWartosc(static_cast<NrPola>(i), false);
    }
}

void TObiekt::ZerujDanePol(const TListaWartosci& pola) {
    TBlokadaObiektu blokada(this);
    for (const TWartoscOznaczona& k : pola) {
        // Numbers are cleared directly; paths are resolved without creating anything.
        if (k.Rodzaj == vtInteger) {
            UstawMaWartosc(static_cast<NrPola>(k.Calkowita), false);
        } else if (k.JestKluczemTekstowym()) {
            // A path that leads to nothing holds nothing to empty.
            NrPola nr;
            if (TObiektBazowy* o = ObiektIPole(k.JakoTekst(), nr, false))
                o->UstawMaWartosc(nr, false);
        } else {
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"ZDP"}));
        }
    }
}

// Moves or copies between a field of the source and a field of this object, where -1 on either
// side means the whole object.
void TObiekt::PrzepnijLubKopiuj(TObiekt* zrodlo, NrPola skad, NrPola gdzie) {
    auto blad = [&](const Char* powod) {
        return JXException(Format(u"Błędne parametry %s.%s (%s,%d,%d) - %s",
                                  {NazwaKlasy(), u"PrzepnijLubKopiuj", zrodlo ? zrodlo->NazwaKlasy() : String(u"nil"),
                                   static_cast<int>(skad), static_cast<int>(gdzie), powod}));
    };
    JX_ASSERT(zrodlo, Format(u"Błąd kopiowania w %s:\rbrak danych do skopiowania", {NazwaKlasy()}));
    if (skad < -1)
        throw blad(u"pole źródłowe nie istnieje");
    if (gdzie < -1 || (gdzie >= 0 && !KlasaObiektu()->TypPolaNr(gdzie)))
        throw blad(u"pole docelowe nie istnieje");
    // Whole into whole: field by field up to the higher last used field, capped at the common
    // ancestor's last field when the classes differ; the rest of this object's fields are cleared.
    if (skad == -1 && gdzie == -1) {
        int m = std::max(OstUzywanePole(), zrodlo->OstUzywanePole());
        if (KlasaObiektu() != zrodlo->KlasaObiektu())
            m = std::min(m, OstPoleWspolPrzodka(KlasaObiektu(), zrodlo->KlasaObiektu()));
        for (int i = 0; i <= m; ++i)
            PrzepnijLubKopiuj(zrodlo, static_cast<NrPola>(i), static_cast<NrPola>(i));
        for (int i = m + 1; i <= OstUzywanePole(); ++i)
            UstawMaWartosc(static_cast<NrPola>(i), false);
        return;
    }
    if (skad == -1) {
        // Whole source into a field: the target field must be a TObiekt, which GetPola gives, and
        // the source goes into it whole.
        TKlasaPola k = KlasaObiektu()->TypPolaNr(gdzie);
        if (!k->DziedziczyPo(&TObiekt::Klasa()))
            throw blad(u"pole docelowe nie dziedziczy po TObiekt");
        static_cast<TObiekt*>(GetPola(gdzie))->PrzepnijLubKopiuj(zrodlo, -1, -1);
        return;
    }
    TPole* pz = zrodlo->IstniejacePole(skad);
    // A source field that does not exist empties the target field.
    if (!pz) {
        if (gdzie >= 0)
            UstawMaWartosc(gdzie, false);
        return;
    }
    if (gdzie == -1) {
        // A source field into the whole of this object: the field must be an object, and it is
        // taken whole.
        TObiekt* oz = dynamic_cast<TObiekt*>(pz->JakoObiekt());
        if (!oz)
            throw blad(u"pole źródłowe nie dziedziczy po TObiekt");
        PrzepnijLubKopiuj(oz, -1, -1);
        return;
    }
    TKlasaPola k = KlasaObiektu()->TypPolaNr(gdzie);
    // When the field classes differ, the value is rewritten: object fields through an
    // ancestor-mode copier, others through a variant.
    if (k != pz->DajKlase()) {
        // Another field class: the value is rewritten.
        if (zrodlo->MaWartoscPola(skad)) {
            ZapewnijPole(gdzie, nullptr, true);
            TPole* pc = IstniejacePole(gdzie);
            if (pc->JakoObiekt() && pz->JakoObiekt()) {
                TKopierDanych przodkow(tkdPolaPrzodka);
                pc->KopiujDane(pz, &przodkow);
            } else {
                pc->SetJakoVariant(pz->GetJakoVariant());
            }
            UstawMaWartosc(gdzie, true);
        } else {
            UstawMaWartosc(gdzie, false);
        }
        return;
    }
    // Same class, and the source field is an object or holds a value: the field object itself
    // leaves the source's array, is handed over through FBlok.Oddaj, takes the target slot (the
    // array grows as needed), is reparented if it is an object, and the old target field is freed.
    // Only a non-object field gets its value flag set here, and the source's flag is cleared.
    if (pz->JakoObiekt() || zrodlo->MaWartoscPola(skad)) {
        // The field object itself moves over.
        zrodlo->FPola[static_cast<size_t>(skad)] = nullptr;
        zrodlo->FBlok.Oddaj(pz, skad, FBlok);
        if (static_cast<size_t>(gdzie) >= FPola.size())
            FPola.resize(static_cast<size_t>(gdzie) + 1);
        TPole* stare = FPola[static_cast<size_t>(gdzie)];
        FPola[static_cast<size_t>(gdzie)] = pz;
        if (TObiektBazowy* o = pz->JakoObiekt())
            o->UstawRodzica(this);
        ZwolnijWlasnePole(stare);
        if (!pz->JakoObiekt())
            UstawMaWartosc(gdzie, true);
        zrodlo->UstawMaWartosc(skad, false);
        return;
    }
    // Same class, and the source field is a plain field with no value: the target is cleared.
    UstawMaWartosc(gdzie, false);
}
