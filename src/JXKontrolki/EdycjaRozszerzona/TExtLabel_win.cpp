/*
 * Labels around an extended edit. TExtLabel records in FFontID which font-table entry its font
 * matches, and re-sizes to its caption whenever the font or caption changes. It then calls
 * PoZmianieRozmiaru so the edit can place it again. TOpisLabel takes clicks and hands focus to its
 * edit. TKomentarzLabel wraps its text, keeps a fixed size and can paint a dotted frame.
 */
#include "JXKontrolki/EdycjaRozszerzona/TExtLabel_win.h"

#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"
#include "Okna/GdiObject_win.h"

void TExtLabel::SetFontID(TJXFontID p_Id) {
    // A marker held while the entry is applied; SetCzcionka leaves FFontID alone while it has this
    // value.
    FFontID = kFontIDStosowana;
    TCzcionkaJX c = Czcionka();
    if (UstawCzcionke(c, p_Id)) {
        SetFont(c.Opis);
        SetColor(c.Kolor);
        FFontID = p_Id;
    } else {
        // The entry could not be applied: the font stays as it was and the id becomes 0.
        FFontID = 0;
    }
    DopasujRozmiar();
}

void TExtLabel::SetCzcionka(const TCzcionkaJX& p_Czcionka) {
    SetFont(p_Czcionka.Opis);
    SetColor(p_Czcionka.Kolor);
    if (FFontID != kFontIDStosowana)
        FFontID = RozpoznajCzcionke(p_Czcionka);
    DopasujRozmiar();
}

void TExtLabel::SetCaption(const String& p_Caption) {
    TJXLabel::SetCaption(p_Caption);
    DopasujRozmiar();
}

void TExtLabel::DopasujRozmiar() {
    if (!AutoSize || !FHandle)
        return;
    const String t = Caption();
    WindowDC dc(FHandle);
    SelectedObject f(dc.Get(), FontHandle());
    RECT r = {0, 0, 0, 0};
    // An empty caption is measured as a space, so the label keeps one line of height while its
    // width drops to 0. "&" is measured as an accelerator prefix only when ShowAccelChar is set.
    DrawTextW(dc.Get(), t.empty() ? L" " : reinterpret_cast<const wchar_t*>(t.c_str()), -1, &r,
              DT_CALCRECT | DT_SINGLELINE | (ShowAccelChar() ? 0 : DT_NOPREFIX));
    Bounds b = GetBounds();
    if (b.Width != r.right || b.Height != r.bottom) {
        b.Width = t.empty() ? 0 : r.right;
        b.Height = r.bottom;
        SetBounds(b);
    }
    // Called after every measurement, even when the bounds did not change.
    if (PoZmianieRozmiaru)
        PoZmianieRozmiaru();
}

void TExtLabel::CopyToClipboard() const {
    Clipboard().SetAsText(Caption());
}

void TOpisLabel::Create(Window* p_Rodzic, Control* p_Edycja) {
    LabelCreateArgs a;
    a.Parent = p_Rodzic;
    a.Place = {0, 0, 25, 13};
    a.Caption = u"Opis:";
    a.Name = u"Opis";
    a.Transparent = true;
    a.ShowAccelChar = true;
    Label::Create(a);
    FocusControl = p_Edycja;
    SetFontID(1);
}

LRESULT TOpisLabel::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_NCHITTEST:
        // A static lets the mouse through to its parent; the description takes it.
        return HTCLIENT;
    case WM_LBUTTONDOWN:
        // A click on the description puts the caret into its edit.
        if (FocusControl && FocusControl->Enabled())
            FocusControl->Focus();
        return 0;
    default:
        return TExtLabel::WndProc(msg, wp, lp);
    }
}

void TKomentarzLabel::Create(Window* p_Rodzic) {
    // Set before Create because SetFontID calls DopasujRozmiar, which keeps the 15 x 12 size only
    // while AutoSize is false.
    AutoSize = false;
    LabelCreateArgs a;
    a.Parent = p_Rodzic;
    a.Place = {0, 0, 15, 12};
    a.Name = u"Komentarz";
    a.WordWrap = true;
    a.Transparent = true;
    Label::Create(a);
    SetFontID(3);
}

LRESULT TKomentarzLabel::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    const LRESULT r = TExtLabel::WndProc(msg, wp, lp);
    // Drawn after the base paint so the frame lies on top; the null brush leaves the text inside
    // visible.
    if (msg == WM_PAINT && RysujRamke && FHandle) {
        WindowDC dc(FHandle);
        RECT k;
        GetClientRect(FHandle, &k);
        OwnedPen pioro(CreatePen(PS_DOT, 1, RGB(128, 128, 128)));
        SelectedObject p(dc.Get(), pioro.Get());
        SelectedObject b(dc.Get(), GetStockObject(NULL_BRUSH));
        Rectangle(dc.Get(), k.left, k.top, k.right, k.bottom);
    }
    return r;
}
