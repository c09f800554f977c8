#pragma once
// Folders named by the user in place of those the registry gave, the same from the folder change
// dialog and from the command line: they stay in memory until a successful update writes them.
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

// Every record of ProgramyJX, of every user and every program, gets the two folders.
void ZmienFolderyProgramow(TAktualizacjaJX& p_Aktualizacja, const String& p_FolderProgramu,
                           const String& p_FolderDanych);

// The chosen user's records hold the 32-bit program-files record "PF32" (letter case ignored).
bool CzyJestRekordPF32(TAktualizacjaJX& p_Aktualizacja);
