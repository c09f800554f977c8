/*
 * Base object that fields and other objects can point at. Construction records it in its parent's
 * reference set, and ending its life walks its own set so each referrer clears its pointer.
 * ZakonczZycie releases references, then zeroes data, then calls PrzedZwolnieniem, and wraps
 * failures with the class name and path. ObiektIPole resolves paths upward through "Self" and "^",
 * while DajSciezkeOd builds a path by asking each parent, through NazwaPotomka, what it calls its
 * child.
 */
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

#include <algorithm>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

const TMetaObiektu& TObiektBazowy::Klasa() {
    static const TMetaObiektu k(u"TObiektBazowy", &TPole::Klasa(), nullptr);
    return k;
}

TObiektBazowy::TObiektBazowy(TObiektBazowy* rodzicRzekomy) : FRodzic(rodzicRzekomy) {
    if (FRodzic)
        FRodzic->DodajRef(this);
    PoUtworzeniu();
}

TObiektBazowy::~TObiektBazowy() noexcept(false) { ZakonczZycie(); }

void TObiektBazowy::Zwolnij() {
    ZakonczZycie();
    delete this;
}

void TObiektBazowy::ZakonczZycie() {
    // The flag is set before any step, so the sequence runs once only. This holds whether a
    // derived destructor and the base destructor both call it, or Zwolnij runs before the
    // destructor. A step that throws still leaves the flag set.
    if (FZakonczony)
        return;
    FZakonczony = true;
    try {
        ZwolnijReferencje();
    } catch (const Exception& e) {
        throw JXException(Format(u"Wyjątek w ZwolnijReferencje w %s.Destroy (%s): %s",
                                 {NazwaKlasy(), DajSciezke(), e.Message()}));
    }
    try {
        ZerujDane();
    } catch (const Exception& e) {
        throw JXException(Format(u"Wyjątek w ZerujDane w %s.Destroy (%s): %s",
                                 {NazwaKlasy(), DajSciezke(), e.Message()}));
    }
    PrzedZwolnieniem();
}

void TObiektBazowy::ZwolnijReferencje() {
    // Each referrer is popped before ZerujRefDo is called, so the loop ends even when that call
    // does not remove the referrer from the set.
    while (MaJakiesRef()) {
        TPole* p = FListaRef->back();
        FListaRef->pop_back();
        p->ZerujRefDo(this);
    }
    if (FRodzic) {
        FRodzic->UsunRef(this);
        FRodzic = nullptr;
    }
}

void TObiektBazowy::DodajRef(TPole* pole) {
    if (!FListaRef)
        FListaRef = std::make_unique<std::vector<TPole*>>();
    // Binary insertion keeps the vector sorted and free of duplicates, so adding the same field
    // twice records it once.
    auto it = std::lower_bound(FListaRef->begin(), FListaRef->end(), pole);
    if (it == FListaRef->end() || *it != pole)
        FListaRef->insert(it, pole);
}

void TObiektBazowy::UsunRef(TPole* pole) {
    if (!FListaRef)
        return;
    auto it = std::lower_bound(FListaRef->begin(), FListaRef->end(), pole);
    if (it != FListaRef->end() && *it == pole)
        FListaRef->erase(it);
}

bool TObiektBazowy::MaRefOd(const TPole* pole) const {
    return FListaRef &&
           std::binary_search(FListaRef->begin(), FListaRef->end(), const_cast<TPole*>(pole));
}

void TObiektBazowy::ZerujRefDo(TObiektBazowy* obiekt) {
    if (FRodzic == obiekt)
        FRodzic = nullptr;
}

// Each leading "^" climbs one parent: "^^" from a grandchild makes two recursive calls and returns
// the grandparent. A missing parent on the way yields null, and so does any other path.
TObiektBazowy* TObiektBazowy::ObiektIPole(StringView sciezka, NrPola& nrPola, bool tworz) {
    nrPola = -1;
    if (SameText(sciezka, u"Self"))
        return this;
    if (!sciezka.empty() && sciezka[0] == u'^') {
        if (!FRodzic)
            return nullptr;
        if (sciezka.size() == 1)
            return FRodzic;
        return FRodzic->ObiektIPole(sciezka.substr(1), nrPola, tworz);
    }
    return nullptr;
}

String TObiektBazowy::NazwaPotomka(const TObiektBazowy*) const { return String(); }

String TObiektBazowy::DajSciezke() const {
    return DajSciezkeOd(nullptr);
}

String TObiektBazowy::DajSciezkeOd(const TObiektBazowy* korzen) const {
    String sciezka;
    const TObiektBazowy* o = this;
    // Climbs while each parent names its child, and an unnamed link stops the climb. Example: root
    // of class TR holds A as "A", and A holds B as "[2]". From B, sciezka becomes "[2]", then
    // "A[2]" with no dot before a bracket. With no korzen the root then adds ".", giving
    // "TR.A[2]"; with korzen R the result is "A[2]".
    while (o != korzen && o->FRodzic) {
        String nazwa = o->FRodzic->NazwaPotomka(o);
        if (nazwa.empty())
            break;
        if (!sciezka.empty() && sciezka[0] != u'[')
            sciezka.insert(sciezka.begin(), u'.');
        sciezka = nazwa + sciezka;
        o = o->FRodzic;
    }
    if (o == korzen)
        return sciezka;
    if (!sciezka.empty() && sciezka[0] != u'[')
        sciezka.insert(sciezka.begin(), u'.');
    return o->NazwaKlasy() + sciezka;
}

TWariant TObiektBazowy::GetJakoVariant() const { return TWariant(GetJakoString()); }

void TObiektBazowy::SetJakoVariant(const TWariant& wartosc) { SetJakoString(wartosc.DoTekstu()); }

// The object's own text form arrives with the stored forms; until then an object answers its
// class name and takes no text.
String TObiektBazowy::GetJakoString() const { return NazwaKlasy(); }

void TObiektBazowy::SetJakoString(const String& wartosc) {
    throw JXException(Format(u"%s: Brak implementacji %s", {NazwaKlasy(), u"SetJakoString"}));
    (void)wartosc;
}
