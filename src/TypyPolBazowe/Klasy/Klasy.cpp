/*
 * Implements the class descriptors declared in the header. A field question made at class level
 * passes along the base chain (BazaTObiektu) with the same self: each class answers from its own
 * table, and what none answers ends in JadroKlas(), which describes self from its declared
 * properties. The optional columns of a field come from the nearest class whose table holds that
 * field number. Each class setting comes from the first class, walking up from this one, that
 * gives it. Data and list descriptors register by name at the end of construction and leave the
 * registry in their destructor.
 */
#include "TypyPolBazowe/Klasy/Klasy.h"

#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

TMetaPola::TMetaPola(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                     const TMiejscePola& miejsce)
    : FNazwa(nazwa), FBaza(baza), FFabryka(fabryka), FMiejsce(miejsce) {}

bool TMetaPola::DziedziczyPo(const TMetaPola* przodek) const {
    // The walk includes the class itself and never visits a null entry, so a null przodek always
    // gives false.
    for (const TMetaPola* k = this; k; k = k->FBaza)
        if (k == przodek)
            return true;
    return false;
}

TPole* TMetaPola::Utworz(TObiektBazowy* rodzic) const {
    // A class without a factory is abstract; asking it for an instance fails here, and the message
    // names the class.
    JX_ASSERT(FFabryka, u"Nie można utworzyć obiektu klasy abstrakcyjnej " + FNazwa);
    return FFabryka(rodzic);
}

TMetaObiektu::~TMetaObiektu() {
    // Only a descriptor that announced itself through ZglosKlase is taken out of the registry.
    if (FZgloszona)
        ZapomnijOpisanaKlase(this);
}

void TMetaObiektu::ZglosKlase() {
    FZgloszona = true;
    ZglosOpisanaKlase(this);
}

TMetaTObiektu::TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                             std::initializer_list<TOpisPolaKlasy> pola,
                             const TUstawieniaKlasy& ustawienia)
    : TMetaObiektu(nazwa, baza, fabryka), FBazaTObiektu(dynamic_cast<const TMetaTObiektu*>(baza)),
      FPola(pola), FUstawienia(ustawienia) {
    // Registration comes last, so the descriptor is announced only once its name and tables are
    // set.
    ZglosKlase();
}

// This form leaves FPola empty, so WlasnePole never matches and each numbered question falls
// through the bases to the kernel.
TMetaTObiektu::TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                             const Char* modul, std::initializer_list<TDeklWlasciwosci> wlasciwosci,
                             const TUstawieniaKlasy& ustawienia)
    : TMetaObiektu(nazwa, baza, fabryka), FBazaTObiektu(dynamic_cast<const TMetaTObiektu*>(baza)),
      FUstawienia(ustawienia), FModul(modul), FWlasciwosci(wlasciwosci) {
    ZglosKlase();
}

const TOpisPolaKlasy* TMetaTObiektu::WlasnePole(NrPola nr) const {
    // Linear search of the class's own rows; if a number appears twice, the first row wins.
    for (const TOpisPolaKlasy& p : FPola)
        if (p.Nr == nr)
            return &p;
    return nullptr;
}

std::vector<NrPola> TMetaTObiektu::NumeryWlasnychPol() const {
    std::vector<NrPola> numery;
    for (const TOpisPolaKlasy& p : FPola)
        numery.push_back(p.Nr);
    return numery;
}

const TOpisPolaKlasy* TMetaTObiektu::OpisPola(NrPola nr) const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        if (const TOpisPolaKlasy* p = k->WlasnePole(nr))
            return p;
    return nullptr;
}

TKlasaPola TMetaTObiektu::TypPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const {
    // The order is own table, then the bases with the same self, then the kernel, which describes
    // self rather than the class answering.
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return &p->Klasa();
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->TypPolaNrKlasy(self, nr);
    return JadroKlas().TypPolaKlasy(&self, nr);
}

TKlasaPola TMetaTObiektu::PoprzTypPolaNr(NrPola nr) const {
    const TOpisPolaKlasy* p = OpisPola(nr);
    return p && p->PoprzKlasa ? &p->PoprzKlasa() : nullptr;
}

String TMetaTObiektu::NazwaPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const {
    // For -1 the answer is the class name without its first character, e.g. "TJadroKlas" gives
    // "JadroKlas".
    if (nr == -1)
        return self.NazwaKlasy().substr(1);
    // Other negative numbers give an empty name without asking the bases or the kernel.
    if (nr < 0)
        return String();
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->Nazwa;
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->NazwaPolaNrKlasy(self, nr);
    return JadroKlas().NazwaPolaKlasy(&self, nr);
}

String TMetaTObiektu::PoprzNazwaPolaNr(NrPola nr) const {
    const TOpisPolaKlasy* p = OpisPola(nr);
    return p && p->PoprzNazwa ? String(p->PoprzNazwa) : String();
}

String TMetaTObiektu::AliasXMLPolaNrKlasy(const TMetaTObiektu& self, NrPola nr,
                                          const TObiekt* obiekt) const {
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->AliasXML ? String(p->AliasXML) : String(p->Nazwa);
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->AliasXMLPolaNrKlasy(self, nr, obiekt);
    // Falls back to self's field name, which restarts the lookup from self and may end in the
    // kernel.
    return self.NazwaPolaNr(nr);
}

NrPola TMetaTObiektu::NrPolaONazwieKlasy(const TMetaTObiektu& self, StringView nazwa) const {
    for (const TOpisPolaKlasy& p : FPola)
        if (SameText(p.Nazwa, nazwa))
            return p.Nr;
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->NrPolaONazwieKlasy(self, nazwa);
    return JadroKlas().NrPolaONazwieKlasy(&self, nazwa);
}

NrPola TMetaTObiektu::NrPolaOPoprzNazwie(StringView nazwa) const {
    // Rows with no earlier name are skipped; -1 when no class in the chain has a matching one.
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        for (const TOpisPolaKlasy& p : k->FPola)
            if (p.PoprzNazwa && SameText(p.PoprzNazwa, nazwa))
                return p.Nr;
    return -1;
}

String TMetaTObiektu::MaskaZapisuPolaNr(NrPola nr) const {
    const TOpisPolaKlasy* p = OpisPola(nr);
    return p && p->MaskaZapisu ? String(p->MaskaZapisu) : String();
}

bool TMetaTObiektu::JestWymagane(NrPola nr) const {
    const TOpisPolaKlasy* p = OpisPola(nr);
    return p && p->Wymagane;
}

bool TMetaTObiektu::PominPoleWXML(NrPola nr, const TZapisywaczXML*) const {
    const TOpisPolaKlasy* p = OpisPola(nr);
    return p && p->PominWXML;
}

bool TMetaTObiektu::JestAtrybutem(NrPola nr) const {
    const TOpisPolaKlasy* p = OpisPola(nr);
    return p && p->Atrybut;
}

NrPola TMetaTObiektu::NrPolaOAliasieXML(StringView alias, const TObiekt* obiekt) const {
    // Only explicit aliases match here, not plain names, and the kernel is never asked, so a field
    // with no alias anywhere gives -1.
    for (const TOpisPolaKlasy& p : FPola)
        if (p.AliasXML && SameText(p.AliasXML, alias))
            return p.Nr;
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->NrPolaOAliasieXML(alias, obiekt) : -1;
}

int TMetaTObiektu::RozmPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const {
    const TMetaTObiektu* b = BazaTObiektu();
    // For -1 the highest field number: the base's answer, or the kernel's at the root, raised by
    // any higher own row. Example: base answers 3, own rows 2 and 5, result 5.
    if (nr == -1) {
        int najwyzszy = b ? b->RozmPolaNrKlasy(self, -1) : JadroKlas().NajwyzszyNrPolaKlasy(&self);
        for (const TOpisPolaKlasy& p : FPola)
            if (p.Nr > najwyzszy)
                najwyzszy = p.Nr;
        return najwyzszy;
    }
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->Rozmiar;
    // A field no table describes has size 0; the kernel is not asked.
    return b ? b->RozmPolaNrKlasy(self, nr) : 0;
}

String TMetaTObiektu::PrzestrzenNazwXML() const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        if (k->FUstawienia.PrzestrzenNazwXML)
            return k->FUstawienia.PrzestrzenNazwXML;
    return String();
}

String TMetaTObiektu::PrefPrzestrzNazwXML() const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        if (k->FUstawienia.PrefPrzestrzNazwXML)
            return k->FUstawienia.PrefPrzestrzNazwXML;
    return String();
}

TFormDefaultXML TMetaTObiektu::ElemFormDefaultXML() const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        if (k->FUstawienia.ElemFormDefaultXML != fdxUnknown)
            return k->FUstawienia.ElemFormDefaultXML;
    return fdxDefault;
}

TFormDefaultXML TMetaTObiektu::AttrFormDefaultXML() const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        if (k->FUstawienia.AttrFormDefaultXML != fdxUnknown)
            return k->FUstawienia.AttrFormDefaultXML;
    return fdxDefault;
}

const std::vector<NrPola>& TMetaTObiektu::DajKolejnoscPolXML(int& p_OstElem) const {
    const TMetaTObiektu* k = this;
    // Takes the first non-empty order going up, stopping at the root. With empty orders everywhere
    // the root's empty vector is returned and p_OstElem is -1.
    while (k->FUstawienia.KolejnoscPolXML.empty() && k->BazaTObiektu())
        k = k->BazaTObiektu();
    p_OstElem = static_cast<int>(k->FUstawienia.KolejnoscPolXML.size()) - 1;
    return k->FUstawienia.KolejnoscPolXML;
}

String TMetaTObiektu::NazwaTypuFiltra() const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        if (k->FUstawienia.NazwaTypuFiltra)
            return k->FUstawienia.NazwaTypuFiltra;
    return String();
}

const TDeklWlasciwosci* TMetaTObiektu::Wlasciwosc(StringView nazwa) const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        for (const TDeklWlasciwosci& w : k->FWlasciwosci)
            if (SameText(w.Nazwa, nazwa))
                return &w;
    return nullptr;
}

void TMetaTObiektu::DajWlasciwosci(std::vector<const TDeklWlasciwosci*>& lista) const {
    // The base's properties go in first, then the class's own; the list is appended to, not
    // cleared.
    if (const TMetaTObiektu* b = BazaTObiektu())
        b->DajWlasciwosci(lista);
    for (const TDeklWlasciwosci& w : FWlasciwosci)
        lista.push_back(&w);
}

TObiekt* TMetaTObiektu::Create(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci,
                               TObiektBazowy* rodzic) const {
    // The factory is taken to make a TObiekt for descriptors of this type.
    TObiekt* o = static_cast<TObiekt*>(Utworz(rodzic));
    try {
        // If filling in the values throws, the new object is deleted and the exception rethrown,
        // so the caller never holds a half-filled object.
        o->WpiszDane(ktorePola, jakieWartosci);
    } catch (...) {
        delete o;
        throw;
    }
    return o;
}

TMetaListy::TMetaListy(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                       const TMetaObiektu& (*typObiektow)())
    : TMetaObiektu(nazwa, baza, fabryka), FTypObiektow(typObiektow) {
    ZglosKlase();
}

TKlasaObiektu TMetaListy::TypObiektowListy() const {
    // A list made without an element-type function answers null.
    return FTypObiektow ? &FTypObiektow() : nullptr;
}
