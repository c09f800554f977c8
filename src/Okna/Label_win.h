#pragma once
// A line of text in a colour. A transparent label shows what lies beneath it (the parent's
// colour, a shape) around its letters.
#include <optional>

#include "Okna/Control_win.h"

struct LabelCreateArgs : ControlArgs {
    String Caption;
    std::optional<COLORREF> Color; // none: the system's colour of window text
    bool Transparent = false;
    bool WordWrap = false;
    // "&" marks the next letter as the accelerator (underlined) instead of being shown.
    bool ShowAccelChar = false;
};

class Label : public Control {
public:
    void Create(const LabelCreateArgs& args);
    void SetCaption(const String& caption) { SetText(caption); }
    String Caption() const { return Text(); }
    void SetColor(COLORREF color);
    COLORREF Color() const { return FColor; }
    void SetBold(bool bold);
    bool Bold() const { return Font().Bold; }
    void SetTransparent(bool transparent);
    bool Transparent() const { return FTransparent; }

    bool ShowAccelChar() const { return FShowAccelChar; }
    // The control that the label's accelerator focuses (not owned).
    Control* FocusControl = nullptr;
    // Alt with the accelerator focuses FocusControl.
    bool OnMnemonic(Char ch) override;

    HBRUSH OnCtlColor(HDC dc) override;
    bool ShowsParentBackground() const override { return FTransparent; }

private:
    COLORREF FColor = 0;
    bool FTransparent = false;
    bool FShowAccelChar = false;
};

// The character a caption marks with "&" ("&&" stands for "&" itself); 0 for none.
Char AccelChar(const String& caption);
