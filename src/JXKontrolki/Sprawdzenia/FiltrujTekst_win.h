#pragma once
// Cleaning a control's text in place: only the characters of a set are kept, a-z upper-cased
// when asked. The text is written back only when it changed, and then without the control's
// change event, since the cleaning itself runs inside that event.
#include "Okna/Control_win.h"

void FiltrujTekst(Control& p_Kontrolka, StringView p_Zbior, bool p_Duze);

// Writes the text when it differs, with an edit's OnChange held back meanwhile.
void ZmienTekstBezZdarzenia(Control& p_Kontrolka, const String& p_Tekst);
