#pragma once
// The overlay object of a form: the parent of the data objects the form makes, through which
// they reach the form's access to the host's services.
#include "JXKontrolki/Kontrolki/IJXDostep.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TNakladkaObiekt : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TNakladkaObiekt(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    // Not counted: the form outlives its overlay.
    IInterface* FJXDostep = nullptr;
    // Asserts that the access is set; nil when the object set does not give IJXDostep.
    IJXDostep* JXDostep() const;
};
