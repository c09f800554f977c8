#include "Klasy.h"

#include "TObiekt.h"
#include "Wyjatki.h"

TMetaPola::TMetaPola(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka)
    : FNazwa(nazwa), FBaza(baza), FFabryka(fabryka) {}

bool TMetaPola::DziedziczyPo(const TMetaPola* przodek) const {
    for (const TMetaPola* k = this; k; k = k->FBaza)
        if (k == przodek)
            return true;
    return false;
}

TPole* TMetaPola::Utworz(TObiektBazowy* rodzic) const {
    JX_ASSERT(FFabryka, u"Nie można utworzyć obiektu klasy abstrakcyjnej " + FNazwa);
    return FFabryka(rodzic);
}

TMetaTObiektu::TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                             std::initializer_list<TOpisPolaKlasy> pola)
    : TMetaObiektu(nazwa, baza, fabryka), FPola(pola) {}

const TMetaTObiektu* TMetaTObiektu::BazaTObiektu() const {
    return dynamic_cast<const TMetaTObiektu*>(Baza());
}

const TOpisPolaKlasy* TMetaTObiektu::WlasnePole(NrPola nr) const {
    for (const TOpisPolaKlasy& p : FPola)
        if (p.Nr == nr)
            return &p;
    return nullptr;
}

TKlasaPola TMetaTObiektu::TypPolaNr(NrPola nr) const {
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return &p->Klasa();
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->TypPolaNr(nr) : nullptr;
}

TKlasaPola TMetaTObiektu::PoprzTypPolaNr(NrPola) const { return nullptr; }

String TMetaTObiektu::NazwaPolaNr(NrPola nr) const {
    if (nr == -1)
        return NazwaKlasy().substr(1);
    if (nr < 0)
        return String();
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->Nazwa;
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->NazwaPolaNr(nr) : String();
}

String TMetaTObiektu::PoprzNazwaPolaNr(NrPola) const { return String(); }

String TMetaTObiektu::AliasXMLPolaNr(NrPola nr, const TObiekt* obiekt) const {
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->AliasXML ? String(p->AliasXML) : NazwaPolaNr(nr);
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->AliasXMLPolaNr(nr, obiekt) : NazwaPolaNr(nr);
}

NrPola TMetaTObiektu::NrPolaONazwie(StringView nazwa) const {
    for (const TOpisPolaKlasy& p : FPola)
        if (SameText(p.Nazwa, nazwa))
            return p.Nr;
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->NrPolaONazwie(nazwa) : -1;
}

NrPola TMetaTObiektu::NrPolaOPoprzNazwie(StringView) const { return -1; }

NrPola TMetaTObiektu::NrPolaOAliasieXML(StringView alias, const TObiekt* obiekt) const {
    for (const TOpisPolaKlasy& p : FPola)
        if (p.AliasXML && SameText(p.AliasXML, alias))
            return p.Nr;
    const TMetaTObiektu* b = BazaTObiektu();
    return b ? b->NrPolaOAliasieXML(alias, obiekt) : -1;
}

int TMetaTObiektu::RozmPolaNr(NrPola nr) const {
    const TMetaTObiektu* b = BazaTObiektu();
    if (nr == -1) {
        int najwyzszy = b ? b->RozmPolaNr(-1) : -1;
        for (const TOpisPolaKlasy& p : FPola)
            if (p.Nr > najwyzszy)
                najwyzszy = p.Nr;
        return najwyzszy;
    }
    if (const TOpisPolaKlasy* p = WlasnePole(nr))
        return p->Rozmiar;
    return b ? b->RozmPolaNr(nr) : 0;
}

TObiekt* TMetaTObiektu::Create(const TListaWartosci& ktorePola,
                               const TListaWartosci& jakieWartosci, TObiektBazowy* rodzic) const {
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

TKlasaObiektu TMetaListy::TypObiektowListy() const {
    return FTypObiektow ? &FTypObiektow() : nullptr;
}
