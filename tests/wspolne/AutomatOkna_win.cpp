/*
 * Drives another program's windows as a user would, for the window tests. TProcesOkna starts the
 * program and may capture its output. The finders poll for its visible top-level windows and
 * message boxes. The readers query controls through messages sent with a timeout. The actions
 * first check that the control is usable, bring its root window to the front, and then post mouse,
 * key, character or click messages. Waits go through CzekajAz, which counts a window that does not
 * answer as "not yet". A screenshot raises the window, waits until no painting is pending, then
 * reads the screen until two reads agree.
 */
#include "AutomatOkna_win.h"

#include <cwchar>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/WinTekst_win.h"
#include "UruchomPomocnika_win.h"

namespace {

// Used in error messages: the handle as a decimal number, then the class name in brackets.
String OpisOkna(HWND okno) {
    return u"window " + UIntToStr(reinterpret_cast<uintptr_t>(okno)) + u" (" + KlasaOkna(okno) +
           u")";
}

// A message answered within kOdpowiedzMs, marshalled across processes by the system.
LRESULT Wyslij(HWND okno, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    DWORD_PTR wynik = 0;
    // Cleared first, so that a failure which sets no error code is counted below with a timeout as
    // not answering.
    SetLastError(ERROR_SUCCESS);
    if (SendMessageTimeoutW(okno, msg, wp, lp, SMTO_NORMAL | SMTO_ABORTIFHUNG, kOdpowiedzMs,
                            &wynik))
        return static_cast<LRESULT>(wynik);
    // Read at once, before IsWindow can overwrite it.
    const DWORD blad = GetLastError();
    // A window destroyed meanwhile is reported as gone, not as a hang.
    if (!IsWindow(okno))
        throw EAutomatOkna(u"the window " + UIntToStr(reinterpret_cast<uintptr_t>(okno)) +
                           u" no longer exists");
    // EOknoNieOdpowiada is the one exception CzekajAz swallows, so a wait around this call tries
    // again instead of failing.
    if (blad == ERROR_TIMEOUT || blad == ERROR_SUCCESS)
        throw EOknoNieOdpowiada(OpisOkna(okno) + u" does not answer");
    throw EAutomatOkna(OpisOkna(okno) + u": " + OpisBleduSystemu(blad));
}

// An empty class matches every window.
bool TaSamaKlasa(HWND okno, const String& klasa) {
    return klasa.empty() || SameText(KlasaOkna(okno), klasa);
}

// "&Tak" is shown as "Tak"; "&&" stands for one ampersand.
String BezMnemonika(const String& tekst) {
    String wynik;
    // "&&Tak" gives "&Tak": the first '&' is skipped and the second is kept. A '&' at the very end
    // has nothing after it, so it is kept.
    for (size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == u'&' && i + 1 < tekst.size())
            ++i;
        wynik.push_back(tekst[i]);
    }
    return wynik;
}

// What a user needs before using a control: seeing it and it being enabled.
void SprawdzDostepnosc(HWND kontrolka) {
    // Checked in this order so that the message names the first reason the control cannot be used.
    if (!IsWindow(kontrolka))
        throw EAutomatOkna(u"the window " + UIntToStr(reinterpret_cast<uintptr_t>(kontrolka)) +
                           u" does not exist");
    if (!IsWindowVisible(kontrolka))
        throw EAutomatOkna(OpisOkna(kontrolka) + u" is hidden");
    if (!IsWindowEnabled(kontrolka))
        throw EAutomatOkna(OpisOkna(kontrolka) + u" is disabled");
    // A modal box disables the window under it.
    if (!IsWindowEnabled(GetAncestor(kontrolka, GA_ROOT)))
        throw EAutomatOkna(OpisOkna(kontrolka) + u" is in a disabled window");
}

// The user's input goes to the window in front; without a window manager nothing else
// brings it there.
void NaWierzch(HWND kontrolka) {
    SetForegroundWindow(GetAncestor(kontrolka, GA_ROOT));
}

bool CzyPrzyciskRadio(HWND okno) {
    if (!TaSamaKlasa(okno, u"Button"))
        return false;
    // The low style bits hold the button's type; only the two radio types count, so check boxes
    // and push buttons do not.
    const LONG typ = GetWindowLongW(okno, GWL_STYLE) & BS_TYPEMASK;
    return typ == BS_RADIOBUTTON || typ == BS_AUTORADIOBUTTON;
}

// The screen's pixels in a rectangle (parts off the screen stay black).
TObrazRGB CzytajEkran(const RECT& r) {
    TObrazRGB obraz;
    obraz.szerokosc = r.right - r.left;
    obraz.wysokosc = r.bottom - r.top;
    if (obraz.szerokosc <= 0 || obraz.wysokosc <= 0)
        throw EAutomatOkna(u"the window has no area to capture");
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = obraz.szerokosc;
    // With a negative height, row 0 is the top row, the same order the pixels have in obraz.
    bi.bmiHeader.biHeight = -obraz.wysokosc; // top-down
    bi.bmiHeader.biPlanes = 1;
    // 32 bits per pixel: each pixel is 4 bytes in the order B, G, R and an unused byte, and rows
    // need no padding, so pixel i starts at byte i*4.
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    HDC ekran = GetDC(nullptr);
    HDC pamiec = CreateCompatibleDC(ekran);
    void* bity = nullptr;
    HBITMAP bitmapa = CreateDIBSection(ekran, &bi, DIB_RGB_COLORS, &bity, nullptr, 0);
    bool ok = false;
    if (pamiec && bitmapa) {
        HGDIOBJ stara = SelectObject(pamiec, bitmapa);
        ok = BitBlt(pamiec, 0, 0, obraz.szerokosc, obraz.wysokosc, ekran, r.left, r.top,
                    SRCCOPY | CAPTUREBLT);
        // Makes sure the copy has reached the section's bits before they are read.
        GdiFlush();
        // The old bitmap is put back so that the DIB section is no longer selected when it is
        // deleted.
        SelectObject(pamiec, stara);
    }
    if (ok) {
        const auto* bgra = static_cast<const uint8_t*>(bity);
        const size_t n = size_t(obraz.szerokosc) * obraz.wysokosc;
        obraz.piksele.resize(n * 3);
        // For a 2x1 area n is 2, so 6 bytes come out of 8: blue and red swap places and the fourth
        // byte is dropped.
        for (size_t i = 0; i < n; ++i) {
            obraz.piksele[i * 3] = bgra[i * 4 + 2];
            obraz.piksele[i * 3 + 1] = bgra[i * 4 + 1];
            obraz.piksele[i * 3 + 2] = bgra[i * 4];
        }
    }
    if (bitmapa)
        DeleteObject(bitmapa);
    if (pamiec)
        DeleteDC(pamiec);
    ReleaseDC(nullptr, ekran);
    if (!ok)
        throw EAutomatOkna(u"cannot read the screen: " + OpisBleduSystemu(GetLastError()));
    return obraz;
}

// True while the window or any visible child still has an update region, that is, painting is
// still pending; a null rectangle only asks the question.
bool CzekaNaMalowanie(HWND okno) {
    if (GetUpdateRect(okno, nullptr, FALSE))
        return true;
    for (HWND h : Kontrolki(okno))
        if (IsWindowVisible(h) && GetUpdateRect(h, nullptr, FALSE))
            return true;
    return false;
}

} // namespace

// ---- Processes

TProcesOkna::TProcesOkna(const String& program, const std::vector<String>& argumenty,
                         bool przechwycWyjscie) {
    // Every part is quoted, and the program is also the first token, so the child sees it as
    // argv[0].
    String linia = Cudzyslow(program);
    for (const String& a : argumenty)
        linia += u" " + Cudzyslow(a);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    HANDLE pisz = nullptr;
    if (przechwycWyjscie) {
        // Inheritable, so that the child can get the write end as its stdout and stderr.
        SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
        if (!CreatePipe(&FPotok, &pisz, &sa, 0))
            throw EAutomatOkna(u"cannot make a pipe: " + OpisBleduSystemu(GetLastError()));
        // Only the write end may pass to the child; the read end stays with this process.
        SetHandleInformation(FPotok, HANDLE_FLAG_INHERIT, 0);
        si.dwFlags |= STARTF_USESTDHANDLES;
        si.hStdOutput = pisz;
        si.hStdError = pisz;
    }
    PROCESS_INFORMATION pi = {};
    // Handles are inherited only when output is captured.
    const BOOL ok = CreateProcessW(W(program), W(linia), nullptr, nullptr, przechwycWyjscie, 0,
                                   nullptr, nullptr, &si, &pi);
    // Taken before CloseHandle can overwrite it.
    const DWORD blad = GetLastError();
    // The child holds its own copy of the write end, so the parent's copy is closed whether or not
    // the start succeeded.
    if (pisz)
        CloseHandle(pisz);
    if (!ok) {
        if (FPotok)
            CloseHandle(FPotok);
        throw EAutomatOkna(u"cannot start " + program + u": " + OpisBleduSystemu(blad));
    }
    // Only the process handle is kept.
    CloseHandle(pi.hThread);
    FProces = pi.hProcess;
    FPid = pi.dwProcessId;
}

TProcesOkna::~TProcesOkna() {
    // A program still running at the end of a test is ended first.
    Zakoncz();
    CloseHandle(FProces);
    if (FPotok)
        CloseHandle(FPotok);
}

bool TProcesOkna::Dziala() const {
    // A zero timeout only tests whether the process has already ended.
    return WaitForSingleObject(FProces, 0) == WAIT_TIMEOUT;
}

DWORD TProcesOkna::KodWyjscia() const {
    // STILL_ACTIVE stays the answer while the process runs, and also if the query fails.
    DWORD kod = STILL_ACTIVE;
    GetExitCodeProcess(FProces, &kod);
    return kod;
}

bool TProcesOkna::CzekajNaKoniec(DWORD limitMs) const {
    return WaitForSingleObject(FProces, limitMs) == WAIT_OBJECT_0;
}

void TProcesOkna::Zakoncz() {
    if (Dziala()) {
        // Ended with the exit code 0xDEAD, then waited on for up to 10 seconds.
        TerminateProcess(FProces, 0xDEAD);
        WaitForSingleObject(FProces, 10000);
    }
}

// Reads only what the pipe already holds, so it never blocks. Output piles up in FWyjscie, and
// each call returns everything read so far.
const std::string& TProcesOkna::Wyjscie() {
    char bufor[4096];
    DWORD dostepne = 0;
    while (FPotok && PeekNamedPipe(FPotok, nullptr, 0, nullptr, &dostepne, nullptr) &&
           dostepne > 0) {
        DWORD n = 0;
        // Stops on a failed read, for instance once the child has closed its end.
        if (!ReadFile(FPotok, bufor, sizeof bufor, &n, nullptr) || n == 0)
            break;
        FWyjscie.append(bufor, n);
    }
    return FWyjscie;
}

bool TProcesOkna::CzekajNaWyjscie(const std::string& fragment, DWORD limitMs) {
    // Searches everything captured so far, so a fragment printed before the call also counts.
    return CzekajAz([&] { return Wyjscie().find(fragment) != std::string::npos; }, limitMs);
}

// ---- Waiting

bool CzekajAz(const std::function<bool()>& warunek, DWORD limitMs, DWORD krokMs) {
    // The condition is tested at least once even with a zero limit. Exceptions other than
    // EOknoNieOdpowiada leave the wait.
    const ULONGLONG koniec = GetTickCount64() + limitMs;
    for (;;) {
        try {
            if (warunek())
                return true;
        } catch (const EOknoNieOdpowiada&) {
        }
        if (GetTickCount64() >= koniec)
            return false;
        Sleep(krokMs);
    }
}

// WM_NULL does nothing; an answer within the limit shows that the window's thread is handling
// messages.
bool OknoOdpowiada(HWND okno, DWORD limitMs) {
    DWORD_PTR wynik = 0;
    return SendMessageTimeoutW(okno, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, limitMs,
                               &wynik) != 0;
}

// ---- Top-level windows and message boxes

namespace {

struct TOknaProcesu {
    DWORD pid;
    std::vector<HWND> okna;
};

// Named CALLBACK functions: a lambda has the wrong calling convention on 32-bit Windows.
BOOL CALLBACK DodajOknoProcesu(HWND h, LPARAM lp) {
    auto* z = reinterpret_cast<TOknaProcesu*>(lp);
    DWORD wlasciciel = 0;
    GetWindowThreadProcessId(h, &wlasciciel);
    // Only visible top-level windows of this process; EnumWindows goes from the top of the Z order
    // down.
    if (wlasciciel == z->pid && IsWindowVisible(h))
        z->okna.push_back(h);
    return TRUE;
}

BOOL CALLBACK DodajKontrolke(HWND h, LPARAM lp) {
    reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
    return TRUE;
}

} // namespace

std::vector<HWND> OknaProcesu(DWORD pid) {
    TOknaProcesu zbior{pid, {}};
    EnumWindows(DodajOknoProcesu, reinterpret_cast<LPARAM>(&zbior));
    return zbior.okna;
}

// Exact, case-sensitive title. Windows of class #32770 are skipped, so a dialog with the same
// title is never taken for the window.
HWND ZnajdzOkno(DWORD pid, const String& tytul) {
    for (HWND h : OknaProcesu(pid)) {
        // GetWindowText answers from the system's copy of a title: a busy window cannot hold it.
        wchar_t bufor[512];
        const int n = GetWindowTextW(h, bufor, 512);
        if (!TaSamaKlasa(h, u"#32770") && ZW(bufor, n) == tytul)
            return h;
    }
    return nullptr;
}

// The uppermost visible window of dialog class #32770; any dialog of that class counts, not only
// message boxes.
HWND ZnajdzKomunikat(DWORD pid) {
    for (HWND h : OknaProcesu(pid))
        if (TaSamaKlasa(h, u"#32770"))
            return h;
    return nullptr;
}

namespace {

// Stops early when the window appears or when the process has ended without it, so the error can
// say which happened.
HWND CzekajNaOknoProcesu(const TProcesOkna& proces, const std::function<HWND()>& znajdz,
                         const String& czego, DWORD limitMs) {
    HWND okno = nullptr;
    bool skonczyl = false;
    CzekajAz(
        [&] {
            okno = znajdz();
            // Ended counts only when this round found no window, so a window shown just before
            // exit still wins.
            skonczyl = !okno && !proces.Dziala();
            return okno || skonczyl;
        },
        limitMs);
    if (okno)
        return okno;
    if (skonczyl)
        throw EAutomatOkna(u"the program ended with exit code " + UIntToStr(proces.KodWyjscia()) +
                           u" before " + czego + u" appeared");
    // With a 5000 ms limit this reads "... did not appear within 5000 ms".
    throw EAutomatOkna(czego + u" did not appear within " + UIntToStr(limitMs) + u" ms");
}

} // namespace

HWND CzekajNaOkno(const TProcesOkna& proces, const String& tytul, DWORD limitMs) {
    return CzekajNaOknoProcesu(
        proces, [&] { return ZnajdzOkno(proces.Pid(), tytul); }, u"the window \"" + tytul + u"\"",
        limitMs);
}

HWND CzekajNaKomunikat(const TProcesOkna& proces, DWORD limitMs) {
    return CzekajNaOknoProcesu(
        proces, [&] { return ZnajdzKomunikat(proces.Pid()); }, u"a message box", limitMs);
}

// Joins the texts of the non-icon Static children in child order, one per line; empty ones are
// left out.
String TekstKomunikatu(HWND komunikat) {
    String wynik;
    for (HWND h : Kontrolki(komunikat)) {
        if (!TaSamaKlasa(h, u"Static") || (GetWindowLongW(h, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            continue;
        const String tekst = TekstOkna(h);
        if (tekst.empty())
            continue;
        if (!wynik.empty())
            wynik += u"\n";
        wynik += tekst;
    }
    return wynik;
}

void NacisnijPrzyciskKomunikatu(HWND komunikat, int id, DWORD limitMs) {
    HWND przycisk = GetDlgItem(komunikat, id);
    if (!przycisk)
        throw EAutomatOkna(u"the message box has no button with id " + IntToStr(id));
    KliknijPrzycisk(przycisk);
    // The box counts as closed once it is destroyed or hidden.
    if (!CzekajAz([&] { return !IsWindow(komunikat) || !IsWindowVisible(komunikat); }, limitMs))
        throw EAutomatOkna(u"the message box did not close within " + UIntToStr(limitMs) + u" ms");
}

// ---- Controls

std::vector<HWND> Kontrolki(HWND okno) {
    std::vector<HWND> wynik;
    // EnumChildWindows also lists the children of children, at any depth.
    EnumChildWindows(okno, DodajKontrolke, reinterpret_cast<LPARAM>(&wynik));
    return wynik;
}

String KlasaOkna(HWND okno) {
    wchar_t bufor[256];
    const int n = GetClassNameW(okno, bufor, 256);
    // A failed call gives 0 and an empty name.
    return ZW(bufor, n > 0 ? n : 0);
}

RECT PolozenieKontrolki(HWND kontrolka, HWND okno) {
    RECT r = {};
    GetWindowRect(kontrolka, &r);
    // Treated as two points, the screen rectangle becomes coordinates in okno's client area.
    MapWindowPoints(HWND_DESKTOP, okno, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The index counts only controls of the given class, from 0: Kontrolka(w, u"Edit", 1) is the
// second Edit in child order.
HWND Kontrolka(HWND okno, const String& klasa, int indeks) {
    int n = 0;
    for (HWND h : Kontrolki(okno))
        if (TaSamaKlasa(h, klasa) && n++ == indeks)
            return h;
    throw EAutomatOkna(u"no control " + klasa + u" number " + IntToStr(indeks) + u" in " +
                       OpisOkna(okno));
}

// The text is compared with its mnemonic marks removed, so u"Tak" finds a button labelled "&Tak".
HWND KontrolkaWgTekstu(HWND okno, const String& tekst, const String& klasa) {
    for (HWND h : Kontrolki(okno))
        if (TaSamaKlasa(h, klasa) && BezMnemonika(TekstOkna(h)) == tekst)
            return h;
    throw EAutomatOkna(u"no control " + klasa + u" with the text \"" + tekst + u"\" in " +
                       OpisOkna(okno));
}

// The control's top-left corner must match exactly, in okno's client coordinates.
HWND KontrolkaWgPolozenia(HWND okno, int x, int y, const String& klasa) {
    for (HWND h : Kontrolki(okno)) {
        const RECT r = PolozenieKontrolki(h, okno);
        if (r.left == x && r.top == y && TaSamaKlasa(h, klasa))
            return h;
    }
    throw EAutomatOkna(u"no control " + klasa + u" at " + IntToStr(x) + u"," + IntToStr(y) +
                       u" in " + OpisOkna(okno));
}

// ---- Reading

String TekstOkna(HWND okno) {
    const LRESULT dlugosc = Wyslij(okno, WM_GETTEXTLENGTH);
    // The length may count more than the text holds, never less.
    std::wstring bufor(static_cast<size_t>(dlugosc) + 1, L'\0');
    const LRESULT n =
        Wyslij(okno, WM_GETTEXT, bufor.size(), reinterpret_cast<LPARAM>(bufor.data()));
    return ZW(bufor.c_str(), static_cast<size_t>(n));
}

// Splits at LF and drops a CR just before it. "a\r\nb\n" gives "a" and "b": a final newline adds
// no empty line, and empty text gives no lines.
std::vector<String> LinieTekstu(HWND edycja) {
    const String tekst = TekstOkna(edycja);
    std::vector<String> linie;
    size_t p = 0;
    while (p < tekst.size()) {
        size_t k = tekst.find(u'\n', p);
        if (k == String::npos)
            k = tekst.size();
        size_t koniec = k;
        if (koniec > p && tekst[koniec - 1] == u'\r')
            --koniec;
        linie.push_back(tekst.substr(p, koniec - p));
        p = k + 1;
    }
    return linie;
}

std::vector<String> ElementyListy(HWND lista) {
    const LRESULT ile = Wyslij(lista, LB_GETCOUNT);
    if (ile == LB_ERR)
        throw EAutomatOkna(OpisOkna(lista) + u" is not a list box");
    std::vector<String> elementy;
    for (LRESULT i = 0; i < ile; ++i) {
        const LRESULT dlugosc = Wyslij(lista, LB_GETTEXTLEN, i);
        // A negative length (an error answer) is treated as 0.
        std::wstring bufor(static_cast<size_t>(dlugosc < 0 ? 0 : dlugosc) + 1, L'\0');
        const LRESULT n = Wyslij(lista, LB_GETTEXT, i, reinterpret_cast<LPARAM>(bufor.data()));
        elementy.push_back(ZW(bufor.c_str(), n < 0 ? 0 : static_cast<size_t>(n)));
    }
    return elementy;
}

int ZaznaczonyElementListy(HWND lista) {
    // Gives -1 when nothing is selected.
    return static_cast<int>(Wyslij(lista, LB_GETCURSEL));
}

std::vector<HWND> PrzyciskiRadio(HWND grupa) {
    std::vector<HWND> wynik;
    for (HWND h : Kontrolki(grupa))
        if (CzyPrzyciskRadio(h))
            wynik.push_back(h);
    return wynik;
}

// Index of the checked button among the radio buttons in child order, or -1 when none is checked.
int ZaznaczonyPrzyciskRadio(HWND grupa) {
    const std::vector<HWND> przyciski = PrzyciskiRadio(grupa);
    if (przyciski.empty())
        throw EAutomatOkna(u"no radio buttons in " + OpisOkna(grupa));
    for (size_t i = 0; i < przyciski.size(); ++i)
        if (Wyslij(przyciski[i], BM_GETCHECK) == BST_CHECKED)
            return static_cast<int>(i);
    return -1;
}

bool CzyWlaczona(HWND kontrolka) {
    return IsWindowEnabled(kontrolka) != FALSE;
}
bool CzyWidoczna(HWND kontrolka) {
    return IsWindowVisible(kontrolka) != FALSE;
}

// ---- Acting

void KliknijElementListy(HWND lista, int indeks) {
    SprawdzDostepnosc(lista);
    const LRESULT ile = Wyslij(lista, LB_GETCOUNT);
    if (indeks < 0 || indeks >= ile)
        throw EAutomatOkna(u"the list box has no item " + IntToStr(indeks));
    RECT klient, r;
    GetClientRect(lista, &klient);
    Wyslij(lista, LB_GETITEMRECT, indeks, reinterpret_cast<LPARAM>(&r));
    // An item above the top or below the bottom of the client area is scrolled to the top first,
    // and its rectangle is read again.
    if (r.top < 0 || r.bottom > klient.bottom) {
        Wyslij(lista, LB_SETTOPINDEX, indeks);
        Wyslij(lista, LB_GETITEMRECT, indeks, reinterpret_cast<LPARAM>(&r));
    }
    // The item's centre, in the list box's client coordinates.
    const LPARAM punkt = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    NaWierzch(lista);
    // Posted one after the other, so no pointer motion comes between them.
    PostMessageW(lista, WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    PostMessageW(lista, WM_LBUTTONUP, 0, punkt);
}

void KliknijWPunkt(HWND kontrolka, POINT punkt) {
    SprawdzDostepnosc(kontrolka);
    NaWierzch(kontrolka);
    const LPARAM p = MAKELPARAM(punkt.x, punkt.y);
    PostMessageW(kontrolka, WM_LBUTTONDOWN, MK_LBUTTON, p);
    PostMessageW(kontrolka, WM_LBUTTONUP, 0, p);
}

void NacisnijKlawisz(HWND kontrolka, UINT vk) {
    SprawdzDostepnosc(kontrolka);
    // The lParam holds a repeat count of 1, the scan code in bits 16-23, and bit 24 for keys that
    // sit in the extended cluster.
    const UINT skan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    bool rozszerzony = false;
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
        rozszerzony = true;
        break;
    default:
        break;
    }
    const LPARAM wcisniety = 1 | (LPARAM(skan) << 16) | (rozszerzony ? LPARAM(1) << 24 : 0);
    // The key-up also sets bit 30 (the key was down) and bit 31 (it is being released).
    const LPARAM puszczony = wcisniety | (LPARAM(1) << 30) | (LPARAM(1) << 31);
    NaWierzch(kontrolka);
    PostMessageW(kontrolka, WM_KEYDOWN, vk, wcisniety);
    PostMessageW(kontrolka, WM_KEYUP, vk, puszczony);
}

void Wpisz(HWND kontrolka, const String& tekst) {
    SprawdzDostepnosc(kontrolka);
    NaWierzch(kontrolka);
    // One WM_CHAR per UTF-16 unit, so a surrogate pair goes as two messages.
    for (Char c : tekst)
        PostMessageW(kontrolka, WM_CHAR, c, 1);
}

void ZastapTekst(HWND edycja, const String& tekst) {
    // From the end, one backspace per character clears the old text: for "abc", End and three '\b'
    // come before the new text. The messages are posted, so the result is awaited.
    NacisnijKlawisz(edycja, VK_END);
    Wpisz(edycja, String(TekstOkna(edycja).size(), u'\b') + tekst);
    if (!CzekajAz([&] { return TekstOkna(edycja) == tekst; }))
        throw EAutomatOkna(u"the edit did not take the text " + tekst);
}

void KliknijPrzycisk(HWND przycisk) {
    SprawdzDostepnosc(przycisk);
    NaWierzch(przycisk);
    // Posted rather than sent: a click that opens a modal box would otherwise hold the caller
    // until the box closed.
    PostMessageW(przycisk, BM_CLICK, 0, 0);
}

void ZamknijOkno(HWND okno) {
    if (!IsWindow(okno))
        throw EAutomatOkna(u"the window " + UIntToStr(reinterpret_cast<uintptr_t>(okno)) +
                           u" does not exist");
    // Asks the window to close the same way the close button in its title bar does.
    PostMessageW(okno, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// ---- Screenshots

TObrazRGB ZrzutOkna(HWND okno, DWORD limitMs) {
    if (!IsWindow(okno) || !IsWindowVisible(okno))
        throw EAutomatOkna(u"no visible window to capture");
    if (!OknoOdpowiada(okno, limitMs))
        throw EOknoNieOdpowiada(OpisOkna(okno) + u" does not answer, it cannot be captured");
    // Nothing may cover it; asynchronous, so that a window that turns busy cannot hold us.
    SetWindowPos(okno, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    // Repaints the frame and all children, so that the wait below covers a fresh painting.
    RedrawWindow(okno, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (!CzekajAz([&] { return !CzekaNaMalowanie(okno); }, limitMs))
        throw EAutomatOkna(OpisOkna(okno) + u" did not paint itself within " + UIntToStr(limitMs) +
                           u" ms");
    // The painted pixels reach the screen a little after the painting: read until two agree.
    RECT r;
    GetWindowRect(okno, &r);
    // Screens are read 50 ms apart until one matches the previous read; each changed read becomes
    // the new reference.
    TObrazRGB poprzedni = CzytajEkran(r);
    TObrazRGB obraz;
    if (!CzekajAz(
            [&] {
                obraz = CzytajEkran(r);
                if (obraz.piksele == poprzedni.piksele)
                    return true;
                poprzedni = std::move(obraz);
                return false;
            },
            limitMs, 50))
        throw EAutomatOkna(OpisOkna(okno) + u" kept changing on the screen for " +
                           UIntToStr(limitMs) + u" ms");
    return obraz;
}

void ZapiszZrzutOkna(HWND okno, const String& plikPng, DWORD limitMs) {
    ZapiszPlikBinarny(plikPng, KodujPNG(ZrzutOkna(okno, limitMs)));
}

void ZapiszPlikBinarny(const String& plik, const std::string& dane) {
    HANDLE h = CreateFileW(W(plik), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw EAutomatOkna(u"cannot create " + plik + u": " + OpisBleduSystemu(GetLastError()));
    DWORD n = 0;
    const BOOL ok = WriteFile(h, dane.data(), static_cast<DWORD>(dane.size()), &n, nullptr);
    const DWORD blad = GetLastError();
    CloseHandle(h);
    // A short or failed write removes the file, so no partial PNG is left behind.
    if (!ok || n != dane.size()) {
        DeleteFileW(W(plik));
        throw EAutomatOkna(u"cannot write " + plik + u": " + OpisBleduSystemu(blad));
    }
}
