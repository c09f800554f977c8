#pragma once
// A check box that knows its neighbours: Enter and the arrow keys move the focus along them.
#include <functional>

#include "JXKontrolki/Kontrolki/IJXKontrolka_win.h"
#include "JXKontrolki/Kontrolki/Sasiedzi_win.h"
#include "Okna/CheckBox_win.h"

class TJXCheckBox : public CheckBox, public IJXKontrolka {
public:
    TJXCheckBox() : Sasiedzi(*this, 5) {}

    Control* DajSasiada(int p_Index) override { return Sasiedzi.Daj(p_Index); }
    void UstawSasiada(int p_Index, Control* p_Kontrolka) override {
        Sasiedzi.Ustaw(p_Index, p_Kontrolka);
    }

    // A key pressed, before the check box handles it; setting it to 0 consumes it.
    std::function<void(WORD& key)> OnKeyDown;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    TSasiedzi Sasiedzi;
};
