#pragma once
// The satellite buttons of an extended edit: the action button, whose icon follows the edit's
// data type and whose up and down neighbours fall back to the edit's, and the spin button.
#include <functional>

#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kursory/GlifyIkonek_win.h"

class TExtButton : public TJXBitBtn {
public:
    // 23 x 23 on the edit's parent; p_Edycja is its left neighbour for good.
    void Create(Window* p_Rodzic, Control* p_Edycja);
    TIkonka Ikonka() const { return FIkonka; }
    void SetIkonka(TIkonka p_Ikonka);

    // Gora and Dol: its own, else the edit's; Lewo: the edit.
    Control* DajSasiada(int p_Index) override;
    // The edit itself is no up or down neighbour of its button.
    void UstawSasiada(int p_Index, Control* p_Kontrolka) override;

private:
    Control* FEdycja = nullptr;
    TIkonka FIkonka = ikBrak;
};

// The stock up/down control, 15 x 23, not a tab stop.
class TExtSpinButton : public Control {
public:
    void Create(Window* p_Rodzic);
    std::function<void(Control& p_Sender)> OnUpClick;
    std::function<void(Control& p_Sender)> OnDownClick;
    bool OnNotify(const NMHDR& nm, LRESULT& wynik) override;
};
