#pragma once
// Whether a text can name a folder: none of the characters " * < > ? | and one colon at most.
#include "JXFunkcje/Tekst.h"

bool PoprawnaSciezka(StringView p_Tekst);
