#pragma once
// The library's label: the window layer's, as it is.
#include "Okna/Label_win.h"

class TJXLabel : public Label {};

// The width of the text in the control's font, in the screen's pixels.
int SzerokoscTekstu(const Control& p_Kontrolka, const String& p_Tekst);
// The label takes the caption and becomes as wide as it.
void DopasujEtykiete(Label& p_Etykieta, const String& p_Tekst);
