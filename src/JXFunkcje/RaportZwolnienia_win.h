#pragma once
// Where a release that fails in a destructor is told. A destructor never raises: the error goes
// to this report (by default the library's error log) and the destruction goes on. Code that
// must fail loudly releases explicitly (Close) before the owner is destroyed.
#include "Tekst.h"

using TRaportZwolnienia = void (*)(const String& p_Tekst);

// nullptr brings back the default, the error log.
void UstawRaportZwolnienia(TRaportZwolnienia p_Raport);

// Tells the report; never raises.
void ZglosBladZwolnienia(const String& p_Tekst) noexcept;
