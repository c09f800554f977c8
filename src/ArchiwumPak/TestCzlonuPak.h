#pragma once
// The test of one archive member that "JXPak test" and the patch builder's check both make:
// its data lie in the archive, its name keeps it in the target folder, and its stream inflates
// to exactly its size and ends with a matching checksum.
#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/ZrodloBajtow.h"

// What is wrong with member p_Opis (named p_Nazwa) whose data start at p_Poczatek; empty text
// when it is sound.
String WadaCzlonuPak(IZrodloBajtow& p_Zrodlo, const TSpisPak& p_Spis, int64_t p_Poczatek,
                     const TOpisPliku& p_Opis, const String& p_Nazwa, bool p_English);
