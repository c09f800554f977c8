/*
 * Implements the non-owning pointer field. Its variant and string forms show the address as an
 * integer, but setting them takes only zero or the address already held. Comparison depends on the
 * comparer's reference mode: it ignores references, compares target paths, or compares the targets
 * themselves. Copying keeps the same pointer and reports the field to the copier. The byte form
 * stores the target's index among written objects; reading leaves the pointer nil and passes the
 * index to the reader.
 */
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

#include <cstdint>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Formy/Bajty/TOdczytywaczDanych.h"
#include "TypyPolBazowe/Formy/Bajty/TZapisywaczDanych.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"
#include "TypyPolBazowe/Listy/TKopierDanych.h"
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

const TMetaPola& TPoleWskObiektu::Klasa() {
    static const TMetaPola k(u"TPoleWskObiektu", &TPole::Klasa(), FabrykaKlasy<TPoleWskObiektu>,
                             MiejscePola<TPoleWskObiektu>());
    return k;
}

TPoleWskObiektu::~TPoleWskObiektu() noexcept(false) {
    FWartosc = nullptr;
}

TWariant TPoleWskObiektu::GetJakoVariant() const {
    return TWariant(static_cast<int64_t>(reinterpret_cast<intptr_t>(FWartosc)));
}

String TPoleWskObiektu::GetJakoString() const {
    return IntToStr(static_cast<int64_t>(reinterpret_cast<intptr_t>(FWartosc)));
}

// A pointer never comes from outside text: only nil and the value already held are taken, so a
// stored or imported number cannot make the field point at arbitrary memory.
void TPoleWskObiektu::SetJakoVariant(const TWariant& wartosc) {
    // A value equal to the held address changes nothing, so the field's own GetJakoString text can
    // be set back without error.
    int64_t v = wartosc.DoInt64();
    if (v == 0)
        UstawWartosc(nullptr);
    else if (v != static_cast<int64_t>(reinterpret_cast<intptr_t>(FWartosc)))
        throw JXException(
            Format(u"%s: niedozwolony adres obiektu = %s", {NazwaKlasy(), IntToStr(v)}));
}

void TPoleWskObiektu::SetJakoString(const String& wartosc) {
    SetJakoVariant(TWariant(wartosc));
}

int TPoleWskObiektu::PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    const TObiektBazowy* inny = static_cast<const TPoleWskObiektu&>(p_Pole).FWartosc;
    // In ignore mode every pair is equal, even nil against a target.
    if (p_Porownywacz && p_Porownywacz->TrybPorownRef == tprIgnorujRef)
        return 0;
    // A pointer to nothing comes before one to something, whatever the mode.
    if (!FWartosc || !inny)
        return FWartosc ? 1 : (inny ? -1 : 0);
    if (p_Porownywacz && p_Porownywacz->TrybPorownRef == tprRefJakoSciezki) {
        // Each target's path from its own side's root.
        String a = FWartosc->DajSciezkeOd(p_Porownywacz->ObiektCo);
        String b = inny->DajSciezkeOd(p_Porownywacz->ObiektZCzym);
        // Paths compare with letter case mattering.
        int w = PorownajTeksty(a, b, rlRozmLiterWazny, 127);
        return w < 0 ? -1 : (w > 0 ? 1 : 0);
    }
    // The same target counts as equal without comparing its contents.
    if (FWartosc == inny)
        return 0;
    if (p_Porownywacz) {
        // A pair the comparer reports as already under comparison counts as equal. Otherwise the
        // pair is reported before the targets are compared, so pointers that lead back to a pair
        // already being compared end at 0.
        if (p_Porownywacz->SaPorownywane(this, &p_Pole))
            return 0;
        p_Porownywacz->Porownuje(this, &p_Pole);
    }
    // Without a comparer the targets are compared directly, with no pair tracking.
    return FWartosc->Porownaj(inny, p_Porownywacz);
}

void TPoleWskObiektu::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    UstawWartosc(static_cast<const TPoleWskObiektu&>(p_Pole).FWartosc);
    // With no copier the copy keeps pointing at the source's own target.
    if (p_Kopier)
        p_Kopier->ZapamietajWskazanie(this);
}

String TPoleWskObiektu::WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const {
    return FWartosc ? FWartosc->WartWgMaski(p_Maska, p_FS) : String();
}

void TPoleWskObiektu::ZapiszWStrumieniu(TStream& p_Strumien,
                                        TZapisywaczDanych* p_Zapisywacz) const {
    // Target index 4 is stored as 5; with no writer the -1 gives 0, the same as an unwritten
    // target.
    int nr = p_Zapisywacz ? p_Zapisywacz->NrObiektu(FWartosc) : -1;
    ZapiszLicznik(p_Strumien, nr + 1);
}

void TPoleWskObiektu::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    int32_t nr = WczytajLicznik(p_Strumien);
    // The old target is dropped even when nr is 0. A positive nr goes to the reader along with
    // this field, and without a reader it is discarded.
    UstawWartosc(nullptr);
    if (p_Odczytywacz && nr > 0)
        p_Odczytywacz->DodajRef(this, nr);
}
