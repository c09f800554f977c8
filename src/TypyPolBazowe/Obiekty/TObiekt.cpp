/*
 * Keeps an object's data in numbered field slots and reaches them by number, name or path.
 * ZapewnijPole is where each field comes into being: it checks an existing field against the
 * expected class, or takes the field class from the object's class, grows the slot array and
 * places the field in the object's block when the layout has a free place there, else makes it
 * alone. The typed getters pass tworz false, so reading never makes a field; setters lock, write,
 * set or clear the value bit, then call PoleZmienione. Paths go on through sub-objects, pointer
 * targets, the parent ("^") and declared properties.
 */
#include "TypyPolBazowe/Obiekty/TObiekt.h"

#include <algorithm>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Klasy/TUkladPol.h"
#include "TypyPolBazowe/Obiekty/KrokSciezki.h"
#include "TypyPolBazowe/Obiekty/PodzialSciezki.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {

// Unassigned, null and empty text all count as no value; SetVariantowo then clears the field
// instead of storing, so TWariant(String()) empties a text field.
bool WariantPusty(const TWariant& w) {
    return w.JestPusty() || w.JestNull() || (w.JestTekstem() && w.DoTekstu().empty());
}

} // namespace

JX_OPIS_KLASY(TObiekt, TMetaTObiektu, u"TObiekt", &TObiektBazowy::Klasa(), FabrykaKlasy<TObiekt>);

TObiekt::TObiekt(TObiektBazowy* rodzic) : TObiektBazowy(rodzic) {}

TObiekt::~TObiekt() noexcept(false) { ZakonczZycie(); }

TObiekt* TObiekt::Create(TKlasaTObiekt klasa, const TListaWartosci& ktorePola,
                         const TListaWartosci& jakieWartosci, TObiektBazowy* rodzic) {
    return klasa->Create(ktorePola, jakieWartosci, rodzic);
}

bool TObiekt::ZapewnijPole(NrPola nr, TKlasaPola klasaPola, bool tworz) {
    // An existing field answers true whatever tworz is, after an assertion that it is of the
    // expected class; a missing one is made only with tworz and a non-negative number.
    if (TPole* p = IstniejacePole(nr)) {
        JX_ASSERT(!klasaPola || p->JestKlasy(klasaPola),
                  Format(u"%s: pole %d jest typu %s, oczekiwano %s",
                         {NazwaKlasy(), static_cast<int>(nr), p->NazwaKlasy(), klasaPola->NazwaKlasy()}));
        return true;
    }
    // A failed name lookup yields a negative number, so unknown names give false here rather than
    // reaching the throw below.
    if (!tworz || nr < 0)
        return false;
    TKlasaPola klasa = KlasaObiektu()->TypPolaNr(nr);
    // A number the object's class does not describe is an error, reported with the object's path.
    if (!klasa)
        throw JXException(Format(u"%s: Błędny nr pola = %d w %s",
                                 {NazwaKlasy(), static_cast<int>(nr), DajSciezke()}));
    JX_ASSERT(!klasaPola || klasa->DziedziczyPo(klasaPola),
              Format(u"%s: pole %d jest typu %s, oczekiwano %s",
                     {NazwaKlasy(), static_cast<int>(nr), klasa->NazwaKlasy(), klasaPola->NazwaKlasy()}));
    // Growth example: an empty array asked for field 0 reserves max(1, 0, 4) = 4 slots and sizes
    // to 1, so fields 1 to 3 need no reallocation; field 10 with capacity 4 then reserves max(11,
    // 8, 4) = 11.
    if (static_cast<size_t>(nr) >= FPola.size()) {
        // Fields are mostly created one after another: room for a few at once.
        if (static_cast<size_t>(nr) >= FPola.capacity())
            FPola.reserve(std::max<size_t>({static_cast<size_t>(nr) + 1, 2 * FPola.capacity(), 4}));
        FPola.resize(static_cast<size_t>(nr) + 1);
    }
    const TUkladPol& uklad = KlasaObiektu()->UkladPol();
    TPole* pole = nullptr;
    // The layout may have no place for this number and class, and the block answers nil while the
    // place is lent to another object; either way the field is made on its own below, and
    // ZwolnijWlasnePole later tells the two kinds apart through FBlok.Zniszcz.
    if (const TUkladPol::TMiejsce* m = uklad.Miejsce(nr, klasa))
        if (void* miejsce = FBlok.Miejsce(uklad, nr, m->Przesuniecie))
            pole = klasa->Miejsce().Umiesc(miejsce);
    if (!pole)
        pole = klasa->Utworz(nullptr);
    // A field that is an object gets this object as parent, which ^ paths and NazwaPotomka rely
    // on.
    if (TObiektBazowy* o = pole->JakoObiekt())
        o->UstawRodzica(this);
    // The slot is filled before PoleUtworzone runs, so the hook already finds the field through
    // IstniejacePole.
    FPola[static_cast<size_t>(nr)] = pole;
    PoleUtworzone(nr);
    return true;
}

// Makes the field of whatever class the object's class describes; an undescribed number throws, a
// negative one answers nil.
TPole* TObiekt::GetPola(NrPola nr) {
    TBlokadaObiektu blokada(this);
    ZapewnijPole(nr, nullptr, true);
    return IstniejacePole(nr);
}

// Nil for a negative number; an existing field of another class trips the assertion in
// ZapewnijPole.
TPole* TObiekt::PoleObiektowe(NrPola nr, TKlasaPola klasa) {
    TBlokadaObiektu blokada(this);
    return ZapewnijPole(nr, klasa, true) ? IstniejacePole(nr) : nullptr;
}

// Compares pointers, last slot first; -1 when no slot holds the field.
int TObiekt::NrTegoPola(const TPole* pole) const {
    for (int i = OstUzywanePole(); i >= 0; --i)
        if (FPola[static_cast<size_t>(i)] == pole)
            return i;
    return -1;
}

// Typed accessors ----------------------------------------------------------------------------

String TObiekt::GetTekstPola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    // ZapewnijPole is not const, but with tworz false it changes nothing; a missing field answers
    // the empty text.
    if (!const_cast<TObiekt*>(this)->ZapewnijPole(nr, &TPoleString::Klasa(), false))
        return String();
    return String(static_cast<TPoleString*>(IstniejacePole(nr))->Wartosc);
}

void TObiekt::SetTekstPola(NrPola nr, const String& wartosc) {
    TBlokadaObiektu blokada(this);
    // Empty text clears the bit and zeroes any existing field without making one, so writing an
    // empty text to a field never written creates nothing.
    if (wartosc.empty()) {
        UstawMaWartosc(nr, false);
    } else {
        ZapewnijPole(nr, &TPoleString::Klasa(), true);
        static_cast<TPoleString*>(IstniejacePole(nr))->Wartosc = wartosc;
        UstawMaWartosc(nr, true);
    }
    PoleZmienione(nr);
}

bool TObiekt::GetLogicznePola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    if (!const_cast<TObiekt*>(this)->ZapewnijPole(nr, &TPoleBoolean::Klasa(), false))
        return false;
    return static_cast<TPoleBoolean*>(IstniejacePole(nr))->Wartosc;
}

void TObiekt::SetLogicznePola(NrPola nr, int wartosc) {
    // Checked before the lock: 2 or -1 throws, and only 1 stores true.
    if (wartosc != 0 && wartosc != 1)
        throw JXException(Format(u"błędna wartość boolean = %d", {wartosc}));
    TBlokadaObiektu blokada(this);
    ZapewnijPole(nr, &TPoleBoolean::Klasa(), true);
    static_cast<TPoleBoolean*>(IstniejacePole(nr))->Wartosc = wartosc == 1;
    UstawMaWartosc(nr, true);
    PoleZmienione(nr);
}

TObiektBazowy* TObiekt::GetObiektPola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    if (!const_cast<TObiekt*>(this)->ZapewnijPole(nr, &TPoleWskObiektu::Klasa(), false))
        return nullptr;
    return static_cast<TPoleWskObiektu*>(IstniejacePole(nr))->Wartosc();
}

void TObiekt::SetObiektPola(NrPola nr, TObiektBazowy* obiekt) {
    TBlokadaObiektu blokada(this);
    // Nil clears the field as an empty text does; SetRefPola below does the same with a reference
    // field instead of a pointer field.
    if (!obiekt) {
        UstawMaWartosc(nr, false);
    } else {
        ZapewnijPole(nr, &TPoleWskObiektu::Klasa(), true);
        static_cast<TPoleWskObiektu*>(IstniejacePole(nr))->UstawWartosc(obiekt);
        UstawMaWartosc(nr, true);
    }
    PoleZmienione(nr);
}

TObiektBazowy* TObiekt::GetRefPola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    if (!const_cast<TObiekt*>(this)->ZapewnijPole(nr, &TPoleRefObiektu::Klasa(), false))
        return nullptr;
    return static_cast<TPoleRefObiektu*>(IstniejacePole(nr))->Wartosc();
}

void TObiekt::SetRefPola(NrPola nr, TObiektBazowy* obiekt) {
    TBlokadaObiektu blokada(this);
    if (!obiekt) {
        UstawMaWartosc(nr, false);
    } else {
        ZapewnijPole(nr, &TPoleRefObiektu::Klasa(), true);
        static_cast<TPoleRefObiektu*>(IstniejacePole(nr))->UstawWartosc(obiekt);
        UstawMaWartosc(nr, true);
    }
    PoleZmienione(nr);
}

// Generic access ------------------------------------------------------------------------------

String TObiekt::GetTekstowo(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    TPole* p = IstniejacePole(nr);
    // Both the field and its value bit are needed; for a field that is an object, MaWartoscPola
    // asks the sub-object instead of a bit.
    return (p && MaWartoscPola(nr)) ? p->GetJakoString() : String();
}

void TObiekt::GetTekstowoDo(NrPola nr, String& p_Wynik) const {
    TBlokadaObiektu blokada(this);
    TPole* p = IstniejacePole(nr);
    if (!p || !MaWartoscPola(nr))
        p_Wynik.clear();
    else if (p->DajKlase() == &TPoleString::Klasa())
        p_Wynik = static_cast<const TPoleString*>(p)->Wartosc;
    else
        p_Wynik = p->GetJakoString();
}

StringView TObiekt::GetTekstowoWidok(NrPola nr, String& p_Bufor) const {
    TBlokadaObiektu blokada(this);
    TPole* p = IstniejacePole(nr);
    if (p && p->DajKlase() == &TPoleString::Klasa() && MaWartoscPola(nr))
        return static_cast<const TPoleString*>(p)->Wartosc.Widok();
    // The fallback fills p_Bufor and the view points into it, so p_Bufor must outlive the view.
    GetTekstowoDo(nr, p_Bufor);
    return p_Bufor;
}

void TObiekt::SetTekstowo(NrPola nr, const String& wartosc) {
    TBlokadaObiektu blokada(this);
    if (wartosc.empty()) {
        UstawMaWartosc(nr, false);
    } else if (TKlasaPola klasa = KlasaObiektu()->TypPolaNr(nr)) {
        ZapewnijPole(nr, klasa, true);
        IstniejacePole(nr)->SetJakoString(wartosc);
        UstawMaWartosc(nr, true);
    }
    PoleZmienione(nr);
}

TWariant TObiekt::GetVariantowo(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    TPole* p = IstniejacePole(nr);
    return (p && MaWartoscPola(nr)) ? p->GetJakoVariant() : TWariant();
}

void TObiekt::SetVariantowo(NrPola nr, const TWariant& wartosc) {
    TBlokadaObiektu blokada(this);
    // Same shape as SetTekstowo, with WariantPusty deciding what counts as empty.
    if (WariantPusty(wartosc)) {
        UstawMaWartosc(nr, false);
    } else if (TKlasaPola klasa = KlasaObiektu()->TypPolaNr(nr)) {
        ZapewnijPole(nr, klasa, true);
        IstniejacePole(nr)->SetJakoVariant(wartosc);
        UstawMaWartosc(nr, true);
    }
    PoleZmienione(nr);
}

AnsiString TObiekt::GetTekstowoAnsi(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    TPole* p = IstniejacePole(nr);
    return (p && MaWartoscPola(nr)) ? p->GetJakoJXAnsiString() : AnsiString();
}

void TObiekt::SetTekstowoAnsi(NrPola nr, const AnsiString& wartosc) {
    TBlokadaObiektu blokada(this);
    if (wartosc.empty()) {
        UstawMaWartosc(nr, false);
    } else if (TKlasaPola klasa = KlasaObiektu()->TypPolaNr(nr)) {
        ZapewnijPole(nr, klasa, true);
        IstniejacePole(nr)->SetJakoJXAnsiString(wartosc);
        UstawMaWartosc(nr, true);
    }
    PoleZmienione(nr);
}

// Value bits ----------------------------------------------------------------------------------

bool TObiekt::GetMaWartosc(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    return MaWartoscPola(nr);
}

void TObiekt::SetMaWartosc(NrPola nr, bool ma) {
    TBlokadaObiektu blokada(this);
    UstawMaWartosc(nr, ma);
}

bool TObiekt::SaJakiesDane(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    return SaDaneWPolu(nr);
}

bool TObiekt::MaWartoscPola(NrPola nr) const {
    // -1 asks about the whole object: any bit set, or any field that is an object holding a value,
    // checked recursively.
    if (nr == -1) {
        if (FMaWartosc.Jakikolwiek())
            return true;
        for (TPole* p : FPola)
            if (p && p->JakoObiekt() && p->JakoObiekt()->MaWartoscPola(-1))
                return true;
        return false;
    }
    TPole* p = IstniejacePole(nr);
    if (!p)
        return false;
    // Fields that are objects carry no bit of their own (see UstawMaWartosc); their sub-object
    // decides.
    if (const TObiektBazowy* o = p->JakoObiekt())
        return o->MaWartoscPola(-1);
    return Bit(nr);
}

void TObiekt::UstawMaWartosc(NrPola nr, bool ma) {
    if (nr < 0) {
        // Of negative numbers only -1 with false acts, emptying the whole object through
        // ZerujDane; other negatives, and -1 with true, are ignored.
        if (nr == -1 && !ma)
            ZerujDane();
        return;
    }
    TPole* p = IstniejacePole(nr);
    if (!ma) {
        FMaWartosc.Zdejmij(static_cast<size_t>(nr));
        if (p)
            p->ZerujDane();
    } else if (!(p && p->JakoObiekt())) {
        FMaWartosc.Ustaw(static_cast<size_t>(nr));
    }
}

// By default every field is written; subclasses narrow this, and SaDaneWPolu follows it.
bool TObiekt::PoleZapisywane(NrPola) const { return true; }

bool TObiekt::SaDaneWPolu(NrPola nr) const {
    if (nr == -1) {
        // -1 scans the slots one by one, so unlike MaWartoscPola(-1) a bit without a field, or a
        // field left out of the stored forms, does not count.
        for (int i = 0; i <= OstUzywanePole(); ++i)
            if (PoleZapisywane(static_cast<NrPola>(i)) && SaDaneWPolu(static_cast<NrPola>(i)))
                return true;
        return false;
    }
    TPole* p = IstniejacePole(nr);
    if (!p || !PoleZapisywane(nr))
        return false;
    if (const TObiektBazowy* o = p->JakoObiekt())
        return o->SaDaneWPolu(-1);
    return Bit(nr);
}

// Look-up by name -----------------------------------------------------------------------------

bool TObiekt::PoleWgNazwy(StringView nazwa, NrPola& nr, bool tworz) {
    // Unknown names answer false even with tworz, nr then being negative.
    nr = KlasaObiektu()->NrPolaONazwie(nazwa);
    return ZapewnijPole(nr, nullptr, tworz);
}

bool TObiekt::PoleWgPoprzNazwy(StringView nazwa, NrPola& nr, bool tworz) {
    nr = KlasaObiektu()->NrPolaOPoprzNazwie(nazwa);
    return ZapewnijPole(nr, nullptr, tworz);
}

bool TObiekt::PoleWgAliasuXML(StringView nazwa, bool& poprzedniaNazwa, bool tworz, NrPola& nr) {
    poprzedniaNazwa = false;
    TKlasaTObiekt k = KlasaObiektu();
    // Tries in turn the XML alias (looked up with this object), the name, then the part after the
    // first colon with hyphens turned into underscores, as a name and as a previous name:
    // "ns:data-od" is looked up as "data_od". Only the last step sets poprzedniaNazwa.
    nr = k->NrPolaOAliasieXML(nazwa, this);
    if (nr < 0)
        nr = k->NrPolaONazwie(nazwa);
    if (nr < 0) {
        size_t dwukropek = nazwa.find(u':');
        String lokalna(dwukropek == StringView::npos ? nazwa : nazwa.substr(dwukropek + 1));
        for (Char& c : lokalna)
            if (c == u'-')
                c = u'_';
        nr = k->NrPolaONazwie(lokalna);
        if (nr < 0) {
            nr = k->NrPolaOPoprzNazwie(lokalna);
            if (nr >= 0)
                poprzedniaNazwa = true;
        }
    }
    if (nr < 0)
        return false;
    return ZapewnijPole(nr, nullptr, tworz);
}

// Paths ---------------------------------------------------------------------------------------

TObiektBazowy* TObiekt::ObiektIPole(StringView sciezka, NrPola& nrPola, bool tworz) {
    TBlokadaObiektu blokada(this);
    nrPola = -1;
    // Self and paths starting with ^ are left to the base class.
    if (SameText(sciezka, u"Self") || (!sciezka.empty() && sciezka[0] == u'^'))
        return TObiektBazowy::ObiektIPole(sciezka, nrPola, tworz);
    StringView glowa, reszta;
    PodzielSciezke(sciezka, glowa, reszta);
    NrPola nr;
    // Without tworz a field that holds no value ends the walk with nil, even if it exists;
    // PoleONazwie and DajTrescWgSciezki fall back for that case.
    if (!PoleWgNazwy(glowa, nr, tworz) || !(tworz || MaWartoscPola(nr)))
        return nullptr;
    TPole* pole = IstniejacePole(nr);
    TObiektBazowy* cel = pole->JakoObiekt();
    // A pointer field leads on to its target; a nil target ends the walk.
    if (!cel && pole->JestKlasy(&TPoleWskObiektu::Klasa())) {
        cel = static_cast<TPoleWskObiektu*>(pole)->Wartosc();
        if (!cel)
            return nullptr;
    }
    // A plain field ends the walk: this object and the field's number are answered.
    if (!cel) {
        nrPola = nr;
        return this;
    }
    if (reszta.empty())
        return cel;
    return cel->ObiektIPole(reszta, nrPola, tworz);
}

TPole* TObiekt::PoleONazwie(StringView nazwa, bool tworz) {
    TBlokadaObiektu blokada(this);
    NrPola nr;
    if (TObiektBazowy* o = ObiektIPole(nazwa, nr, tworz))
        return nr >= 0 ? static_cast<TObiekt*>(o)->IstniejacePole(nr) : o;
    // With tworz, ObiektIPole has already made everything it could, so there is nothing more to
    // find.
    if (tworz)
        return nullptr;
    // ObiektIPole passes by fields without a value; they are fields all the same.
    StringView glowa, reszta;
    PodzielSciezke(nazwa, glowa, reszta);
    TPole* pole = IstniejacePole(KlasaObiektu()->NrPolaONazwie(glowa));
    if (!pole || reszta.empty())
        return pole;
    TObiekt* dalej = ObiektZaPolem(pole, reszta);
    return dalej ? dalej->PoleONazwie(reszta, false) : nullptr;
}

bool TObiekt::SciezkaIstnieje(StringView sciezka) {
    // With sprawdzSciezke a dead end answers unassigned, while an empty value answers null or
    // empty text, so only a dead end reads as false.
    return !DajTrescWgSciezki(sciezka, false, true).JestPusty();
}

namespace {

// Walks the classes one path step at a time: a last step on an object-class field answers that
// class (nrPola untouched), on another field the owner class and the number; a plain field with
// path left, or a list without an index, answers nil.
TKlasaTObiekt KlasaIPoleKlasy(TKlasaTObiekt klasa, StringView sciezka, NrPola& nrPola) {
    StringView glowa, reszta;
    PodzielSciezke(sciezka, glowa, reszta);
    NrPola nr = klasa->NrPolaONazwie(glowa);
    if (nr < 0)
        return nullptr;
    TKlasaPola typ = klasa->TypPolaNr(nr);
    auto* obiektu = dynamic_cast<TKlasaTObiekt>(typ);
    if (reszta.empty()) {
        if (obiektu)
            return obiektu;
        nrPola = nr;
        return klasa;
    }
    if (obiektu)
        return KlasaIPoleKlasy(obiektu, reszta, nrPola);
    // A list goes on with its element class after the index.
    auto* listy = dynamic_cast<TKlasaListyObiektow>(typ);
    int indeks;
    StringView poIndeksie;
    if (!listy || !PodzielIndeks(reszta, indeks, poIndeksie))
        return nullptr;
    // An index into a list of non-object elements answers nil; with no path after the index the
    // element class is the answer.
    auto* elementu = dynamic_cast<TKlasaTObiekt>(listy->TypObiektowListy());
    if (!elementu || poIndeksie.empty())
        return elementu;
    return KlasaIPoleKlasy(elementu, poIndeksie, nrPola);
}

} // namespace

TKlasaTObiekt TObiekt::KlasaIPole(StringView sciezka, NrPola& nrPola) const {
    nrPola = -1;
    if (SameText(sciezka, u"Self"))
        return KlasaObiektu();
    // ^ alone answers the parent's class, ^ with more goes on from the parent; no TObiekt parent
    // answers nil.
    if (!sciezka.empty() && sciezka[0] == u'^') {
        const TObiekt* rodzic = Rodzic() ? Rodzic()->JakoTObiekt() : nullptr;
        if (!rodzic)
            return nullptr;
        return sciezka.size() == 1 ? rodzic->KlasaObiektu()
                                   : rodzic->KlasaIPole(sciezka.substr(1), nrPola);
    }
    return KlasaIPoleKlasy(KlasaObiektu(), sciezka, nrPola);
}

String TObiekt::GetTekstowoWgSciezki(StringView sciezka) {
    TBlokadaObiektu blokada(this);
    NrPola nr;
    TObiektBazowy* o = ObiektIPole(sciezka, nr, false);
    // ObiektIPole stops at fields without a value and knows no declared properties;
    // DajTrescWgSciezki covers both, as text.
    if (!o)
        return DajTrescWgSciezki(sciezka, true, false).DoTekstu();
    if (nr >= 0)
        if (TObiekt* t = dynamic_cast<TObiekt*>(o))
            return t->GetTekstowo(nr);
    // A path naming an object (nr -1) gives that object's own text.
    return o->GetJakoString();
}

TWariant TObiekt::GetVariantowoWgSciezki(StringView sciezka) {
    TBlokadaObiektu blokada(this);
    return DajTrescWgSciezki(sciezka, false, false);
}

void TObiekt::SetTekstowoWgSciezki(StringView sciezka, const String& tresc) {
    // Empty text makes an empty variant, so it clears the addressed field.
    SetVariantowoWgSciezki(sciezka, TWariant(tresc));
}

void TObiekt::SetVariantowoWgSciezki(StringView sciezka, const TWariant& wartosc) {
    TBlokadaObiektu blokada(this);
    NrPola nr;
    // With tworz the walk makes the fields it passes; when it still answers nil, the head is
    // retried below as a sub-object and then as a declared property.
    if (TObiektBazowy* o = ObiektIPole(sciezka, nr, true)) {
        TObiekt* t = dynamic_cast<TObiekt*>(o);
        if (nr >= 0 && t)
            t->SetVariantowo(nr, wartosc);
        else
            o->SetJakoVariant(wartosc);
        return;
    }
    StringView glowa, reszta;
    PodzielSciezke(sciezka, glowa, reszta);
    NrPola nrGlowy;
    // Lets the sub-object apply its own fallbacks, declared properties among them, to the rest of
    // the path.
    if (!reszta.empty() && PoleWgNazwy(glowa, nrGlowy, true))
        if (TObiekt* dalej = dynamic_cast<TObiekt*>(IstniejacePole(nrGlowy)->JakoObiekt())) {
            dalej->SetVariantowoWgSciezki(reszta, wartosc);
            return;
        }
    // Then a declared property: a plain one takes the value at the end of the path, one that
    // holds an object goes on in it.
    if (const TDeklWlasciwosci* w = KlasaObiektu()->Wlasciwosc(glowa)) {
        if (reszta.empty() && JestProstaWlasciwosc(*w)) {
            UstawWartoscWlasciwosci(*this, *w, wartosc);
            return;
        }
        if (!JestProstaWlasciwosc(*w))
            if (TObiekt* dalej = dynamic_cast<TObiekt*>(ObiektWlasciwosci(*this, *w))) {
                dalej->SetVariantowoWgSciezki(reszta, wartosc);
                return;
            }
    }
    throw JXException(Format(u"%s: Błędna ścieżka : %s", {u"VWS", sciezka}));
}

TWariant TObiekt::DajTrescWgSciezki(StringView sciezka, bool preferujTekst, bool sprawdzSciezke) {
    TBlokadaObiektu blokada(this);
    // pusta is a present but empty value: empty text with preferujTekst, else Null.
    auto pusta = [&]() { return preferujTekst ? TWariant(String()) : TWariant::Null(); };
    // Checking the path, one that leads nowhere answers unassigned, unlike an empty value.
    auto donikad = [&]() { return sprawdzSciezke ? TWariant() : pusta(); };
    NrPola nr;
    // First the plain walk, which succeeds when every step holds a value.
    if (TObiektBazowy* o = ObiektIPole(sciezka, nr, false)) {
        TObiekt* t = dynamic_cast<TObiekt*>(o);
        TWariant w = (nr >= 0 && t) ? t->GetVariantowo(nr) : o->GetJakoVariant();
        return preferujTekst ? TWariant(w.DoTekstu()) : w;
    }
    // A ^ path the walk could not follow is retried from the parent with the ^ stripped.
    if (!sciezka.empty() && sciezka[0] == u'^') {
        TObiekt* rodzic = dynamic_cast<TObiekt*>(Rodzic());
        if (!rodzic)
            return donikad();
        return rodzic->DajTrescWgSciezki(sciezka.substr(1), preferujTekst, sprawdzSciezke);
    }
    StringView glowa, reszta;
    PodzielSciezke(sciezka, glowa, reszta);
    NrPola nrGlowy = KlasaObiektu()->NrPolaONazwie(glowa);
    // A described head the walk could not pass holds no value; the path goes on only if
    // PolePrzechodnie accepts the field's class, taken from the field or, when none exists yet,
    // from the object's class.
    if (nrGlowy >= 0) {
        TPole* pole = IstniejacePole(nrGlowy);
        if (reszta.empty())
            return pusta(); // a described field without a value
        if (!PolePrzechodnie(pole ? pole->DajKlase() : KlasaObiektu()->TypPolaNr(nrGlowy)))
            return donikad();
        TObiekt* dalej = ObiektZaPolem(pole, reszta);
        if (!dalej)
            return pusta(); // a described field that holds no object yet
        return dalej->DajTrescWgSciezki(reszta, preferujTekst, sprawdzSciezke);
    }
    if (const TDeklWlasciwosci* w = KlasaObiektu()->Wlasciwosc(glowa)) {
        // A plain property ends the path; more path after it leads nowhere.
        if (JestProstaWlasciwosc(*w)) {
            if (!reszta.empty())
                return donikad();
            TWariant v = WartoscWlasciwosci(*this, *w);
            return preferujTekst ? TWariant(v.DoTekstu()) : v;
        }
        // A property holding an object answers that object's value, or goes on in it through
        // ObiektDalej.
        TObiektBazowy* obiekt = ObiektWlasciwosci(*this, *w);
        if (reszta.empty())
            return obiekt ? obiekt->GetJakoVariant() : pusta();
        TObiekt* dalej = ObiektDalej(obiekt, reszta);
        if (!dalej)
            return pusta();
        return dalej->DajTrescWgSciezki(reszta, preferujTekst, sprawdzSciezke);
    }
    // A head that is neither a field nor a property leads nowhere: Null, empty text with
    // preferujTekst, or unassigned with sprawdzSciezke.
    return donikad();
}

// Initial values, zeroing ---------------------------------------------------------------------

namespace {

// A plain value of the argument lists as a variant; false for pointers and objects.
bool WartoscProsta(const TWartoscOznaczona& w, TWariant& wynik) {
    // Integer kinds become 64-bit, boolean is any non-zero, narrow texts stay 8-bit and wide ones
    // go through JakoTekst; pointer and object are left to the caller, and any other kind throws.
    switch (w.Rodzaj) {
    case vtInteger:
    case vtInt64:
        wynik = TWariant(static_cast<int64_t>(w.Calkowita));
        return true;
    case vtBoolean:
        wynik = TWariant(w.Calkowita != 0);
        return true;
    case vtExtended:
        wynik = TWariant(w.Zmienna);
        return true;
    case vtCurrency:
        wynik = TWariant::Waluta(w.Calkowita);
        return true;
    case vtChar:
    case vtString:
    case vtAnsiString:
        wynik = TWariant::Tekst8(w.Tekst8);
        return true;
    case vtPChar:
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        wynik = TWariant(w.JakoTekst());
        return true;
    case vtVariant:
        wynik = w.Wariant;
        return true;
    case vtPointer:
    case vtObject:
        return false;
    default:
        throw JXException(
            Format(u"%s: Błędny typ wartości %d", {u"WD", static_cast<int>(w.Rodzaj)}));
    }
}

} // namespace

void TObiekt::WpiszDane(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci) {
    TBlokadaObiektu blokada(this);
    // Keys and values pair by position; when the values run out the loop stops, and keys beyond
    // them get no value.
    for (size_t i = 0; i < ktorePola.size(); ++i) {
        const TWartoscOznaczona& klucz = ktorePola[i];
        // The addressed field (cel, nr), or, for a path that names an object, that object.
        TObiekt* cel = this;
        TObiektBazowy* obiekt = nullptr;
        NrPola nr = -1;
        // An integer key is a field number of this object; a text key is a path, made on the way,
        // addressing a field of some object or an object itself.
        if (klucz.Rodzaj == vtInteger) {
            nr = static_cast<NrPola>(klucz.Calkowita);
        } else if (klucz.Rodzaj == vtUnicodeString || klucz.Rodzaj == vtAnsiString ||
                   klucz.Rodzaj == vtWideString) {
            String sciezka = klucz.JakoTekst();
            TObiektBazowy* o = ObiektIPole(sciezka, nr, true);
            if (!o)
                throw JXException(Format(u"%s: Błędne podpole = \"%s\"", {u"WD", sciezka}));
            if (nr < 0)
                obiekt = o;
            else
                cel = static_cast<TObiekt*>(o); // only objects with fields answer a number
        } else {
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"WD"}));
        }
        if (i >= jakieWartosci.size())
            break;
        const TWartoscOznaczona& w = jakieWartosci[i];
        TWariant prosta;
        if (WartoscProsta(w, prosta)) {
            if (obiekt)
                obiekt->SetJakoVariant(prosta);
            else
                cel->SetVariantowo(nr, prosta);
        } else if (w.Rodzaj == vtPointer) {
            if (w.Wskaznik)
                throw JXException(Format(u"Błąd inicjalizacji w %s:\rźródło danych jest typu %s",
                                         {NazwaKlasy(), u"Pointer"}));
            if (obiekt)
                obiekt->UstawMaWartosc(-1, false);
            else
                cel->SetMaWartosc(nr, false);
        } else if (obiekt) {
            // An object named by the path takes the given object's data.
            if (!w.Obiekt)
                throw JXException(
                    Format(u"Błąd inicjalizacji w %s:\rpróba wpisania wartości typu %s do pola %s",
                           {NazwaKlasy(), u"nil", klucz.JakoTekst()}));
            obiekt->KopiujDane(w.Obiekt, nullptr);
        } else {
            TObiektBazowy* o = w.Obiekt;
            TKlasaPola klasaPola = cel->KlasaObiektu()->TypPolaNr(nr);
            if (!o || !klasaPola)
                throw JXException(
                    Format(u"Błąd inicjalizacji w %s:\rpróba wpisania wartości typu %s do pola %s",
                           {NazwaKlasy(), o ? o->NazwaKlasy() : String(u"nil"),
                            cel->KlasaObiektu()->NazwaPolaNr(nr)}));
            // A pointer field keeps the given object, a reference field refers to it; both go
            // through their setters, which set the bit and call the hook.
            if (klasaPola == &TPoleWskObiektu::Klasa())
                cel->SetObiektPola(nr, o);
            else if (klasaPola == &TPoleRefObiektu::Klasa())
                cel->SetRefPola(nr, o);
            else {
                // Any other field takes the object's data (its sub-object, or a copy of the value).
                cel->ZapewnijPole(nr, nullptr, true);
                // KopiujDane bypasses the setters, so the bit and the change hook are set by hand.
                cel->IstniejacePole(nr)->KopiujDane(o, nullptr);
                cel->UstawMaWartosc(nr, true);
                cel->PoleZmienione(nr);
            }
        }
    }
}

TObiekt* TObiekt::Inicjuj(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci) {
    TBlokadaObiektu blokada(this);
    // Unlike ZerujDane the slot array keeps its size, its slots emptied; the object itself is
    // answered for chaining.
    ZwolnijPola();
    // Bits of freed fields would otherwise outlive them.
    FMaWartosc.Wyczysc();
    WpiszDane(ktorePola, jakieWartosci);
    return this;
}

void TObiekt::ZwolnijPola() {
    for (int i = OstUzywanePole(); i >= 0; --i) {
        TPole* p = FPola[static_cast<size_t>(i)];
        // Each slot is emptied before its field is freed, so the dying field is no longer found
        // through FPola.
        FPola[static_cast<size_t>(i)] = nullptr;
        ZwolnijWlasnePole(p);
    }
}

void TObiekt::ZwolnijWlasnePole(TPole* pole) {
    // Fields in the block, or lent to it, are destroyed in place by Zniszcz; others are freed by
    // ZwolnijPole.
    if (pole && !FBlok.Zniszcz(pole))
        ZwolnijPole(pole);
}

void TObiekt::ZerujDane() {
    TBlokadaObiektu blokada(this);
    ZwolnijPola();
    // Also shrinks the slot array, so OstUzywanePole becomes -1.
    FPola.clear();
    FMaWartosc.Wyczysc();
}

String TObiekt::NazwaPotomka(const TObiektBazowy* potomek) const {
    // Only a child held directly in a slot has a name; otherwise the empty text.
    int nr = NrTegoPola(potomek);
    return nr < 0 ? String() : KlasaObiektu()->NazwaPolaNr(static_cast<NrPola>(nr));
}
