#pragma once
// The neighbour direction of a navigation key (Enter and the arrows), or ksSam for other keys.
#include <windows.h>

#include "JXKontrolki/IJXKontrolka_win.h"

inline int KierunekKlawisza(WPARAM p_Klawisz) {
    switch (p_Klawisz) {
    case VK_RETURN:
        return ksNastepny;
    case VK_LEFT:
        return ksLewo;
    case VK_UP:
        return ksGora;
    case VK_RIGHT:
        return ksPrawo;
    case VK_DOWN:
        return ksDol;
    }
    return ksSam;
}

// What a control that moves along its neighbours answers to WM_GETDLGCODE: the arrows, and Enter
// too when it has a next neighbour (the dialog's default button takes it otherwise).
inline LRESULT KodyNawigacji(LRESULT p_Domyslne, LPARAM lp, bool p_ZEnterem) {
    const auto* m = reinterpret_cast<const MSG*>(lp);
    LRESULT kod = p_Domyslne | DLGC_WANTARROWS;
    if (p_ZEnterem && m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN)
        kod |= DLGC_WANTMESSAGE;
    return kod;
}
