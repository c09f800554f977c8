#pragma once
// Splits an object path at its first "." or "[": the head, and the rest ("." dropped, "[" kept,
// where a list resolves it as an index).
#include "JXFunkcje/Tekst.h"

void PodzielSciezke(StringView sciezka, StringView& glowa, StringView& reszta);
// A list's index at the start of a path: "[n]" with n of 1 to 10 digits; the rest after it
// (a "." after the "]" dropped). False when the path does not start so.
bool PodzielIndeks(StringView sciezka, int& nr, StringView& reszta);
