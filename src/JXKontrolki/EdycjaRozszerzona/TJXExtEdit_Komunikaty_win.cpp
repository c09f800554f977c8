// The extended edit's messages and keys: focus in and out, the keyboard layout, the password
// character and the window procedure.
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/StrefaCzasowa_win.h"

#include <cwchar>
#include <vector>

namespace {

constexpr WORD kJezykGrecki = 0x0408, kJezykBulgarski = 0x0402, kJezykUS = 0x0409;

// The high bit of the key state makes the value negative while the key is held.
bool Wcisniety(int vk) {
    return GetKeyState(vk) < 0;
}

// The data types for which PoWejsciu switches away from a Greek or Bulgarian layout.
bool TypIdentyfikatora(TTypDanych t) {
    return t == tdMRN || t == tdTIN || t == tdNrAkcyz || t == tdKodKraju || t == tdEORI ||
           t == tdUC;
}

} // namespace

TUkladyKlawiatury UkladyKlawiatury;

bool WlaczUkladKlawiatury(WORD p_Jezyk) {
    // A layout the user has for the language, else the language's own (KLID "00000409").
    const int ile = GetKeyboardLayoutList(0, nullptr);
    // The list is fetched with a count first and then filled; it is trimmed to what the second
    // call actually returned.
    std::vector<HKL> uklady(static_cast<size_t>(ile > 0 ? ile : 0));
    if (ile > 0)
        uklady.resize(static_cast<size_t>(GetKeyboardLayoutList(ile, uklady.data())));
    for (HKL u : uklady)
        if (LOWORD(reinterpret_cast<UINT_PTR>(u)) == p_Jezyk)
            return UkladyKlawiatury.Aktywuj(u, 0) != nullptr;
    wchar_t klid[9];
    swprintf(klid, 9, L"%08X", static_cast<unsigned>(p_Jezyk));
    const HKL u = LoadKeyboardLayoutW(klid, KLF_NOTELLSHELL);
    // A loaded layout counts only if its language word matches the one asked for.
    return u && LOWORD(reinterpret_cast<UINT_PTR>(u)) == p_Jezyk &&
           UkladyKlawiatury.Aktywuj(u, 0) != nullptr;
}

// Remembers the layout active on entry. FZmienKlawiature is set even without AutoKlawiatura, but
// PoWyjsciu acts only when both are true.
void TJXExtEdit::PoWejsciu() {
    FBiezacyUklad = UkladyKlawiatury.Biezacy(0);
    FBiezacaKlaw = LOWORD(reinterpret_cast<UINT_PTR>(FBiezacyUklad));
    FZmienKlawiature = false;
    if ((FBiezacaKlaw == kJezykGrecki || FBiezacaKlaw == kJezykBulgarski) &&
        TypIdentyfikatora(OpcjeWalidacji.TypDanych())) {
        FZmienKlawiature = true;
        if (AutoKlawiatura)
            WlaczUkladKlawiatury(kJezykUS);
    }
}

void TJXExtEdit::PoWyjsciu() {
    // The layout itself, not its language: a language may have several.
    if (FZmienKlawiature && AutoKlawiatura && FBiezacyUklad)
        UkladyKlawiatury.Aktywuj(FBiezacyUklad, 0);
}

void TJXExtEdit::SetPasswordChar(Char p_Znak) {
    FZnakHasla = p_Znak;
    if (FHandle) {
        // Sent through DefaultProc, bypassing this class's WndProc, whose EM_SETPASSWORDCHAR case
        // would drop a zero character.
        TJXMaskEdit::DefaultProc(EM_SETPASSWORDCHAR, p_Znak, 0);
        Invalidate();
    }
}

LRESULT TJXExtEdit::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case EM_GETPASSWORDCHAR:
        // Not for another thread or process while the text is a password.
        if (FZnakHasla && InSendMessage())
            return 0;
        break;
    case EM_SETPASSWORDCHAR:
        // A sent message can change an existing password character, but cannot clear it or give a
        // plain edit one.
        if (!FZnakHasla || wp == 0)
            return 0;
        FZnakHasla = static_cast<Char>(wp);
        break;
    case EM_SETREADONLY:
        // The spin button stays usable only while the edit is both enabled and writable.
        if (FPrzyciskWyboru)
            FPrzyciskWyboru->SetEnabled(!wp && Enabled());
        break;
    case WM_SYSKEYDOWN:
        // Alt+Up and Alt+Down step a time value through the same handlers as the spin button.
        if ((wp == VK_UP || wp == VK_DOWN) && OpcjeWalidacji.TypDanych() == tdGodzina &&
            FPrzyciskWyboru) {
            if (wp == VK_UP)
                PrzyciskWyboruUpClick(*FPrzyciskWyboru);
            else
                PrzyciskWyboruDownClick(*FPrzyciskWyboru);
            return 0;
        }
        break;
    case WM_KEYDOWN: {
        // Ctrl+Shift+D without Alt puts today's date on a date field; the int cast drops the time
        // of day. The key still reaches the base handler afterwards.
        if (wp == 'D' && OpcjeWalidacji.TypDanych() == tdData && Wcisniety(VK_CONTROL) &&
            Wcisniety(VK_SHIFT) && !Wcisniety(VK_MENU))
            SetText(DateToStr(static_cast<int>(TerazLokalnie()), UstawieniaSystemowe()));
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        // Caret movement repaints so that Rysuj's drawing follows it.
        if (OdswiezacPrzyKlawiszach() &&
            (wp == VK_END || wp == VK_HOME || wp == VK_LEFT || wp == VK_RIGHT))
            Invalidate();
        return r;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
        // A click, or a drag with the left button held, repaints for the same reason.
        if (OdswiezacPrzyKlawiszach() && (msg == WM_LBUTTONDOWN || (wp & MK_LBUTTON)))
            Invalidate();
        break;
    case WM_PAINT: {
        // The base paints first, then Rysuj draws over it.
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        Rysuj();
        return r;
    }
    case WM_SETFOCUS:
        PoWejsciu();
        break;
    case WM_KILLFOCUS:
        PoWyjsciu();
        break;
    case WM_ENABLE:
        // The action button and both labels follow the enabled state; the spin button also
        // respects ReadOnly.
        for (Control* s : std::initializer_list<Control*>{FPrzyciskAK, FOpis, FKomentarz})
            if (s)
                s->SetEnabled(wp != 0);
        if (FPrzyciskWyboru)
            FPrzyciskWyboru->SetEnabled(wp != 0 && !ReadOnly());
        break;
    case WM_SHOWWINDOW: {
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        // Shown or hidden itself (not with its parent): inside a hidden parent only the style
        // changes, with no position message after it, so the satellites follow from here.
        if (lp == 0)
            for (Control* s :
                 std::initializer_list<Control*>{FPrzyciskWyboru, FPrzyciskAK, FOpis, FKomentarz})
                if (s)
                    s->SetVisible(wp != 0);
        return r;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* wpos = reinterpret_cast<const WINDOWPOS*>(lp);
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        // Showing or hiding is handled by SynchronizujWidocznosc; a move or resize places the
        // satellites again.
        if (wpos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
            SynchronizujWidocznosc();
        else if (!(wpos->flags & SWP_NOMOVE) || !(wpos->flags & SWP_NOSIZE))
            UmiescSatelity();
        return r;
    }
    case WM_STYLECHANGED:
        if (wp == static_cast<WPARAM>(GWL_EXSTYLE)) {
            const LONG_PTR rtl = WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
            // Only the right-to-left bits are copied to each satellite; its other extended style
            // bits are kept.
            const LONG_PTR nowy = reinterpret_cast<const STYLESTRUCT*>(lp)->styleNew & rtl;
            for (Control* s :
                 std::initializer_list<Control*>{FPrzyciskWyboru, FPrzyciskAK, FOpis, FKomentarz})
                if (s && s->Handle())
                    SetWindowLongPtrW(s->Handle(), GWL_EXSTYLE,
                                      (GetWindowLongPtrW(s->Handle(), GWL_EXSTYLE) & ~rtl) | nowy);
        }
        break;
    }
    return TJXMaskEdit::WndProc(msg, wp, lp);
}
