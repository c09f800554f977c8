#pragma once
// The validation settings of an input control: the kind of data it holds, the colour of valid
// text and the parameters of the checks. The control that owns it is its Owner.
#include <cstdint>

#include "JXFunkcje/DataCzas.h"
#include "JXKontrolki/Sprawdzenia/KoloryWalidacji.h"
#include "JXKontrolki/Sprawdzenia/TOpcjaWymagalnosci.h"
#include "JXKontrolki/Sprawdzenia/TTypDanych.h"

class Control; // of the window layer: Win32 builds only

class TWalidacja {
public:
    explicit TWalidacja(Control* AOwner = nullptr) : FOwner(AOwner) {}
    TWalidacja(const TWalidacja&) = delete;
    TWalidacja& operator=(const TWalidacja&) = delete;

    Control* Owner() const { return FOwner; }

    TTypDanych TypDanych() const { return FTypDanych; }
    // Stores the type; an owner with IKontrolkaZWalidacja then restores its look, adapts itself
    // to the type, refreshes its icon and checks its text again (the look and the check not
    // while its form is loading). Win32 builds.
    void SetTypDanych(TTypDanych p_Typ);

    // Valid text; KolorDomyslny for dates and times means green when read-only, else blue.
    TKolor Kolor = KolorNiebieski;
    bool UjemneTez = false;     // negative numbers allowed
    bool Cyfry = true;          // dictionary codes may hold digits
    bool Znaki = true;          // ... Latin letters
    bool TylkoDuze = true;      // ... are upper-cased
    bool PolskieTez = false;    // ... may hold Polish letters
    String ZnakiDodatkowe;      // ... may hold these characters too
    TDateTime DataWaznosci = 0; // for the WIT and WIP references
    int16_t Kontekst = 0;       // the application's own
    int32_t KodSlownika = 0;    // the application's own
    int16_t MaxLiczbaCyfr = 0;  // digits of a decimal number; 0: no limit
    int16_t Precyzja = -1;      // decimals of a decimal number; -1: no limit, 0: none
    // Bounds of integers: stepping ignores a bound of 0, the range check takes both literally
    // once either is not 0.
    int32_t MinWartosc = 0;
    int32_t MaxWartosc = 0;

    // A stepped integer kept within the bounds, and not negative unless allowed.
    int32_t PoprawWgMinMax(int32_t p_Value) const;

    // Win32 builds. Runs the validator of the type on the owner: an empty text is invalid when
    // required, valid text is grey when the field is not to be filled in; answers whether the
    // text is valid and colours it.
    bool DefSprawdzPoprawnosc(TOpcjaWymagalnosci p_Wymagalnosc, int p_MaxLength);
    // Win32 builds. The folder browser on the owner's text; a chosen folder becomes its text.
    void PobierzKatalog();

private:
    Control* FOwner;
    TTypDanych FTypDanych = tdBrak;
};
