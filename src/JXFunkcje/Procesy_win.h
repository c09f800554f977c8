#pragma once
// Starting a program and waiting for it.
#include "JXFunkcje/Tekst.h"

// Runs "program" parameters with the show mode and waits at most limitSekund (-1: no limit).
// true with the exit code in decimal in wynik; false with the Polish error text in wynik after
// a failed start, a time-out (the program goes on running) or a failed wait. Never raises.
bool UruchomProces(const String& program, const String& parametry, String& wynik,
                   int limitSekund, int trybPokazania);
