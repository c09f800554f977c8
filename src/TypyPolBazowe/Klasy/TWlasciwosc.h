#pragma once
// One described field of a class description: its name and its field class. The class is held
// as a number (the kernel's number of the class) and reached as a class through Typ.
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TWlasciwosc : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Nazwa = 0, ReferencjaTypu = 1 };
    explicit TWlasciwosc(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}

    String GetNazwa() const { return GetTekstPola(Nazwa); }
    TKlasaPola GetTyp() const;
    void SetTyp(TKlasaPola p_Typ);
    // The ordinal value of the instance's declared property of this name, as a Boolean.
    bool Zapisywane(const TObiekt* p_Instancja) const;
};
