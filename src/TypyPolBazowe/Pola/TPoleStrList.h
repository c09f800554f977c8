#pragma once
// A string-list field.
#include "TypyPolBazowe/Pola/TPoleListyTekstow.h"

class TPoleStrList : public TPoleListyTekstow {
    JX_KLASA(TMetaObiektu)
public:
    explicit TPoleStrList(TObiektBazowy* rodzic = nullptr) : TPoleListyTekstow(rodzic) {}
    void UsunZnakiSterujZPol() override;

protected:
    // Each line as a text field writes itself.
    void ZapiszLinie(TStream& p_Strumien, const String& linia,
                     TZapisywaczDanych* p_Zapisywacz) const override;
    String WczytajLinie(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) const override;
};
