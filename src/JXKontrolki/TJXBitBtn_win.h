#pragma once
// A push button that knows its neighbours (the arrow keys move along them), with a glyph of a
// normal and a disabled image, a hint shown as a tooltip, and, with a popup menu and no click
// handler, the drop-down of that menu.
#include <functional>
#include <memory>

#include "JXKontrolki/IJXKontrolka_win.h"
#include "JXKontrolki/Sasiedzi_win.h"
#include "Okna/Control_win.h"

struct TJXBitBtnArgs : ControlArgs {
    String Caption;
};

class TJXBitBtn : public Control, public IJXKontrolka {
public:
    TJXBitBtn() : Sasiedzi(*this, 4) {}
    void Create(const TJXBitBtnArgs& p_Args);
    void SetCaption(const String& p_Caption) { SetText(p_Caption); }
    String Caption() const { return Text(); }

    Control* DajSasiada(int p_Index) override { return Sasiedzi.Daj(p_Index); }
    void UstawSasiada(int p_Index, Control* p_Kontrolka) override {
        Sasiedzi.Ustaw(p_Index, p_Kontrolka);
    }

    // Clicks only when the button is enabled.
    void ClickIfEnabled();

    // The click, with its sender: the button, or the edit whose Insert key clicked it.
    std::function<void(Control& p_Sender)> OnClick;
    // A key pressed, before the button handles it; setting it to 0 consumes it.
    std::function<void(WORD& key)> OnKeyDown;

    bool OnCommand(WORD code) override;
    HBRUSH OnCtlColor(HDC dc) override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    // A click: the handler, or the menu's drop-down.
    virtual void Click();
    TSasiedzi Sasiedzi;
};
