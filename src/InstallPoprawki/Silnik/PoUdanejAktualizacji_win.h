#pragma once
// What a successful update leaves behind, the same from the window and from the command line:
// the working folder emptied and removed, and changed folders written to the registry.
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

// Removing the folder itself fails silently while it still holds subfolders (the emergency
// folders with their files).
void UsunFolderRoboczy(TAktualizacjaJX& p_Aktualizacja);

// The first record of ProgramyJX of the patch's program (letter case included) into the key of
// that program under HKEY_CURRENT_USER: "Katalog danych", then "Katalog programu". False when
// the key or a value could not be written, p_Blad then the line that says so in the run's
// language; true also when there is no record to write.
bool ZapiszFolderyWRejestrze(TAktualizacjaJX& p_Aktualizacja, String& p_Blad);

// The 32-bit program-files folder from the environment: "ProgramFiles(x86)", else "ProgramFiles".
String FolderPF32ZeSrodowiska();
