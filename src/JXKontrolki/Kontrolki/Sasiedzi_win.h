#pragma once
// The table of a control's neighbours (not owned). An entry is cleared when its control is
// destroyed; setting an entry links the neighbour back when its opposite link is empty.
#include <vector>

#include "JXKontrolki/Kontrolki/IJXKontrolka_win.h"
#include "Okna/Control_win.h"

class TSasiedzi : private ControlObserver {
public:
    TSasiedzi(Control& p_Wlasciciel, int p_Rozmiar);
    ~TSasiedzi();
    TSasiedzi(const TSasiedzi&) = delete;
    TSasiedzi& operator=(const TSasiedzi&) = delete;

    int Rozmiar() const { return static_cast<int>(FWpisy.size()); }
    Control* Daj(int p_Index) const;
    void Ustaw(int p_Index, Control* p_Kontrolka);

private:
    void ControlDestroyed(Control& p_Kontrolka) override;
    void Obserwuj(Control* p_Kontrolka);
    void PrzestanObserwowac(Control* p_Kontrolka);

    Control& FWlasciciel;
    std::vector<Control*> FWpisy;
};
