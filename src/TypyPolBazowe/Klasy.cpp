/*
 * Implements the class descriptors declared in Klasy.h: plain field classes with a virtual
 * constructor, classes with numbered fields, and list classes with an element class. Each field
 * lookup on a numbered-field class tries the class's own table first, then its base with the same
 * self, and finally the class kernel about self. The "Popr" functions and the XML namespace
 * functions only walk the base chain. They end in an empty answer unless some class overrides
 * them.
 */
#include "Klasy.h"

#include "TJadroKlas.h"
#include "TObiekt.h"
#include "Wyjatki.h"

TMetaPola::TMetaPola(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka)
    : FNazwa(nazwa), FBaza(baza), FFabryka(fabryka) {}

// Starts at this, so a class counts as descending from itself; the walk ends when FBaza is null.
bool TMetaPola::DziedziczyPo(const TMetaPola* przodek) const {
    for (const TMetaPola* k = this; k; k = k->FBaza)
        if (k == przodek)
            return true;
    return false;
}

// An abstract descriptor (null factory) fails the assertion, with the class name in the message,
// instead of being called.
TPole* TMetaPola::Utworz(TObiektBazowy* rodzic) const {
    JX_ASSERT(FFabryka, u"Nie można utworzyć obiektu klasy abstrakcyjnej " + FNazwa);
    return FFabryka(rodzic);
}

// dynamic_cast yields null when the base is absent or is not a numbered-field class, so the chains
// below stop there.
TMetaTObiektu::TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                             std::initializer_list<TOpisPolaKlasy> pola)
    : TMetaObiektu(nazwa, baza, fabryka), FBazaTObiektu(dynamic_cast<const TMetaTObiektu*>(baza)),
      FPola(pola) {}

TMetaTObiektu::TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                             const Char* modul, std::initializer_list<TDeklWlasciwosci> wlasciwosci)
    : TMetaObiektu(nazwa, baza, fabryka), FBazaTObiektu(dynamic_cast<const TMetaTObiektu*>(baza)),
      FModul(modul), FWlasciwosci(wlasciwosci) {}

// Linear search; if two entries share a number, the first one wins.
const TOpisPolaKlasy* TMetaTObiektu::WlasnePole(NrPola nr) const {
    for (const TOpisPolaKlasy& p : FPola)
        if (p.Nr == nr)
            return &p;
    return nullptr;
}

// If B derives from A and only A's table has field 4, B passes to A with self still B, and A
// answers. If no table has it, the kernel is asked about B, not A.
TKlasaPola TMetaTObiektu::TypPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const {
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return &p->Klasa();
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->TypPolaNrKlasy(self, nr);
    return JadroKlas().TypPolaKlasy(&self, nr);
}

TKlasaPola TMetaTObiektu::PoprzTypPolaNr(NrPola nr) const {
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->PoprzTypPolaNr(nr) : nullptr;
}

// -1 gives the class name without its first character, so "TFaktura" gives "Faktura"; any other
// negative number gives an empty name.
String TMetaTObiektu::NazwaPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const {
    if (nr == -1)
        return self.NazwaKlasy().substr(1);
    if (nr < 0)
        return String();
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->Nazwa;
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->NazwaPolaNrKlasy(self, nr);
    return JadroKlas().NazwaPolaKlasy(&self, nr);
}

String TMetaTObiektu::PoprzNazwaPolaNr(NrPola nr) const {
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->PoprzNazwaPolaNr(nr) : String();
}

// An own entry gives its XML alias, or its plain name when it has none. When no table has the
// number, the answer is the field name looked up again from self.
String TMetaTObiektu::AliasXMLPolaNrKlasy(const TMetaTObiektu& self, NrPola nr,
                                          const TObiekt* obiekt) const {
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->AliasXML ? String(p->AliasXML) : String(p->Nazwa);
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->AliasXMLPolaNrKlasy(self, nr, obiekt);
    return self.NazwaPolaNr(nr);
}

// Names match ignoring letter case (SameText); an unmatched name reaches the kernel.
NrPola TMetaTObiektu::NrPolaONazwieKlasy(const TMetaTObiektu& self, StringView nazwa) const {
    for (const TOpisPolaKlasy& p : FPola)
        if (SameText(p.Nazwa, nazwa))
            return p.Nr;
    if (const TMetaTObiektu* b = BazaTObiektu())
        return b->NrPolaONazwieKlasy(self, nazwa);
    return JadroKlas().NrPolaONazwieKlasy(&self, nazwa);
}

NrPola TMetaTObiektu::NrPolaOPoprzNazwie(StringView nazwa) const {
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->NrPolaOPoprzNazwie(nazwa) : -1;
}

// Only entries that declare an alias take part, and there is no kernel step: the end of the chain
// gives -1.
NrPola TMetaTObiektu::NrPolaOAliasieXML(StringView alias, const TObiekt* obiekt) const {
    for (const TOpisPolaKlasy& p : FPola)
        if (p.AliasXML && SameText(p.AliasXML, alias))
            return p.Nr;
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->NrPolaOAliasieXML(alias, obiekt) : -1;
}

// For -1 the result is the highest number over the base's answer (the kernel's at the root) and
// the own entries: base 5 and own 3 and 7 give 7. A field that no table holds has size 0.
int TMetaTObiektu::RozmPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const {
    const TMetaTObiektu* b = BazaTObiektu();
    if (nr == -1) {
        int najwyzszy = b ? b->RozmPolaNrKlasy(self, -1) : JadroKlas().NajwyzszyNrPolaKlasy(&self);
        for (const TOpisPolaKlasy& p : FPola)
            if (p.Nr > najwyzszy)
                najwyzszy = p.Nr;
        return najwyzszy;
    }
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->Rozmiar;
    return b ? b->RozmPolaNrKlasy(self, nr) : 0;
}

String TMetaTObiektu::PrzestrzenNazwXML() const {
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->PrzestrzenNazwXML() : String();
}

String TMetaTObiektu::PrefPrzestrzNazwXML() const {
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->PrefPrzestrzNazwXML() : String();
}

TFormDefaultXML TMetaTObiektu::ElemFormDefaultXML() const {
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->ElemFormDefaultXML() : fdxDefault;
}

TFormDefaultXML TMetaTObiektu::AttrFormDefaultXML() const {
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->AttrFormDefaultXML() : fdxDefault;
}

// The class's own properties are searched before its base's, and the first match by name wins.
const TDeklWlasciwosci* TMetaTObiektu::Wlasciwosc(StringView nazwa) const {
    for (const TMetaTObiektu* k = this; k; k = k->BazaTObiektu())
        for (const TDeklWlasciwosci& w : k->FWlasciwosci)
            if (SameText(w.Nazwa, nazwa))
                return &w;
    return nullptr;
}

// Recursing first puts the base's properties ahead of the class's own.
void TMetaTObiektu::DajWlasciwosci(std::vector<const TDeklWlasciwosci*>& lista) const {
    if (const TMetaTObiektu* b = BazaTObiektu())
        b->DajWlasciwosci(lista);
    for (const TDeklWlasciwosci& w : FWlasciwosci)
        lista.push_back(&w);
}

// If WpiszDane throws, the new object is deleted and the exception passes on, so the caller never
// holds a half-filled object.
TObiekt* TMetaTObiektu::Create(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci,
                               TObiektBazowy* rodzic) const {
    TObiekt* o = static_cast<TObiekt*>(Utworz(rodzic));
    try {
        o->WpiszDane(ktorePola, jakieWartosci);
    } catch (...) {
        delete o;
        throw;
    }
    return o;
}

TMetaListy::TMetaListy(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                       const TMetaObiektu& (*typObiektow)())
    : TMetaObiektu(nazwa, baza, fabryka), FTypObiektow(typObiektow) {}

// Without an element-class function the list takes objects of any class (nil).
TKlasaObiektu TMetaListy::TypObiektowListy() const {
    return FTypObiektow ? &FTypObiektow() : nullptr;
}
