/*
 * Implements the counted reference. Each change of target unregisters the field from the old
 * target and registers it with the new one, and the destructor drops the target so no
 * back-reference outlives the field.
 */
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"

#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

const TMetaPola& TPoleRefObiektu::Klasa() {
    static const TMetaPola k(u"TPoleRefObiektu", &TPoleWskObiektu::Klasa(),
                             FabrykaKlasy<TPoleRefObiektu>,
                             MiejscePola<TPoleRefObiektu>());
    return k;
}

TPoleRefObiektu::~TPoleRefObiektu() noexcept(false) {
    UstawWartosc(nullptr);
}

void TPoleRefObiektu::UstawWartosc(TObiektBazowy* obiekt) {
    // Setting the same target again returns at once, so the field is never registered twice with
    // one object.
    if (obiekt == FWartosc)
        return;
    // The old and the new target are locked one after the other, never both at once.
    if (FWartosc) {
        TBlokadaObiektu blokada(FWartosc);
        FWartosc->UsunRef(this);
    }
    FWartosc = obiekt;
    if (obiekt) {
        TBlokadaObiektu blokada(obiekt);
        obiekt->DodajRef(this);
    }
}

void TPoleRefObiektu::ZerujRefDo(TObiektBazowy* obiekt) {
    if (FWartosc == obiekt)
        FWartosc = nullptr;
}
