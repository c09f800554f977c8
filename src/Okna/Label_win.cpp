#include "Okna/Label_win.h"

void Label::Create(const LabelCreateArgs& args) {
    FColor = args.Color ? *args.Color : GetSysColor(COLOR_WINDOWTEXT);
    FTransparent = args.Transparent;
    CreateControl(args, L"STATIC", SS_NOPREFIX | (args.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP), 0,
                  args.Caption);
}

void Label::SetColor(COLORREF color) {
    FColor = color;
    Invalidate();
}

void Label::SetBold(bool bold) {
    FontDesc f = Font();
    if (f.Bold != bold) {
        f.Bold = bold;
        SetFont(f);
    }
}

void Label::SetTransparent(bool transparent) {
    FTransparent = transparent;
    Invalidate();
}

HBRUSH Label::OnCtlColor(HDC dc) {
    SetTextColor(dc, FColor);
    return FTransparent ? SeeThrough(dc) : ParentColors(dc);
}
