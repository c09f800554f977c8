/*
 * Wraps the system STATIC control as a label. Create builds it with a style taken from the
 * arguments, and OnCtlColor draws the text in the stored colour over either the parent's colours
 * or what lies beneath. OnMnemonic moves the focus to FocusControl when the character offered
 * matches the caption's accelerator.
 */
#include "Okna/Label_win.h"

void Label::Create(const LabelCreateArgs& args) {
    FColor = args.Color ? *args.Color : GetSysColor(COLOR_WINDOWTEXT);
    FTransparent = args.Transparent;
    FShowAccelChar = args.ShowAccelChar;
    CreateControl(args, L"STATIC",
                  (args.ShowAccelChar ? 0 : SS_NOPREFIX) |
                      (args.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP),
                  0, args.Caption);
}

Char AccelChar(const String& caption) {
    // The scan stops before the last character, so a trailing & marks nothing, and && is skipped
    // as a literal &. For example, "Save && &Exit" gives E.
    for (size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1];
            ++i;
        }
    return 0;
}

bool Label::OnMnemonic(Char ch) {
    // Only a label that shows its accelerator and has a target with a window answers.
    if (!FShowAccelChar || !FocusControl || !FocusControl->Handle())
        return false;
    const Char a = AccelChar(Caption());
    // Letters compared as the user's locale capitalises them (Polish ones too).
    auto upper = [](Char c) {
        return static_cast<Char>(reinterpret_cast<UINT_PTR>(
            CharUpperW(reinterpret_cast<wchar_t*>(static_cast<UINT_PTR>(c)))));
    };
    if (!a || upper(a) != upper(ch))
        return false;
    if (!IsWindowVisible(FocusControl->Handle()) || !IsWindowEnabled(FocusControl->Handle()))
        return false;
    FocusControl->Focus();
    return true;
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
