#pragma once
// A list of pointers that owns nothing.
#include "TypyPolBazowe/Listy/TListaBazowa.h"

class TListaWskObiektow : public TListaBazowa {
    JX_KLASA(TMetaListy)
public:
    explicit TListaWskObiektow(TObiektBazowy* rodzic = nullptr) : TListaBazowa(rodzic) {}
    // A shorter pointer list gets nil entries.
    void WyrownajDoListy(const TListaBazowa* lista, bool zachowajPojemnosc = false) override;

protected:
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
};
