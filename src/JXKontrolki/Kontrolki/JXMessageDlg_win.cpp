#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

TJXMessageDlgFunkcja& Zastepstwo() {
    static TJXMessageDlgFunkcja f;
    return f;
}
bool gCichy = false;
DWORD gGlownyWatek = GetCurrentThreadId(); // the thread that loads the program

// An Enter that closed something before must not close the dialog as well, nor one after it.
void WyczyscKlawiszEnter() {
    while (GetAsyncKeyState(VK_RETURN) < 0)
        Sleep(10);
    if (GetKeyState(VK_RETURN) >= 0)
        return;
    // A quit message comes out of the queue whatever the filter: it is put back.
    MSG m;
    bool koniec = false;
    int kod = 0;
    while (PeekMessageW(&m, nullptr, WM_KEYFIRST, WM_UNICHAR, PM_REMOVE))
        if (m.message == WM_QUIT) {
            koniec = true;
            kod = static_cast<int>(m.wParam);
        }
    if (koniec)
        PostQuitMessage(kod);
}

// The system's message box has fixed sets of buttons: the set that holds the asked ones.
UINT Przyciski(TMsgDlgButtons b) {
    if (b & mbAbort)
        return MB_ABORTRETRYIGNORE;
    if ((b & mbYes) && (b & mbCancel))
        return MB_YESNOCANCEL;
    if (b & (mbYes | mbNo))
        return MB_YESNO;
    if (b & mbRetry)
        return MB_RETRYCANCEL;
    if (b & mbCancel)
        return MB_OKCANCEL;
    return MB_OK;
}

UINT Ikona(TMsgDlgType t) {
    switch (t) {
    case mtWarning:
        return MB_ICONWARNING;
    case mtError:
        return MB_ICONERROR;
    case mtInformation:
        return MB_ICONINFORMATION;
    case mtConfirmation:
        return MB_ICONQUESTION;
    case mtCustom:
        break;
    }
    return 0;
}

const char16_t* Tytul(TMsgDlgType t) {
    switch (t) {
    case mtWarning:
        return u"Ostrzeżenie";
    case mtError:
        return u"Błąd";
    case mtInformation:
        return u"Informacja";
    case mtConfirmation:
        return u"Potwierdzenie";
    case mtCustom:
        break;
    }
    return u"";
}

// Scoped so that the Enter key is flushed again however the dialog ends.
struct CzyszczenieEnter {
    CzyszczenieEnter() { WyczyscKlawiszEnter(); }
    ~CzyszczenieEnter() { WyczyscKlawiszEnter(); }
};

} // namespace

void UstawZastepstwoJXMessageDlg(TJXMessageDlgFunkcja p_Funkcja) {
    Zastepstwo() = std::move(p_Funkcja);
}

void UstawCichyJXMessageDlg(bool p_Cichy) {
    gCichy = p_Cichy;
}

void UstawGlownyWatekBiblioteki(DWORD p_Watek) {
    gGlownyWatek = p_Watek;
}

int JXMessageDlg(const String& p_Komunikat, TMsgDlgType p_Typ, TMsgDlgButtons p_Przyciski,
                 int p_HelpCtx) {
    if (Zastepstwo())
        return Zastepstwo()(p_Komunikat, p_Typ, p_Przyciski, p_HelpCtx);
    if (gCichy)
        return (p_Przyciski & mbOK) ? IDOK : (p_Przyciski & mbYes) ? IDYES : IDCANCEL;
    if (GetCurrentThreadId() != gGlownyWatek)
        throw EAssertionFailed(u"JXMessageDlg poza głównym wątkiem", "JXFunGUI", 2045);
    CzyszczenieEnter enter;
    // Centred on the screen: the system centres an unowned message box.
    const String tytul = Tytul(p_Typ);
    return MessageBoxW(GetActiveWindow(), W(p_Komunikat), W(tytul),
                       Przyciski(p_Przyciski) | Ikona(p_Typ) | MB_TASKMODAL);
}

int JXMessageDlg(const String& p_Komunikat, TMsgDlgType p_Typ) {
    return JXMessageDlg(p_Komunikat, p_Typ, mbOK, 0);
}
