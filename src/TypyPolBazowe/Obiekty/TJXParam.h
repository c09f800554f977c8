#pragma once
// Data objects that live by counted references, and the one that carries a list of tagged
// values in its field 0, "Parametry", forwarding the list operations to it.
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

class TJXParamBazowy : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TJXParamBazowy(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    ~TJXParamBazowy() noexcept(false) override { ZakonczZycie(); }
    int _AddRef() { return ++FRefCount; }
    // Frees the object when the last reference goes.
    int _Release();
    int IleReferencji() const { return FRefCount; }

private:
    int FRefCount = 0;
};

class TJXParam : public TJXParamBazowy {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Parametry = 0 };
    explicit TJXParam(TObiektBazowy* rodzic = nullptr) : TJXParamBazowy(rodzic) {}

    TArrayOfConst* GetParametry();
    int IleParam() const;
    const TWartoscOznaczona& GetParamNr(int NrParam);
    String ParamToStr(int NrParam);
    bool JestTakiParam(const TWartoscOznaczona& Param, int& Gdzie);
    bool JestTakiParam(const String& Param, int& Gdzie);
    bool JestTakiParam(int32_t Param, int& Gdzie);
    void UsunParamNr(int NrParam);
    // Answers the object itself, for chaining.
    TJXParam* DodajGdyBrak(const TListaWartosci& Params);
    void DodajParamGdyBrak(const TListaWartosci& Params);
};
