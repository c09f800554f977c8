#pragma once
// Polish bank account number (NRB, 26 digits) with its IBAN check, written with or without "PL",
// spaces and dashes. A blank text is valid.
#include "JXFunkcje/Tekst.h"

bool PoprawnyNrKonta(StringView p_Tekst);
