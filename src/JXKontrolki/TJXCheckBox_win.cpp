/*
 * Adds neighbour navigation to the check box: OnKeyDown sees each key first and may change or
 * consume it, a key that maps to a direction moves to the neighbour, and any other key reaches the
 * check box as OnKeyDown left it.
 */
#include "JXKontrolki/TJXCheckBox_win.h"

#include "JXKontrolki/KlawiszNawigacji_win.h"
#include "JXKontrolki/PrzejdzDoSasiada_win.h"

LRESULT TJXCheckBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETDLGCODE:
        return KodyNawigacji(CheckBox::WndProc(msg, wp, lp), lp, true);
    case WM_KEYDOWN: {
        WORD klawisz = static_cast<WORD>(wp);
        if (OnKeyDown)
            OnKeyDown(klawisz);
        // OnKeyDown setting the key to 0 consumes it before the check box sees it.
        if (klawisz == 0)
            return 0;
        if (const int kierunek = KierunekKlawisza(klawisz); kierunek != ksSam) {
            PrzejdzDoSasiada(this, kierunek);
            return 0;
        }
        // The check box receives the key that OnKeyDown may have replaced, not the one pressed.
        wp = klawisz;
        break;
    }
    case WM_CHAR:
        if (wp == VK_RETURN)
            return 0; // no beep
        break;
    }
    return CheckBox::WndProc(msg, wp, lp);
}
