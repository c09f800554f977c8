#pragma once
// The neighbour direction of a navigation key (Enter and the arrows), or ksSam for other keys.
#include <windows.h>

#include <functional>

#include "JXKontrolki/Kontrolki/IJXKontrolka_win.h"
#include "JXKontrolki/Kontrolki/PrzejdzDoSasiada_win.h"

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

// A key down in a button or check box: the control's key-down event first, then a navigation key
// (Enter only when p_ZEnterem) moves the focus. True when the key is consumed; otherwise
// wp holds the key as the event left it.
inline bool KlawiszDoSasiada(Control& p_Kontrolka, const std::function<void(WORD&)>& p_OnKeyDown,
                             WPARAM& wp, bool p_ZEnterem) {
    WORD klawisz = static_cast<WORD>(wp);
    if (p_OnKeyDown)
        p_OnKeyDown(klawisz);
    if (klawisz == 0)
        return true;
    const int kierunek = KierunekKlawisza(klawisz);
    if (kierunek != ksSam && (p_ZEnterem || kierunek != ksNastepny)) {
        PrzejdzDoSasiada(&p_Kontrolka, kierunek);
        return true;
    }
    wp = klawisz;
    return false;
}
