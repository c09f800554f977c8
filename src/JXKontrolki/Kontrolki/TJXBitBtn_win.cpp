#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"

#include "JXFunkcje/WinTekst_win.h"
#include "JXKontrolki/Kontrolki/KlawiszNawigacji_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"

void TJXBitBtn::Create(const TJXBitBtnArgs& p_Args) {
    CreateControl(p_Args, L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, p_Args.Caption);
}

void TJXBitBtn::SetCaption(const String& p_Caption) {
    SetText(p_Caption);
    Invalidate();
}

void TJXBitBtn::SetGlyph(OwnedBitmap p_Glyph, int p_NumGlyphs) {
    FGlyph = std::move(p_Glyph);
    FNumGlyphs = p_NumGlyphs < 1 ? 1 : p_NumGlyphs;
    Invalidate();
}

void TJXBitBtn::ClickIfEnabled() {
    if (Enabled())
        Click();
}

void TJXBitBtn::Click() {
    if (OnClick) {
        OnClick(*this);
        return;
    }
    if (!PopupMenu)
        return;
    // A click that ends a popup shown at mouse down does nothing more.
    if (PopupMenu->Tag == 0) {
        if (MenuItem* jedyny = PopupMenu->OnlyVisibleItem()) {
            if (std::function<void()> klik = jedyny->OnClick)
                klik();
        } else if (PopupMenu->VisibleCount() > 1) {
            PokazMenu();
        }
    }
    PopupMenu->Tag = 0;
}

// Under the button, by its left edge, right edge or centre as the menu is aligned.
void TJXBitBtn::PokazMenu() {
    RECT r;
    GetWindowRect(FHandle, &r);
    int x = r.left;
    if (PopupMenu->Alignment == paRight)
        x += r.right - r.left;
    else if (PopupMenu->Alignment == paCenter)
        x += (r.right - r.left) / 2;
    PopupMenu->PopupComponent = this;
    PopupMenu->Popup(x, r.bottom);
}

bool TJXBitBtn::OnCommand(WORD code) {
    if (code != BN_CLICKED)
        return false;
    Click();
    return true;
}

// The corners around the face show the parent's colour.
HBRUSH TJXBitBtn::OnCtlColor(HDC dc) {
    return ParentColors(dc);
}

void TJXBitBtn::RysujGlyph(HDC dc, int x, int y, bool wylaczony) const {
    BITMAP bm = {};
    GetObjectW(FGlyph.Get(), sizeof(bm), &bm);
    const int w = bm.bmWidth / FNumGlyphs, h = bm.bmHeight;
    MemoryDC zrodlo(dc);
    SelectedObject wybrany(zrodlo.Get(), FGlyph.Get());
    const COLORREF przezroczysty = GetPixel(zrodlo.Get(), 0, h - 1);
    const int obraz = wylaczony && FNumGlyphs > 1 ? 1 : 0;
    const int dw = ScaleToDpi(w), dh = ScaleToDpi(h);
    // Pixel by pixel: glyphs are small, and the disabled one from a single image is drawn grey.
    const COLORREF szary = GetSysColor(COLOR_GRAYTEXT);
    for (int j = 0; j < dh; ++j)
        for (int i = 0; i < dw; ++i) {
            const COLORREF c = GetPixel(zrodlo.Get(), obraz * w + i * w / dw, j * h / dh);
            if (c != przezroczysty)
                SetPixelV(dc, x + i, y + j, wylaczony && FNumGlyphs == 1 ? szary : c);
        }
}

bool TJXBitBtn::OnDrawItem(const DRAWITEMSTRUCT& di) {
    HDC dc = di.hDC;
    RECT r = di.rcItem;
    const bool wcisniety = (di.itemState & ODS_SELECTED) != 0;
    const bool wylaczony = (di.itemState & ODS_DISABLED) != 0;
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (wcisniety ? DFCS_PUSHED : 0));
    const String tekst = Caption();
    SelectedObject czcionka(dc, FontHandle());
    // The caption's "&" marks its accelerator: underlined, not drawn.
    RECT miara = {0, 0, 0, 0};
    DrawTextW(dc, W(tekst), static_cast<int>(tekst.size()), &miara, DT_SINGLELINE | DT_CALCRECT);
    const SIZE t = {miara.right, miara.bottom};
    BITMAP bm = {};
    int gw = 0, gh = 0;
    if (FGlyph && GetObjectW(FGlyph.Get(), sizeof(bm), &bm)) {
        gw = ScaleToDpi(bm.bmWidth / FNumGlyphs);
        gh = ScaleToDpi(bm.bmHeight);
    }
    // The glyph beside the caption, the two centred together.
    const int odstep = gw && !tekst.empty() ? ScaleToDpi(4) : 0;
    const int przesun = wcisniety ? 1 : 0;
    int x = (r.right - r.left - gw - odstep - t.cx) / 2 + przesun;
    const int cy = (r.bottom - r.top) / 2 + przesun;
    if (gw && FGlyphRight) {
        RysujGlyph(dc, x + t.cx + odstep, cy - gh / 2, wylaczony);
    } else if (gw) {
        RysujGlyph(dc, x, cy - gh / 2, wylaczony);
        x += gw + odstep;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(wylaczony ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT napis = {x, cy - t.cy / 2, x + t.cx, cy - t.cy / 2 + t.cy};
    DrawTextW(dc, W(tekst), static_cast<int>(tekst.size()), &napis, DT_SINGLELINE | DT_NOCLIP);
    if (di.itemState & ODS_FOCUS) {
        RECT f = r;
        InflateRect(&f, -ScaleToDpi(3), -ScaleToDpi(3));
        DrawFocusRect(dc, &f);
    }
    return true;
}

LRESULT TJXBitBtn::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETDLGCODE:
        return KodyNawigacji(Control::WndProc(msg, wp, lp), lp, false);
    case WM_KEYDOWN:
        if (KlawiszDoSasiada(*this, OnKeyDown, wp, false))
            return 0;
        break;
    case WM_LBUTTONDOWN:
        // A drop-down with several items opens at once; the click that follows does nothing.
        // The button never sees this press, so no click follows it: once the menu has closed,
        // the next click (a key, ClickIfEnabled, Shift+Enter) opens it again.
        if (PopupMenu && !OnMouseDown && !OnClick && PopupMenu->VisibleCount() > 1) {
            TJXPopupMenu* menu = PopupMenu;
            menu->Tag = 1;
            PokazMenu();
            menu->Tag = 0;
            return 0;
        }
        if (OnMouseDown)
            OnMouseDown();
        break;
    }
    return Control::WndProc(msg, wp, lp);
}
