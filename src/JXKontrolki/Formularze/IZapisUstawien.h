#pragma once
// A control that keeps settings of its own in its window's remembered parameters, under names
// that begin with its prefix (its name and ".").
#include "JXFunkcje/TParameters.h"

class IZapisUstawien {
public:
    virtual void OdczytajUstawienia(const TParameters& p_Parametry, const String& p_Prefiks) = 0;
    virtual void ZapiszUstawienia(TParameters& p_Parametry, const String& p_Prefiks) = 0;

protected:
    ~IZapisUstawien() = default;
};
