#pragma once
// A working folder for an elevated run: made anew, open to administrators and SYSTEM only, so
// that no process of an ordinary user can put or swap a file in it.
#include <windows.h>

#include "JXFunkcje/Tekst.h"

// Removes the folder (or a file of its name) with everything in it; read-only entries too. A
// link inside (a junction, a symbolic link) is removed itself and never followed: a folder that
// someone else made may point anywhere. True when nothing of that name is left.
bool UsunDrzewoFolderu(const String& folder);

// Makes the folder, which must not exist yet, with a protected access list that gives full
// access to Administrators and SYSTEM only, inherited by everything made in it. 0, or the
// system's error code (ERROR_ALREADY_EXISTS when something of that name is there).
DWORD UtworzFolderAdministratorow(const String& folder);
