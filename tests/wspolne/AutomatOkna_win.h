#pragma once
// Working the windows of another process only as a user can, for the window tests and the
// demo: start a program and wait for its window or message box, find controls by class, text
// or place, read them, click and type into them, and take screenshots as PNG files.
//
// Clicks and keys are posted, never sent: a click handler may open a modal box or run for a
// long time, and the caller must stay free to watch for that. Every wait is a bounded poll.
// Functions named Znajdz... answer nullptr when there is nothing; the others throw
// EAutomatOkna with a message that says what was missing.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "JXFunkcje/Tekst.h"
#include "JXFunkcje/Wyjatki.h"
#include "ObrazPNG.h"

class EAutomatOkna : public Exception {
public:
    using Exception::Exception;
};

// The window did not answer a message in time: busy, not gone. Waits treat it as "not yet".
class EOknoNieOdpowiada : public EAutomatOkna {
public:
    using EAutomatOkna::EAutomatOkna;
};

constexpr DWORD kCzekajMs = 30000;   // default limit of a wait
constexpr DWORD kOdpowiedzMs = 5000; // how long a window may take to answer one message

// ---- Processes

// A started program; the destructor ends it if it still runs, so a failed test leaves nothing.
class TProcesOkna {
public:
    // The arguments are quoted one by one. With przechwycWyjscie the standard output and error
    // go into a pipe that Wyjscie() reads.
    TProcesOkna(const String& program, const std::vector<String>& argumenty = {},
                bool przechwycWyjscie = false);
    ~TProcesOkna();
    TProcesOkna(const TProcesOkna&) = delete;
    TProcesOkna& operator=(const TProcesOkna&) = delete;

    DWORD Pid() const { return FPid; }
    HANDLE Uchwyt() const { return FProces; }
    bool Dziala() const;
    // STILL_ACTIVE while it runs.
    DWORD KodWyjscia() const;
    // False when it still runs after the limit.
    bool CzekajNaKoniec(DWORD limitMs = kCzekajMs) const;
    void Zakoncz();

    // Everything the program has written so far (its bytes as they are, UTF-8 for ours).
    const std::string& Wyjscie();
    // False when the fragment has not appeared within the limit.
    bool CzekajNaWyjscie(const std::string& fragment, DWORD limitMs = kCzekajMs);

private:
    HANDLE FProces = nullptr;
    DWORD FPid = 0;
    HANDLE FPotok = nullptr;
    std::string FWyjscie;
};

// ---- Waiting

// Polls the condition until it holds; false when the limit ran out first. A window that does
// not answer (EOknoNieOdpowiada) counts as "not yet"; any other error ends the wait.
bool CzekajAz(const std::function<bool()>& warunek, DWORD limitMs = kCzekajMs, DWORD krokMs = 20);

// True when the window's thread handles a message within the limit.
bool OknoOdpowiada(HWND okno, DWORD limitMs = kOdpowiedzMs);

// ---- Top-level windows and message boxes

// Visible top-level windows of a process, in z-order.
std::vector<HWND> OknaProcesu(DWORD pid);
// The process's visible top-level window with this title that is not a dialog box.
HWND ZnajdzOkno(DWORD pid, const String& tytul);
// The process's visible dialog box (class "#32770"), as MessageBox shows it.
HWND ZnajdzKomunikat(DWORD pid);
// Both throw when the limit runs out or the process ends first.
HWND CzekajNaOkno(const TProcesOkna& proces, const String& tytul, DWORD limitMs = kCzekajMs);
HWND CzekajNaKomunikat(const TProcesOkna& proces, DWORD limitMs = kCzekajMs);

// The texts of a message box's static controls (the icon left out), joined by line feeds.
String TekstKomunikatu(HWND komunikat);
// Presses the box's button with this id (IDOK, IDYES, ...) and waits until the box has gone.
void NacisnijPrzyciskKomunikatu(HWND komunikat, int id = IDOK, DWORD limitMs = kCzekajMs);

// ---- Controls

// Every control inside the window, children before their own children, in z-order.
std::vector<HWND> Kontrolki(HWND okno);
String KlasaOkna(HWND okno);
// A control's rectangle in the client coordinates of a window it lies in (its parent or a
// window further up): the places a form description gives.
RECT PolozenieKontrolki(HWND kontrolka, HWND okno);
// The index-th control of a class (case ignored: "ListBox", "Button", "Edit", "Static").
HWND Kontrolka(HWND okno, const String& klasa, int indeks = 0);
// The first control whose text, without the '&' of a mnemonic, is this; of a class if given.
HWND KontrolkaWgTekstu(HWND okno, const String& tekst, const String& klasa = String());
// The first control whose top left corner is at x,y of the window's client area.
HWND KontrolkaWgPolozenia(HWND okno, int x, int y, const String& klasa = String());

// ---- Reading

// WM_GETTEXT: a window's title, a control's caption, an edit's whole text.
String TekstOkna(HWND okno);
// An edit's text split at its line ends.
std::vector<String> LinieTekstu(HWND edycja);
std::vector<String> ElementyListy(HWND lista);
// -1 when nothing is selected.
int ZaznaczonyElementListy(HWND lista);
// The radio buttons inside a group, in z-order.
std::vector<HWND> PrzyciskiRadio(HWND grupa);
// Which of them is checked; -1 when none is.
int ZaznaczonyPrzyciskRadio(HWND grupa);
bool CzyWlaczona(HWND kontrolka);
bool CzyWidoczna(HWND kontrolka);

// ---- Acting; each throws when a user could not do it (the control hidden or disabled)

// A mouse click on an item, scrolled into view first, as a user who scrolls would.
void KliknijElementListy(HWND lista, int indeks);
// A mouse click at a point of a control's client area.
void KliknijWPunkt(HWND kontrolka, POINT punkt);
// A key pressed and released in a control (VK_DOWN, VK_UP, VK_SPACE, ...).
void NacisnijKlawisz(HWND kontrolka, UINT vk);
// Characters typed into a control: one WM_CHAR each, as the keyboard's translation posts them
// (control characters too: 8 backspace, 3 copy, 22 paste, 24 cut).
void Wpisz(HWND kontrolka, const String& tekst);
// A single-line edit's whole text replaced as a user does it: End, a backspace for every
// character, the new text; returns once the edit holds it.
void ZastapTekst(HWND edycja, const String& tekst);
// A button, check box or radio button clicked.
void KliknijPrzycisk(HWND przycisk);
// The close box of a window.
void ZamknijOkno(HWND okno);

// ---- Screenshots

// What the screen shows of a top-level window, frame included, once it has painted itself:
// the window is raised, repainted, and read from the screen until two reads agree.
TObrazRGB ZrzutOkna(HWND okno, DWORD limitMs = kCzekajMs);
void ZapiszZrzutOkna(HWND okno, const String& plikPng, DWORD limitMs = kCzekajMs);
void ZapiszPlikBinarny(const String& plik, const std::string& dane);
