#pragma once
// What a control with validation does when the data type of its TWalidacja changes; the
// library's extended edit implements it. A validator also takes such a control for the library's
// extended edit, whose decimal numbers it holds to their digits and decimals.
#include "JXKontrolki/Sprawdzenia/TTypDanych.h"

class IKontrolkaZWalidacja {
public:
    virtual void PrzywrocWyglad() = 0;
    virtual void PoZmianieTypuDanych(TTypDanych p_Typ) = 0;
    virtual void OdswiezIkonke() = 0;
    // The change handling once more: validation and colours.
    virtual void SprawdzPonownie() = 0;
    virtual TTypDanych DajTypDanych() = 0;

protected:
    ~IKontrolkaZWalidacja() = default;
};
