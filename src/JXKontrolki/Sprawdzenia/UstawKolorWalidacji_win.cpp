/*
 * Sets an edit's font colour from a validation result, turning any colour but red green on a
 * read-only edit, and sets it only when it differs.
 */
#include "JXKontrolki/Sprawdzenia/UstawKolorWalidacji_win.h"

#include "Okna/Edit_win.h"

void UstawKolorWalidacji(Control& p_Kontrolka, TKolor p_Kolor) {
    auto* edycja = dynamic_cast<Edit*>(&p_Kontrolka);
    if (!edycja)
        return;
    if (edycja->ReadOnly() && p_Kolor != KolorCzerwony)
        p_Kolor = KolorZielony;
    if (edycja->FontColor() != p_Kolor)
        edycja->SetFontColor(p_Kolor);
}
