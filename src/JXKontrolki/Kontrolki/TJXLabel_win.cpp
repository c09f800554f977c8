/*
 * Measures text in a control's font and sizes a label to fit it.
 */
#include "JXKontrolki/Kontrolki/TJXLabel_win.h"

#include "JXFunkcje/WinTekst_win.h"
#include "Okna/DeviceContext_win.h"

int SzerokoscTekstu(const Control& p_Kontrolka, const String& p_Tekst) {
    // The screen's DC with the control's font selected gives the width that font draws at. Only
    // the width in pixels is returned.
    WindowDC ekran(nullptr);
    SelectedObject czcionka(ekran.Get(), p_Kontrolka.FontHandle());
    SIZE t = {};
    GetTextExtentPoint32W(ekran.Get(), W(p_Tekst), static_cast<int>(p_Tekst.size()), &t);
    return t.cx;
}

void DopasujEtykiete(Label& p_Etykieta, const String& p_Tekst) {
    p_Etykieta.SetCaption(p_Tekst);
    // Only the width changes; position and height are kept.
    Bounds b = p_Etykieta.GetBounds();
    b.Width = SzerokoscTekstu(p_Etykieta, p_Tekst);
    p_Etykieta.SetBounds(b);
}
