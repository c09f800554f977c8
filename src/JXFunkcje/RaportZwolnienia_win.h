#pragma once
// Where a release that fails in a destructor is told. A destructor never raises: the error goes
// to this report and the destruction goes on. Code that must fail loudly releases explicitly
// (Close) before the owner is destroyed. The report is the library's error log in a program that
// has one (the log names itself when it is linked in), else the debugger's output: a program that
// only opens files does not load the log's start-up machinery with it.
#include "JXFunkcje/Tekst.h"

using TRaportZwolnienia = void (*)(const String& p_Tekst);

// nullptr brings back the default.
void UstawRaportZwolnienia(TRaportZwolnienia p_Raport);
// The default for the whole program; the error log sets itself.
void UstawDomyslnyRaportZwolnienia(TRaportZwolnienia p_Raport);

// Tells the report; never raises.
void ZglosBladZwolnienia(const String& p_Tekst) noexcept;
