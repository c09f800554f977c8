#pragma once
// The system's folder browser, owned by the active window (p_Okno when there is none): file-system
// folders only, the new dialog style, an edit box when asked, rooted at the computer's drives or
// at the desktop. It opens on p_Sciezka; true and the chosen folder's path in p_Sciezka when the
// user chose one, false when cancelled or when the choice has no file-system path.
#include <windows.h>

#include "JXFunkcje/Tekst.h"

bool WybierzFolder(const String& p_Tytul, String& p_Sciezka, HWND p_Okno, bool p_OdKomputera,
                   bool p_PoleEdycji);
