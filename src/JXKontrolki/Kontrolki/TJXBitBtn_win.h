#pragma once
// A push button that knows its neighbours (the arrow keys move along them), with a glyph of a
// normal and a disabled image, a hint shown as a tooltip, and, with a popup menu and no click
// handler, the drop-down of that menu.
#include <functional>

#include "JXKontrolki/Kontrolki/IJXKontrolka_win.h"
#include "JXKontrolki/Kontrolki/Sasiedzi_win.h"
#include "JXKontrolki/Kontrolki/TJXPopupMenu_win.h"
#include "Okna/Control_win.h"
#include "Okna/GdiObject_win.h"
#include "Okna/Hint_win.h"

struct TJXBitBtnArgs : ControlArgs {
    String Caption;
};

class TJXBitBtn : public Control, public IJXKontrolka {
public:
    TJXBitBtn() : Sasiedzi(*this, 4) {}
    void Create(const TJXBitBtnArgs& p_Args);
    void SetCaption(const String& p_Caption);
    String Caption() const { return Text(); }

    Control* DajSasiada(int p_Index) override { return Sasiedzi.Daj(p_Index); }
    void UstawSasiada(int p_Index, Control* p_Kontrolka) override {
        Sasiedzi.Ustaw(p_Index, p_Kontrolka);
    }

    // The glyph: NumGlyphs images side by side, the first normal, the second disabled (with one
    // image the disabled one is drawn from it in grey). The colour of its bottom-left pixel is
    // transparent.
    void SetGlyph(OwnedBitmap p_Glyph, int p_NumGlyphs = 1);
    HBITMAP Glyph() const { return FGlyph.Get(); }
    // The glyph right of the caption instead of left of it.
    void SetGlyphRight(bool p_Right) {
        FGlyphRight = p_Right;
        Invalidate();
    }
    bool GlyphRight() const { return FGlyphRight; }

    void SetHint(const String& p_Hint) { FHint.Set(FHandle, p_Hint); }
    const String& Hint() const { return FHint.Text(); }
    HWND HintWindow() const { return FHint.TooltipWindow(); }

    // A menu not owned; without a click handler the button drops it down.
    TJXPopupMenu* PopupMenu = nullptr;

    // Clicks only when the button is enabled.
    void ClickIfEnabled();

    // The click, with its sender: the button, or the edit whose Insert key clicked it.
    std::function<void(Control& p_Sender)> OnClick;
    std::function<void()> OnMouseDown;
    // A key pressed, before the button handles it; setting it to 0 consumes it.
    std::function<void(WORD& key)> OnKeyDown;

    bool OnCommand(WORD code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& di) override;
    HBRUSH OnCtlColor(HDC dc) override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    // A click: the handler, or the menu's drop-down.
    virtual void Click();
    TSasiedzi Sasiedzi;

private:
    void PokazMenu();
    void RysujGlyph(HDC dc, int x, int y, bool wylaczony) const;

    OwnedBitmap FGlyph;
    int FNumGlyphs = 1;
    bool FGlyphRight = false;
    ::Hint FHint;
};
