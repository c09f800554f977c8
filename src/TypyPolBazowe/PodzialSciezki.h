#pragma once
// Splits an object path at its first "." or "[": the head, and the rest ("." dropped, "[" kept,
// where a list resolves it as an index).
#include "Tekst.h"

void PodzielSciezke(StringView sciezka, StringView& glowa, StringView& reszta);
