#pragma once
// A list of pointers that owns nothing.
#include "TListaBazowa.h"

class TListaWskObiektow : public TListaBazowa {
    JX_KLASA(TMetaListy)
public:
    explicit TListaWskObiektow(TObiektBazowy* rodzic = nullptr) : TListaBazowa(rodzic) {}
};
