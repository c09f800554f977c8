/*
 * Describes the two classes and carries out TJXParam's list operations on field 0, which is
 * described as a TArrayOfConst. Every operation except IleParam reaches the list through
 * GetParametry, which makes the field on first need. So even a read such as GetParamNr or
 * ParamToStr creates the list. IleParam only looks, and answers 0 when no list exists.
 */
#include "TypyPolBazowe/Obiekty/TJXParam.h"

JX_OPIS_KLASY(TJXParamBazowy, TMetaTObiektu, u"TJXParamBazowy", &TObiekt::Klasa(),
              FabrykaKlasy<TJXParamBazowy>);

JX_OPIS_KLASY(TJXParam, TMetaTObiektu, u"TJXParam", &TJXParamBazowy::Klasa(),
              FabrykaKlasy<TJXParam>,
              {{TJXParam::Parametry, u"Parametry",
                []() -> const TMetaPola& { return TArrayOfConst::Klasa(); }}});

int TJXParamBazowy::_Release() {
    // The count starts at 0, so Zwolnij runs only when a release brings it back to exactly zero;
    // the answer is the count left after the decrement.
    int zostalo = --FRefCount;
    if (zostalo == 0)
        Zwolnij();
    return zostalo;
}

TArrayOfConst* TJXParam::GetParametry() {
    return static_cast<TArrayOfConst*>(PoleObiektowe(Parametry, &TArrayOfConst::Klasa()));
}

int TJXParam::IleParam() const {
    auto* lista = static_cast<const TArrayOfConst*>(IstniejacePole(Parametry));
    return lista ? lista->IleParam() : 0;
}

const TWartoscOznaczona& TJXParam::GetParamNr(int NrParam) {
    return GetParametry()->GetParametry(NrParam);
}

String TJXParam::ParamToStr(int NrParam) {
    return GetParametry()->GetParamString(NrParam);
}

bool TJXParam::JestTakiParam(const TWartoscOznaczona& Param, int& Gdzie) {
    return GetParametry()->JestTakiParam(Param, Gdzie);
}

bool TJXParam::JestTakiParam(const String& Param, int& Gdzie) {
    return GetParametry()->JestTakiParam(Param, Gdzie);
}

bool TJXParam::JestTakiParam(int32_t Param, int& Gdzie) {
    return GetParametry()->JestTakiParam(Param, Gdzie);
}

void TJXParam::UsunParamNr(int NrParam) {
    GetParametry()->UsunParamNr(NrParam);
}

TJXParam* TJXParam::DodajGdyBrak(const TListaWartosci& Params) {
    GetParametry()->DodajGdyBrak(Params);
    return this;
}

void TJXParam::DodajParamGdyBrak(const TListaWartosci& Params) {
    GetParametry()->DodajGdyBrak(Params);
}
