#pragma once
// Splitting the installer's own payload into a folder (the layout is in OperacjePakRozpak.h).
#include <windows.h>

#include <cstdint>

#include "JXFunkcje/CzasLokalnyNaUTC.h"
#include "JXFunkcje/Tekst.h"

// The raw-data resource of that name in the running executable; a missing one gives a null
// address and size 0.
void CzytajZasob(const String& nazwa, const uint8_t*& adres, uint32_t& wielkosc);

// Sets the file's last-write time from a local date-time, by the machine's time-zone rules for
// that date or by the given ones, not by today's offset: a payload file keeps the same moment
// whichever season the patch is split in. Answers the system's error code, 0 on success.
DWORD UstawCzasPliku(HANDLE plik, TDateTime data);
DWORD UstawCzasPliku(HANDLE plik, TDateTime data, const TStrefaCzasowa& strefa);

// Writes every file of the payload into the folder (with its trailing separator) and dates it.
// A missing or malformed version record or file table raises; any later fault gives false and
// the damaged-patch text in bledy, in the chosen language.
bool RozdzielPoprawke(const String& folder, String& program, String& wersja, bool english,
                      String& bledy);

// Files are unscrambled and written through a buffer of this many bytes (a whole number of
// words, so the pieces come out as the whole would).
const uint32_t WielkoscKawalkaPodzialu = 1024 * 1024;
