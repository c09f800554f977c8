/*
 * An edit field that, given a mask, keeps its window text shaped by TMaskaEdycji. Text and SetText
 * convert between the field's value and the masked edit text. Typing, Backspace, Delete, paste,
 * cut and text set from outside each go to the mask, and Zmien applies the text and caret it
 * returns. The background and font colours show whether the field is required or forbidden. Enter
 * and the arrows move the focus through PrzejdzDoSasiada, and Insert clicks the attached button,
 * which is observed so that its destruction clears the pointer.
 */
#include "JXKontrolki/Kontrolki/TJXMaskEdit_win.h"

#include "JXFunkcje/WinTekst_win.h"
#include "JXKontrolki/Kontrolki/PrzejdzDoSasiada_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"

namespace {

const COLORREF clJasnyCzerwony = 0x8080FF;
const COLORREF clGray = 0x808080;

// A negative GetKeyState means the key is down at the time of the message being handled.
bool Wcisniety(int vk) {
    return GetKeyState(vk) < 0;
}

DWORD StylWyrownania(TAlignment a) {
    return a == taRightJustify ? ES_RIGHT : a == taCenter ? ES_CENTER : ES_LEFT;
}

// The clipboard is opened directly, without the retries of TJXClipBoard. An unavailable clipboard
// gives an empty text.
String TekstSchowka(HWND okno) {
    if (!OpenClipboard(okno))
        return String();
    String s = TekstBlokuSchowka(GetClipboardData(CF_UNICODETEXT));
    CloseClipboard();
    return s;
}

} // namespace

// Stops watching the button so it does not notify a destroyed field.
TJXMaskEdit::~TJXMaskEdit() {
    if (FPrzycisk)
        FPrzycisk->RemoveObserver(this);
}

void TJXMaskEdit::Create(const TJXMaskEditArgs& p_Args) {
    FAlignment = p_Args.Alignment;
    // Colour and brush are made before the window, so its first colour request finds them.
    FColor = FDefColor = GetSysColor(COLOR_WINDOW);
    FPedzel = MakeSolidBrush(FColor);
    Edit::Create(p_Args);
    FDefFontColor = FontColor();
    // FAlignment is set back to left first because SetAlignment returns early on an unchanged
    // value. The real value then recreates the window with its style.
    if (FAlignment != taLeftJustify) {
        const TAlignment a = FAlignment;
        FAlignment = taLeftJustify;
        SetAlignment(a);
    }
    // The mask is set after the window exists, since SetEditMask reads and rewrites the window
    // text.
    SetEditMask(p_Args.EditMask);
    if (!p_Args.Text.empty())
        SetText(p_Args.Text);
}

void TJXMaskEdit::SetEditMask(const String& p_Maska) {
    // The text is read under the old mask and written under the new one, so the value survives the
    // change of mask. With no mask the limit is MaxLength.
    const String tekst = Text();
    FMaskaTekst = p_Maska;
    FMaska = TMaskaEdycji(p_Maska);
    SendMessageW(FHandle, EM_SETLIMITTEXT,
                 static_cast<WPARAM>(FMaska.Pusta() ? MaxLength() : FMaska.Dlugosc()), 0);
    SetText(tekst);
}

String TJXMaskEdit::Text() const {
    return FMaska.Tekst(EditText());
}

void TJXMaskEdit::SetText(const String& p_Tekst) {
    Window::SetText(FMaska.TekstEdycji(p_Tekst));
}

void TJXMaskEdit::SetAlignment(TAlignment p_Alignment) {
    if (p_Alignment == FAlignment)
        return;
    FAlignment = p_Alignment;
    if (!FHandle)
        return;
    // An edit takes its alignment only when its window is created.
    const auto styl = static_cast<DWORD>(GetWindowLongPtrW(FHandle, GWL_STYLE));
    // Only the alignment bits of the old style are replaced. The text limit is sent again to the
    // new window.
    RecreateWindow((styl & ~static_cast<DWORD>(ES_RIGHT | ES_CENTER)) | StylWyrownania(FAlignment));
    SendMessageW(FHandle, EM_SETLIMITTEXT,
                 static_cast<WPARAM>(FMaska.Pusta() ? MaxLength() : FMaska.Dlugosc()), 0);
}

void TJXMaskEdit::SetWymagalnosc(TOpcjaWymagalnosci p_Wymagalnosc) {
    FWymagalnosc = p_Wymagalnosc;
    // While the form loads, Loaded shows the state once the colours are known.
    if (!Loading())
        PokazWymagalnosc();
}

void TJXMaskEdit::PokazWymagalnosc() {
    // A read-only field keeps its colours.
    if (ReadOnly())
        return;
    switch (FWymagalnosc) {
    case wBrak:
        UstawKolorWlasny(FDefColor);
        Edit::SetFontColor(FDefFontColor);
        break;
    case wWymagane:
        // The background is light red only while the field is empty; PoZmianieTresciPola checks
        // again after every change.
        UstawKolorWlasny(CzyPusto() ? clJasnyCzerwony : FDefColor);
        Edit::SetFontColor(FDefFontColor);
        break;
    case wZabronione:
        UstawKolorWlasny(GetSysColor(COLOR_3DLIGHT));
        Edit::SetFontColor(clGray);
        break;
    }
    Invalidate();
}

void TJXMaskEdit::PoZmianieTresciPola() {
    PokazWymagalnosc();
}

void TJXMaskEdit::SetColor(COLORREF p_Kolor) {
    // Only in the plain state does the colour become the one to come back to. In the other states
    // PokazWymagalnosc replaces it at its next call.
    if (FWymagalnosc == wBrak)
        FDefColor = p_Kolor;
    UstawKolorWlasny(p_Kolor);
}

void TJXMaskEdit::SetFontColor(COLORREF p_Kolor) {
    // The grey of a forbidden field is not taken as its default.
    if (FWymagalnosc != wZabronione)
        FDefFontColor = p_Kolor;
    Edit::SetFontColor(p_Kolor);
}

void TJXMaskEdit::UstawKolorWlasny(COLORREF p_Kolor) {
    // A new brush is made only for a new colour, or when there is none yet; the repaint happens
    // either way.
    if (p_Kolor != FColor || !FPedzel) {
        FColor = p_Kolor;
        FPedzel = MakeSolidBrush(p_Kolor);
    }
    Invalidate();
}

void TJXMaskEdit::SetPrzycisk(TJXBitBtn* p_Przycisk) {
    if (FPrzycisk)
        FPrzycisk->RemoveObserver(this);
    FPrzycisk = p_Przycisk;
    if (FPrzycisk) {
        FPrzycisk->AddObserver(this);
        // The button becomes the right neighbour only when there is none.
        if (!Prawo())
            SetPrawo(FPrzycisk);
    }
}

void TJXMaskEdit::ControlDestroyed(Control& p_Kontrolka) {
    if (&p_Kontrolka == FPrzycisk)
        FPrzycisk = nullptr;
}

void TJXMaskEdit::Loaded() {
    // The colours given while the form was built are the ones to come back to.
    FDefColor = FColor;
    FDefFontColor = FontColor();
    PokazWymagalnosc();
}

bool TJXMaskEdit::OnCommand(WORD code) {
    if (code != EN_CHANGE)
        return Edit::OnCommand(code);
    // Window::SetText below raises EN_CHANGE again; the flag makes that nested call return at
    // once.
    if (FTrwaZmianaTekstu)
        return true;
    FTrwaZmianaTekstu = true;
    const String tekst = EditText();
    // Without a mask the length is cut here: the edit's own limit holds back typing but not text
    // set by message.
    if (FMaska.Pusta() && MaxLength() > 0 && static_cast<int>(tekst.size()) > MaxLength())
        Window::SetText(tekst.substr(0, static_cast<size_t>(MaxLength())));
    // What the edit window changed on its own (an undo, say) is laid over the mask again.
    if (!FMaska.Pusta() && !FMaska.PasujeTekstEdycji(tekst))
        Window::SetText(FMaska.DopasujTekstEdycji(tekst));
    FTrwaZmianaTekstu = false;
    // The colours are updated only after the text is final.
    PoZmianieTresciPola();
    return Edit::OnCommand(code);
}

HBRUSH TJXMaskEdit::OnCtlColor(HDC dc) {
    // A disabled field gets no brush of its own.
    if (!Enabled())
        return nullptr;
    SetTextColor(dc, FontColor());
    SetBkColor(dc, FColor);
    return FPedzel.Get();
}

// Enter, the arrows (at the edge of the text, or with Ctrl) and Insert with an action button;
// true when the key is consumed here.
bool TJXMaskEdit::KlawiszNawigacji(WORD p_Klawisz) {
    const bool ctrl = Wcisniety(VK_CONTROL), shift = Wcisniety(VK_SHIFT), alt = Wcisniety(VK_MENU);
    const bool tylkoCtrl = ctrl && !shift && !alt, bez = !ctrl && !shift && !alt;
    // EM_GETSEL gives the selection's start and end; with no selection both are the caret.
    DWORD od = 0, doo = 0;
    SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&doo));
    switch (p_Klawisz) {
    case VK_RETURN:
        // Enter moves on whatever modifiers are held.
        PrzejdzDoSasiada(this, ksNastepny);
        return true;
    case VK_LEFT:
        // Plain Left leaves only from the start with nothing selected; Ctrl+Left always leaves.
        if (tylkoCtrl || (bez && od == 0 && doo == 0)) {
            PrzejdzDoSasiada(this, ksLewo);
            return true;
        }
        return false;
    case VK_RIGHT:
        // Plain Right leaves when the selection ends at the text's end. With 5 characters, a
        // selection of 2..5 moves on, and so does the caret at 5.
        if (tylkoCtrl || (bez && doo == static_cast<DWORD>(GetWindowTextLengthW(FHandle)))) {
            PrzejdzDoSasiada(this, ksPrawo);
            return true;
        }
        return false;
    case VK_UP:
        // Up and Down always leave, with any modifiers.
        PrzejdzDoSasiada(this, ksGora);
        return true;
    case VK_DOWN:
        PrzejdzDoSasiada(this, ksDol);
        return true;
    case VK_INSERT:
        // The sender handed to OnClick is the edit, not the button.
        if (bez && FPrzycisk && MozePrzyjacFokus(*FPrzycisk) && FPrzycisk->OnClick) {
            FPrzycisk->OnClick(*this);
            return true;
        }
        return false;
    }
    return false;
}

LRESULT TJXMaskEdit::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETDLGCODE: {
        LRESULT kod = Edit::WndProc(msg, wp, lp) | DLGC_WANTARROWS;
        const auto* m = reinterpret_cast<const MSG*>(lp);
        // Asking for the Enter key-down keeps the dialog from using it for its default button.
        if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN)
            kod |= DLGC_WANTMESSAGE;
        return kod;
    }
    case WM_KEYDOWN: {
        WORD klawisz = static_cast<WORD>(wp);
        // OstKlawisz keeps the key as pressed, before OnKeyDown may change it.
        OstKlawisz = klawisz;
        if (OnKeyDown)
            OnKeyDown(klawisz);
        if (klawisz == 0 || KlawiszNawigacji(klawisz))
            return 0;
        // With a mask, Delete clears through it: the character after the caret, or the selection.
        // A read-only field swallows the key.
        if (klawisz == VK_DELETE && !FMaska.Pusta()) {
            if (!ReadOnly())
                Wyczysc(true);
            return 0;
        }
        // A key changed by OnKeyDown goes on to the edit in place of the pressed one.
        wp = klawisz;
        break;
    }
    case WM_SETTEXT:
        // Whoever sets the text (another program too), it lies over the mask afterwards.
        if (!FMaska.Pusta()) {
            const String tekst = lp ? ZW(reinterpret_cast<const wchar_t*>(lp)) : String();
            const String dopasowany = FMaska.DopasujTekstEdycji(tekst);
            // Text that already fits goes through untouched.
            if (dopasowany != tekst)
                return Edit::WndProc(msg, wp, reinterpret_cast<LPARAM>(W(dopasowany)));
        }
        break;
    case EM_REPLACESEL:
        if (!FMaska.Pusta()) {
            // With a mask, replacing the selection is a paste that may fail silently; the message
            // is consumed either way.
            if (!ReadOnly() && lp)
                Wklej(ZW(reinterpret_cast<const wchar_t*>(lp)));
            return 0;
        }
        break;
    case WM_PASTE:
        if (!FMaska.Pusta()) {
            // Unlike EM_REPLACESEL, a refused paste beeps.
            if (!ReadOnly() && !Wklej(TekstSchowka(FHandle)))
                MessageBeep(MB_OK);
            return 0;
        }
        break;
    case WM_CUT:
    case WM_CLEAR:
        if (!FMaska.Pusta()) {
            // Cut copies first through the edit's own copy, then clears. In a read-only field it
            // only copies.
            if (msg == WM_CUT)
                Edit::WndProc(WM_COPY, 0, 0);
            if (!ReadOnly())
                Wyczysc(false);
            return 0;
        }
        break;
    }
    return Edit::WndProc(msg, wp, lp);
}

bool TJXMaskEdit::TakeChar(Char p_Znak) {
    if (p_Znak == VK_RETURN)
        return true; // moved on at key down; no beep
    // Without a mask, or in a read-only field, the edit handles the character itself.
    if (FMaska.Pusta() || ReadOnly())
        return false;
    int od = 0, doo = 0;
    Zaznaczenie(od, doo);
    if (p_Znak == VK_BACK) {
        // Backspace goes through the mask even with a selection: Cofnij gets both ends.
        Zmien(FMaska.Cofnij(EditText(), od, doo));
        return true;
    }
    if (p_Znak < 32)
        return false; // copy, paste and cut come back as their messages
    // An empty answer from Wpisz means the mask refuses the character at the caret, which beeps.
    if (const auto z = FMaska.Wpisz(EditText(), od, doo, p_Znak))
        Zmien(*z);
    else
        MessageBeep(MB_OK);
    return true;
}

void TJXMaskEdit::Zaznaczenie(int& p_Od, int& p_Do) const {
    DWORD od = 0, doo = 0;
    SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&doo));
    p_Od = static_cast<int>(od);
    p_Do = static_cast<int>(doo);
}

void TJXMaskEdit::Wyczysc(bool p_ZnakZaKursorem) {
    int od = 0, doo = 0;
    Zaznaczenie(od, doo);
    // Without a selection, and with the character after the caret wanted, the range is one
    // character wide: a caret at 3 clears 3..4.
    Zmien(FMaska.Wyczysc(EditText(), od, p_ZnakZaKursorem && doo == od ? od + 1 : doo));
}

// All or nothing: a text that does not fit the places from the caret on changes nothing.
bool TJXMaskEdit::Wklej(const String& p_Tekst) {
    int od = 0, doo = 0;
    Zaznaczenie(od, doo);
    // An empty answer leaves text and caret untouched.
    const auto z = FMaska.Wklej(EditText(), od, doo, p_Tekst);
    if (z)
        Zmien(*z);
    return z.has_value();
}

void TJXMaskEdit::Zmien(const TMaskaEdycji::TZmiana& p_Zmiana) {
    ZmienTekstEdycji(p_Zmiana.Tekst, p_Zmiana.Kursor);
}

void TJXMaskEdit::ZmienTekstEdycji(const String& p_Tekst, int p_Kursor) {
    // The text is set only when it differs, which spares an EN_CHANGE; the caret is placed every
    // time.
    if (p_Tekst != EditText())
        Window::SetText(p_Tekst);
    SetSelStart(p_Kursor);
}
