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

    HBRUSH OnCtlColor(HDC dc) override;
    bool ShowsParentBackground() const override { return FTransparent; }

private:
    COLORREF FColor = 0;
    bool FTransparent = false;
};
