/*
 * Registers the overlay class and gives its objects a checked way to the IJXDostep of their form.
 */
#include "JXKontrolki/Kontrolki/TNakladkaObiekt.h"

#include "JXFunkcje/Wyjatki.h"

JX_OPIS_KLASY(TNakladkaObiekt, TMetaTObiektu, u"TNakladkaObiekt", &TObiekt::Klasa(),
              FabrykaKlasy<TNakladkaObiekt>);

IJXDostep* TNakladkaObiekt::JXDostep() const {
    if (!FJXDostep)
        throw EAssertionFailed(u"Brak uchwytu do JXDostep", "TypyNakladkaObiekt", 30);
    void* p = nullptr;
    if (FJXDostep->QueryInterface(IID_IJXDostep, &p) != S_OK_ || !p)
        return nullptr;
    auto* d = static_cast<IJXDostep*>(p);
    // The count the query added is given back at once, so the caller holds an uncounted pointer,
    // as FJXDostep is.
    d->_Release();
    return d;
}
