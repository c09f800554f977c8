#pragma once
// The version of the running system and the Terminal Services test.
#include "JXFunkcje/WersjaSystemu.h"

// Computed on the first call; every call answers a copy.
TOSVer DajWersjeSystemu();

// Whether the system's suite includes Terminal Services; asked once, on NT 2000 or later only.
bool CzyUslugiTerminalowe();
