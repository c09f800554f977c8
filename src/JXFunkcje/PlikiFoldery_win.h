#pragma once
// Files and folders: deleting by a mask, the Windows folder, creating a folder path.
#include <windows.h>

#include <cstdint>

#include "JXFunkcje/Tekst.h"

// Deletes every file of the folder that matches the mask, to the recycle bin when asked; true
// when every deletion succeeded or nothing matched. Raises "empty path" for a blank folder.
bool UsunPlikiWgMaski(const String& folder, const String& maska, bool doKosza);

// The system-wide Windows folder, with a trailing separator.
String FolderWindows();

bool CzyFolderIstnieje(const String& folder);
// A file, not a folder, of that name exists.
bool CzyPlikIstnieje(const String& plik);
// Creates the folder with every missing parent; true when it exists afterwards.
bool UtworzFolderZRodzicami(const String& folder);
// A file time (UTC) as a DOS stamp of local time, by today's offset as archive stamps are made
// and compared; false when it has none (before 1980).
bool StempelDosCzasuPliku(const FILETIME& utc, uint32_t& stempel);
