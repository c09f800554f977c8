#pragma once
// A field holding a list of wide texts; its lines travel as UTF-8 in the byte form.
#include "TypyPolBazowe/Pola/TPoleListyTekstow.h"

class TPoleWideStrList : public TPoleListyTekstow {
    JX_KLASA(TMetaObiektu)
public:
    explicit TPoleWideStrList(TObiektBazowy* rodzic = nullptr) : TPoleListyTekstow(rodzic) {}
    void UsunZnakiSterujZPol() override;

protected:
    bool Szeroka() const override { return true; }
    void ZapiszLinie(TStream& p_Strumien, const String& linia,
                     TZapisywaczDanych* p_Zapisywacz) const override;
    String WczytajLinie(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) const override;
};
