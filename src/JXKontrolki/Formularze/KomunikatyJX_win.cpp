/*
 * Registers the library's window messages by name and guards their delivery. WyslijKomunikatJX
 * records each message in a shared list under a mutex for exactly as long as its SendMessageW
 * runs, and receivers call CzyKomunikatJX to check that a message is in that list before
 * answering. InheritsFrom builds the class test on this: it sends JXM_INHERITSFROM with the name's
 * address and the hidden response window's handle. The answer arrives at ProcOdpowiedzi as
 * JXM_INHERITSFROMRESPONSE and is stored in gResponse. The edit accessors check the window's class
 * before using plain edit-control messages.
 */
#include "JXKontrolki/Formularze/KomunikatyJX_win.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// RegisterWindowMessageW gives the same id for the same name in every process of the session, and
// 0 on failure.
UINT Zarejestrowany(const wchar_t* nazwa) {
    return RegisterWindowMessageW(nazwa);
}

// The messages this process is sending right now; a window of another thread of this process
// may be the receiver, hence the lock.
struct TWysylany {
    HWND Okno;
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    bool operator==(const TWysylany&) const = default;
};
std::mutex gZamekWysylanych;
// The same tuple can be present more than once while nested sends are running; each send removes
// one copy.
std::vector<TWysylany> gWysylane;

// Holds the last answer of the class test. InheritsFrom resets it to 0 before each send, so no
// answer reads as no.
LONG gResponse = 0;

LRESULT CALLBACK ProcOdpowiedzi(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // An answer whose tuple is not among the messages being sent is swallowed without touching
    // gResponse.
    if (msg == JXM_INHERITSFROMRESPONSE()) {
        if (CzyKomunikatJX(hwnd, msg, wp, lp))
            gResponse = static_cast<LONG>(wp);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

String KlasaOkna(HWND h) {
    wchar_t klasa[256] = {};
    GetClassNameW(h, klasa, 256);
    return ZW(klasa);
}

// The class name is compared with "Edit" ignoring case. A null handle fails too and is reported
// with an empty class name.
void SprawdzEdycje(HWND h, const char16_t* operacja) {
    if (!h || !SameText(KlasaOkna(h), u"Edit"))
        throw JXException(String(operacja) + u": błędna klasa " + (h ? KlasaOkna(h) : String()));
}

} // namespace

// Each id is registered on the first call and cached in a function-local static, whose
// initialisation C++ runs only once even under concurrent calls.
UINT JXM_STARTMAXMOVE() {
    static const UINT m = Zarejestrowany(L"JXM_STARTMAXMOVE");
    return m;
}
UINT JXM_MAXMOVE() {
    static const UINT m = Zarejestrowany(L"JXM_MAXMOVE");
    return m;
}
UINT JXM_ENDMAXMOVE() {
    static const UINT m = Zarejestrowany(L"JXM_ENDMAXMOVE");
    return m;
}
UINT JXM_INHERITSFROM() {
    static const UINT m = Zarejestrowany(L"JXM_INHERITSFROM");
    return m;
}
UINT JXM_INHERITSFROMRESPONSE() {
    static const UINT m = Zarejestrowany(L"JXM_INHERITSFROMRESPONSE");
    return m;
}
UINT CzyOknoPodpowiedzi() {
    static const UINT m = Zarejestrowany(L"CzyOknoPodpowiedzi");
    return m;
}

LRESULT WyslijKomunikatJX(HWND p_Okno, UINT p_Msg, WPARAM p_WParam, LPARAM p_LParam) {
    const TWysylany w = {p_Okno, p_Msg, p_WParam, p_LParam};
    {
        std::lock_guard<std::mutex> zamek(gZamekWysylanych);
        gWysylane.push_back(w);
    }
    // The lock is released during the send. A receiver on another thread of this process calls
    // CzyKomunikatJX, which takes the same mutex, and would block for good if this thread still
    // held it.
    const LRESULT wynik = SendMessageW(p_Okno, p_Msg, p_WParam, p_LParam);
    std::lock_guard<std::mutex> zamek(gZamekWysylanych);
    // Any equal entry serves, since entries with the same tuple are interchangeable.
    gWysylane.erase(std::find(gWysylane.begin(), gWysylane.end(), w));
    return wynik;
}

bool CzyKomunikatJX(HWND p_Okno, UINT p_Msg, WPARAM p_WParam, LPARAM p_LParam) {
    const TWysylany w = {p_Okno, p_Msg, p_WParam, p_LParam};
    std::lock_guard<std::mutex> zamek(gZamekWysylanych);
    return std::find(gWysylane.begin(), gWysylane.end(), w) != gWysylane.end();
}

// Created by the thread making the first call, and the lambda runs only once, so a failed
// registration or creation leaves a null handle cached.
HWND OknoOdpowiedziKlasy() {
    static const HWND okno = [] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = ProcOdpowiedzi;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TInheritsFromResponseHandler";
        RegisterClassExW(&wc);
        // Message-only: no broadcast reaches it.
        return CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               wc.hInstance, nullptr);
    }();
    return okno;
}

bool InheritsFrom(HWND p_Hwnd, const String& p_Name) {
    if (!p_Hwnd || !IsWindow(p_Hwnd))
        return false;
    gResponse = 0;
    WyslijKomunikatJX(p_Hwnd, JXM_INHERITSFROM(), reinterpret_cast<WPARAM>(p_Name.c_str()),
                      reinterpret_cast<LPARAM>(OknoOdpowiedziKlasy()));
    // Only an answer of 2 counts as belonging to the class; 0 from no answer, or any other value,
    // gives false.
    return gResponse == 2;
}

bool IsJXForm(HWND p_Hwnd) {
    return InheritsFrom(p_Hwnd, u"TJXForm");
}

String JXText(HWND p_Edit) {
    SprawdzEdycje(p_Edit, u"JXGetText");
    const int n = GetWindowTextLengthW(p_Edit);
    String s(static_cast<size_t>(n) + 1, u'\0');
    // The buffer has room for the terminating NUL, and the string is then cut to the count
    // GetWindowTextW actually copied, which may be below n.
    s.resize(static_cast<size_t>(GetWindowTextW(p_Edit, W(s), n + 1)));
    return s;
}

void SetJXText(HWND p_Edit, const String& p_Tekst) {
    SprawdzEdycje(p_Edit, u"JXSetText");
    SetWindowTextW(p_Edit, W(p_Tekst));
}

int JXSelStart(HWND p_Edit) {
    SprawdzEdycje(p_Edit, u"JXGetSelStart");
    DWORD poczatek = 0;
    // Only the start is asked for; EM_GETSEL would write the end through lParam, which is null
    // here.
    SendMessageW(p_Edit, EM_GETSEL, reinterpret_cast<WPARAM>(&poczatek), 0);
    return static_cast<int>(poczatek);
}

void SetJXSelStart(HWND p_Edit, int p_Pozycja) {
    SprawdzEdycje(p_Edit, u"JXSetSelStart");
    // Start and end are both set to the position, so the selection collapses to a caret there; for
    // example, 5 gives EM_SETSEL(5, 5).
    SendMessageW(p_Edit, EM_SETSEL, static_cast<WPARAM>(p_Pozycja), p_Pozycja);
}

bool JXReadOnly(HWND p_Edit) {
    SprawdzEdycje(p_Edit, u"JXGetReadonly");
    // Reads the style bit directly, so the result follows ES_READONLY as stored in the window's
    // style.
    return (GetWindowLongPtrW(p_Edit, GWL_STYLE) & ES_READONLY) != 0;
}

HFONT JXGetFont(HWND p_Edit) {
    SprawdzEdycje(p_Edit, u"JXGetFont");
    return reinterpret_cast<HFONT>(SendMessageW(p_Edit, WM_GETFONT, 0, 0));
}
