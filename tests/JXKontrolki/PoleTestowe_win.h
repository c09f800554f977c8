#pragma once
// A field wired the way the library's extended edit wires its validation: the key filter of its
// data type on every typed character, the validator after every change. It records what its
// TWalidacja asks of it when the type changes.
#include <vector>

#include "JXKontrolki/Sprawdzenia/FiltrKlawiszy_win.h"
#include "JXKontrolki/Sprawdzenia/IKontrolkaZWalidacja.h"
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"
#include "Okna/Edit_win.h"

class TPoleTestowe : public Edit, public IKontrolkaZWalidacja {
public:
    TPoleTestowe() {
        OnKeyPress = [this](Char& z) { FiltrujKlawisz(Opcje, *this, z); };
        OnChange = [this] {
            ++Zmiany;
            PoprawneDane = Opcje.DefSprawdzPoprawnosc(Wymagalnosc, MaxLength());
        };
    }

    void PrzywrocWyglad() override { Wywolania.push_back(u"PrzywrocWyglad"); }
    void PoZmianieTypuDanych(TTypDanych p_Typ) override {
        Wywolania.push_back(u"PoZmianieTypuDanych " + NazwaTypuDanych(p_Typ));
    }
    void OdswiezIkonke() override { Wywolania.push_back(u"OdswiezIkonke"); }
    void SprawdzPonownie() override { Wywolania.push_back(u"SprawdzPonownie"); }
    TTypDanych DajTypDanych() override { return Opcje.TypDanych(); }

    TWalidacja Opcje{this};
    TOpcjaWymagalnosci Wymagalnosc = wBrak;
    bool PoprawneDane = true;
    int Zmiany = 0;
    std::vector<String> Wywolania;
};
