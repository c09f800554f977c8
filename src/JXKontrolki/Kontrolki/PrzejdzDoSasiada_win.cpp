/*
 * Moves the keyboard focus from a control along its neighbour links in one direction. The walk
 * asks each control for its neighbour and skips those that cannot take the focus. It stops at an
 * unlinked or already visited control. ksSam tries the start itself.
 */
#include "JXKontrolki/Kontrolki/PrzejdzDoSasiada_win.h"

#include <algorithm>
#include <vector>

#include "Okna/Control_win.h"

// IsWindowVisible already takes the parents' visibility into account. Enabled state is checked up
// the parent chain by hand, since a disabled parent blocks input to its children.
bool MozePrzyjacFokus(const Control& p_Kontrolka) {
    HWND h = p_Kontrolka.Handle();
    if (!h || !IsWindowVisible(h))
        return false;
    for (; h; h = GetParent(h))
        if (!IsWindowEnabled(h))
            return false;
    return true;
}

bool PrzejdzDoSasiada(Control* p_Start, int p_Kierunek) {
    if (!p_Start)
        return false;
    Control* kandydat = p_Start;
    if (p_Kierunek >= ksGora && p_Kierunek <= ksNastepny) {
        std::vector<Control*> odwiedzone;
        Control* biezacy = p_Start;
        bool bezposredni = true;
        // The candidate stays p_Start when the start is no JX control, so the focus falls back to
        // it. A neighbour that leads back to a visited control ends the walk on that control.
        for (;;) {
            odwiedzone.push_back(biezacy);
            IJXKontrolka* k = JakoJXKontrolka(biezacy);
            if (!k)
                break;
            kandydat = k->DajSasiada(p_Kierunek);
            if (!kandydat ||
                std::find(odwiedzone.begin(), odwiedzone.end(), kandydat) != odwiedzone.end())
                break;
            if (MozePrzyjacFokus(*kandydat))
                break;
            biezacy = kandydat;
            bezposredni = false;
        }
        // Only a neighbour reached in one step and able to take the focus is linked back, under
        // the opposite direction (5 minus this one), so the opposite key returns to the start.
        if (bezposredni && kandydat && kandydat != p_Start && p_Kierunek != ksNastepny)
            if (IJXKontrolka* k = JakoJXKontrolka(kandydat))
                k->UstawSasiada(5 - p_Kierunek, p_Start);
    } else if (p_Kierunek != ksSam) {
        return false;
    }
    if (!kandydat || !MozePrzyjacFokus(*kandydat))
        return false;
    // SetFocus returns the previous focus window, which may be null, so success is also read back
    // from GetFocus.
    return SetFocus(kandydat->Handle()) != nullptr || GetFocus() == kandydat->Handle();
}
