/*
 * Owns one object for an interface reference; the destructor deletes whatever is still held.
 */
#include "JXKontrolki/Kontrolki/TImplemAutoFree.h"

#include "JXFunkcje/Wyjatki.h"

TImplemAutoFree::~TImplemAutoFree() noexcept(false) {
    delete FObject;
}

void TImplemAutoFree::FreeAutoFreeObj() {
    if (FObjectDestroyed)
        throw JXException(u"FreeAutoFreeObj: obiekt został już zwolniony!");
    FObjectDestroyed = true;
    // The pointer is cleared before the delete so the destructor does not free the object again.
    TObject* o = FObject;
    FObject = nullptr;
    delete o;
}

IAutoFree* AutoFree(TObject* p_Object) {
    auto* a = new TImplemAutoFree(p_Object);
    a->_AddRef();
    return a;
}
