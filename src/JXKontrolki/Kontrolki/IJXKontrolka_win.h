#pragma once
// A control that knows its neighbours: the arrow keys and Enter move the focus along these links
// instead of the tab order.
#include <windows.h>

class Control;

// Index of a neighbour link; for 1..4 the opposite direction is 5 - d.
enum TKierunekSasiada : int {
    ksSam = 0,
    ksGora = 1,
    ksLewo = 2,
    ksPrawo = 3,
    ksDol = 4,
    ksNastepny = 5,
};

// {93912AE2-2FF6-11D4-A036-0050DA662D9A}
constexpr GUID IID_IJXKontrolka = {
    0x93912AE2, 0x2FF6, 0x11D4, {0xA0, 0x36, 0x00, 0x50, 0xDA, 0x66, 0x2D, 0x9A}};

class IJXKontrolka {
public:
    // Index 0: the control itself; an index beyond the control's table: none.
    virtual Control* DajSasiada(int p_Index) = 0;
    virtual void UstawSasiada(int p_Index, Control* p_Kontrolka) = 0;

    // The neighbours by name, through the two operations above.
    Control* Gora() { return DajSasiada(ksGora); }
    Control* Lewo() { return DajSasiada(ksLewo); }
    Control* Prawo() { return DajSasiada(ksPrawo); }
    Control* Dol() { return DajSasiada(ksDol); }
    Control* Nastepny() { return DajSasiada(ksNastepny); }
    void SetGora(Control* c) { UstawSasiada(ksGora, c); }
    void SetLewo(Control* c) { UstawSasiada(ksLewo, c); }
    void SetPrawo(Control* c) { UstawSasiada(ksPrawo, c); }
    void SetDol(Control* c) { UstawSasiada(ksDol, c); }
    void SetNastepny(Control* c) { UstawSasiada(ksNastepny, c); }

protected:
    ~IJXKontrolka() = default;
};

// The control as a neighbour-knowing control, or nullptr.
IJXKontrolka* JakoJXKontrolka(Control* p_Kontrolka);
