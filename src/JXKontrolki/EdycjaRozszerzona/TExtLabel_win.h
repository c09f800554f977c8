#pragma once
// The labels of an extended edit: the description left of it or above it, the comment right of
// it or below it. Each takes its font from the library's table by number and sizes and places
// itself again when its caption changes.
#include <functional>

#include "JXKontrolki/EdycjaRozszerzona/TabelaCzcionek_win.h"
#include "JXKontrolki/Kontrolki/TJXLabel_win.h"

class TExtLabel : public TJXLabel {
public:
    // The font and colour of a table entry; 0 when the id is none of them.
    void SetFontID(TJXFontID p_Id);
    TJXFontID FontID() const { return FFontID; }
    // A font of the label's own: FontID becomes the entry it equals, or 0.
    void SetCzcionka(const TCzcionkaJX& p_Czcionka);
    TCzcionkaJX Czcionka() const { return {Font(), Color()}; }

    void SetCaption(const String& p_Caption);
    bool AutoSize = true;
    // Sized to the caption (when AutoSize), then placed again by the edit.
    void DopasujRozmiar();
    // The caption on the clipboard as text.
    void CopyToClipboard() const;
    // Asked after every automatic resize: the edit places the label again.
    std::function<void()> PoZmianieRozmiaru;

protected:
    TJXFontID FFontID = 0;
};

class TOpisLabel : public TExtLabel {
public:
    // On the edit's parent, captioned "Opis:", font 1; its accelerator ("&" in the caption) and
    // a click on it focus p_Edycja.
    void Create(Window* p_Rodzic, Control* p_Edycja);

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};

class TKomentarzLabel : public TExtLabel {
public:
    // On the edit's parent, 15 x 12, word-wrapped, not sized automatically, font 3.
    void Create(Window* p_Rodzic);
    // A dotted grey frame around the label.
    bool RysujRamke = false;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};
