#pragma once
// The library's small input box: a title, a prompt above one line of text, OK and Anuluj.
#include "JXFunkcje/Tekst.h"

// Shows the box modally over the active window with p_Tekst to edit; true and the edited text
// on OK, false and p_Tekst as it was otherwise.
bool JXInputQuery(const String& p_Tytul, const String& p_Zacheta, String& p_Tekst);
