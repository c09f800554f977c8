#pragma once
// The system's message box, owned by the window of a form (or of a control's form), so that it
// stays above it and the form is disabled while it is shown.
#include <windows.h>

#include "JXFunkcje/Tekst.h"
#include "Okna/Window_win.h"

// Answers the button pressed (IDOK, IDYES...).
int ShowMessageBox(const Window* owner, const String& text, const String& caption,
                   UINT type = MB_OK);
