#pragma once
// The library's label: the window layer's, with the popup menu it carries.
#include "JXKontrolki/Kontrolki/TJXPopupMenu_win.h"
#include "Okna/Label_win.h"

class TJXLabel : public Label {
public:
    // Not owned; the label's form pops it up for a click of the right button.
    TJXPopupMenu* PopupMenu = nullptr;
};

// The width of the text in the control's font, in the screen's pixels.
int SzerokoscTekstu(const Control& p_Kontrolka, const String& p_Tekst);
// The label takes the caption and becomes as wide as it.
void DopasujEtykiete(Label& p_Etykieta, const String& p_Tekst);
