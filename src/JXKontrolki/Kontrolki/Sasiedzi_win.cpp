/*
 * Keeps a control's neighbour entries, numbered from 1, and watches each neighbour so that its
 * destruction clears every entry holding it. Setting an entry moves the observation from the old
 * control to the new one. It may also write the reverse link into the neighbour's own table.
 */
#include "JXKontrolki/Kontrolki/Sasiedzi_win.h"

#include <algorithm>

IJXKontrolka* JakoJXKontrolka(Control* p_Kontrolka) {
    return dynamic_cast<IJXKontrolka*>(p_Kontrolka);
}

TSasiedzi::TSasiedzi(Control& p_Wlasciciel, int p_Rozmiar)
    : FWlasciciel(p_Wlasciciel), FWpisy(static_cast<size_t>(p_Rozmiar), nullptr) {}

TSasiedzi::~TSasiedzi() {
    for (Control* c : FWpisy)
        if (c)
            c->RemoveObserver(this);
}

// ksSam answers the owner. Indexes 1..Rozmiar map to entries 0..Rozmiar-1, and anything else gives
// nullptr.
Control* TSasiedzi::Daj(int p_Index) const {
    if (p_Index == ksSam)
        return &FWlasciciel;
    if (p_Index < 1 || p_Index > Rozmiar())
        return nullptr;
    return FWpisy[static_cast<size_t>(p_Index - 1)];
}

void TSasiedzi::Ustaw(int p_Index, Control* p_Kontrolka) {
    if (p_Index < 1 || p_Index > Rozmiar() || p_Kontrolka == &FWlasciciel)
        return;
    Control*& wpis = FWpisy[static_cast<size_t>(p_Index - 1)];
    if (wpis == p_Kontrolka)
        return;
    Control* poprzedni = wpis;
    // The entry is overwritten before the old control is checked, so PrzestanObserwowac finds that
    // control only in other entries.
    wpis = p_Kontrolka;
    PrzestanObserwowac(poprzedni);
    Obserwuj(p_Kontrolka);
    // A form building its controls sets every link itself.
    if (!p_Kontrolka || p_Index == ksNastepny || FWlasciciel.Loading())
        return;
    // The reverse link is written only into an empty opposite entry, so a link the neighbour
    // already has is kept.
    if (IJXKontrolka* k = JakoJXKontrolka(p_Kontrolka))
        if (!k->DajSasiada(5 - p_Index))
            k->UstawSasiada(5 - p_Index, &FWlasciciel);
}

void TSasiedzi::ControlDestroyed(Control& p_Kontrolka) {
    std::replace(FWpisy.begin(), FWpisy.end(), &p_Kontrolka, static_cast<Control*>(nullptr));
}

void TSasiedzi::Obserwuj(Control* p_Kontrolka) {
    if (p_Kontrolka)
        p_Kontrolka->AddObserver(this);
}

// A control still held by another entry stays observed, so that entry is also cleared when the
// control is destroyed.
void TSasiedzi::PrzestanObserwowac(Control* p_Kontrolka) {
    if (p_Kontrolka && std::find(FWpisy.begin(), FWpisy.end(), p_Kontrolka) == FWpisy.end())
        p_Kontrolka->RemoveObserver(this);
}
