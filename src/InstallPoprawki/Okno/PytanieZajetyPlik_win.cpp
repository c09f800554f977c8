/*
 * Lets the distribution's thread ask the user about a file that another process holds. Zdecyduj
 * stores the question, posts FKomunikat to FOkno, and then blocks until an answer exists. Zapytaj
 * takes the question, shows a task dialog without holding the lock, then stores the decision and
 * wakes the waiting thread. FZamek guards both the question and the answer.
 */
#include "InstallPoprawki/Okno/PytanieZajetyPlik_win.h"

#include <commctrl.h>

#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/WinTekst_win.h"

// The id of the button that replaces at the next restart; the other two are the system's.
const int IdPoRestarcie = 1001;

TDecyzjaZajetego TPytanieZajetyPlik::Zdecyduj(const String& p_Plik,
                                              const std::vector<TProcesTrzymajacy>& p_Trzymajacy,
                                              bool p_PoRestarcie) {
    std::unique_lock<std::mutex> z(FZamek);
    FPytanie = TPytanie{p_Plik, p_Trzymajacy, p_PoRestarcie};
    // The old answer is cleared first, so an answer left from an earlier question cannot end this
    // wait at once.
    FOdpowiedz.reset();
    // If the message was not posted, nothing would ever answer, so the call returns cancel rather
    // than wait forever.
    if (!PostMessageW(FOkno, FKomunikat, 0, 0))
        return TDecyzjaZajetego::dzAnuluj;
    // The wait releases the lock while it sleeps, which lets Zapytaj take the lock. The predicate
    // guards against spurious wakeups.
    FOdpowiedziano.wait(z, [this] { return FOdpowiedz.has_value(); });
    return *FOdpowiedz;
}

String TekstPytaniaZajetyPlik(const String& p_Plik,
                              const std::vector<TProcesTrzymajacy>& p_Trzymajacy,
                              bool p_PoRestarcie, bool p_English) {
    // The text is the file line, then one line for each holding process, then a blank line and
    // advice that depends on whether replacement at restart is offered.
    String tekst = Format(txtPlikZajety.Daj(p_English), {p_Plik});
    for (const TProcesTrzymajacy& t : p_Trzymajacy)
        tekst += u"\n" + OpisTrzymajacego(t, p_English);
    tekst += u"\n\n" + (p_PoRestarcie ? txtZamknijLubPoRestarcie : txtZamknijIPonow).Daj(p_English);
    return tekst;
}

void TPytanieZajetyPlik::Zapytaj(bool p_English) {
    TPytanie pytanie;
    {
        std::lock_guard<std::mutex> z(FZamek);
        if (!FPytanie)
            return;
        pytanie = *FPytanie;
        FPytanie.reset();
    }
    TDecyzjaZajetego decyzja = TDecyzjaZajetego::dzAnuluj;
    try {
        const String tekst = TekstPytaniaZajetyPlik(pytanie.Plik, pytanie.Trzymajacy,
                                                    pytanie.PoRestarcie, p_English);
        const String ponow = txtPonow.Daj(p_English);
        const String poRestarcie = txtZastapPoRestarcie.Daj(p_English);
        const String anuluj = txtAnuluj.Daj(p_English);
        std::vector<TASKDIALOG_BUTTON> przyciski = {{IDRETRY, W(ponow)}};
        // There are three buttons when replacement at restart is offered and two otherwise.
        if (pytanie.PoRestarcie)
            przyciski.push_back({IdPoRestarcie, W(poRestarcie)});
        przyciski.push_back({IDCANCEL, W(anuluj)});
        const String tytul = NazwaProducenta;
        TASKDIALOGCONFIG c = {};
        c.cbSize = sizeof c;
        c.hwndParent = FOkno;
        // With this flag Esc or the close box answers IDCANCEL, which leaves the decision at
        // dzAnuluj.
        c.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
        c.pszWindowTitle = W(tytul);
        c.pszMainIcon = TD_WARNING_ICON;
        c.pszContent = W(tekst);
        c.cButtons = static_cast<UINT>(przyciski.size());
        c.pButtons = przyciski.data();
        c.nDefaultButton = IDRETRY;
        // If the dialog fails, or any button other than retry or restart is chosen, the decision
        // stays dzAnuluj.
        int przycisk = IDCANCEL;
        if (SUCCEEDED(TaskDialogIndirect(&c, &przycisk, nullptr, nullptr))) {
            if (przycisk == IDRETRY)
                decyzja = TDecyzjaZajetego::dzPonow;
            else if (przycisk == IdPoRestarcie)
                decyzja = TDecyzjaZajetego::dzPoRestarcie;
        }
    } catch (...) {
        // The question could not be asked: the file is given up, as without it.
    }
    // Once a question has been taken, an answer is stored on every path, exceptions included, so
    // the waiting thread is always woken.
    std::lock_guard<std::mutex> z(FZamek);
    FOdpowiedz = decyzja;
    FOdpowiedziano.notify_all();
}
