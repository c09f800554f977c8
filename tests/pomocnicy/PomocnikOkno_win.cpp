// A plain Win32 window laid out like the installer's main window, for the tests of the window
// automat and of DemoOkna:
//   PomocnikOkno [--komunikat-na-starcie] [--tylko-komunikat] [--zajety MS] [--wolne-malowanie]
// A navy header bar over a solid green background, the log memo on pale yellow, a radio pair in a
// group box at 18,40, a list box at 16,96, a disabled one at 196,96, a memo at 392,96, a question
// button at 664,40, the update button at 679,244 and the log memo at 16,320. It prints what the
// user did: "KLIK: <item>" (list selection changed), "RADIO: <caption>", "ODPOWIEDZ: TAK|NIE|OK",
// "AKTUALIZUJ", "KONIEC". The update button shows "Czekaj" (for MS milliseconds with
// --zajety, not answering meanwhile), then a box "Aktualizacja poprawna.", fills the log and
// becomes "Koniec pracy"; clicked again it closes the window.
// --komunikat-na-starcie shows a notice before the window appears; --tylko-komunikat shows an
// error box and ends with exit code 5 without a window. --wolne-malowanie makes every painting
// of the window take half a second, so that a screenshot taken too early shows it.
#include <windows.h>

#include <cwchar>
#include <string>

#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

const COLORREF kTlo = RGB(0x3C, 0xB4, 0x78);
const COLORREF kNaglowek = RGB(0x00, 0x00, 0x80);
const COLORREF kTloKroniki = RGB(0xFF, 0xF0, 0xC8);
const wchar_t* const kTytul = L"Jaxtel-Software";

enum : int {
    ID_POLSKI = 101,
    ID_ENGLISH,
    ID_UZYTKOWNICY,
    ID_PROGRAMY,
    ID_PLAN,
    ID_PYTANIE,
    ID_AKTUALIZUJ,
    ID_KRONIKA,
};

HWND g_Okno, g_Uzytkownicy, g_Aktualizuj, g_Kronika;
HBRUSH g_PedzelKroniki;
DWORD g_ZajetyMs = 0;
bool g_WolneMalowanie = false;
bool g_Koniec = false;
WNDPROC g_GrupaProc = nullptr;

void Wypisz(const std::wstring& linia) {
    WypiszNaKonsole(ZW(linia.c_str()) + u"\n");
}

std::wstring Tekst(HWND h) {
    wchar_t bufor[512];
    const int n = GetWindowTextW(h, bufor, 512);
    return std::wstring(bufor, n);
}

HWND Kontrolka(HWND rodzic, const wchar_t* klasa, const wchar_t* tekst, DWORD styl, int x, int y,
               int w, int h, int id, DWORD exStyl = 0) {
    return CreateWindowExW(exStyl, klasa, tekst, WS_CHILD | WS_VISIBLE | styl, x, y, w, h, rodzic,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// A group box does not pass its radio buttons' notifications on; this one does.
LRESULT CALLBACK GrupaProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND)
        return SendMessageW(GetParent(h), msg, wp, lp);
    return CallWindowProcW(g_GrupaProc, h, msg, wp, lp);
}

void UtworzKontrolki(HWND okno) {
    HWND grupa = Kontrolka(okno, L"BUTTON", L"", BS_GROUPBOX, 18, 40, 249, 33, 0);
    g_GrupaProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(grupa, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GrupaProc)));
    HWND polski = Kontrolka(grupa, L"BUTTON", L"Polski", BS_AUTORADIOBUTTON | WS_GROUP, 8, 12, 110,
                            17, ID_POLSKI);
    Kontrolka(grupa, L"BUTTON", L"English", BS_AUTORADIOBUTTON, 128, 12, 110, 17, ID_ENGLISH);
    SendMessageW(polski, BM_SETCHECK, BST_CHECKED, 0);

    g_Uzytkownicy = Kontrolka(okno, L"LISTBOX", L"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER, 16, 96,
                              160, 128, ID_UZYTKOWNICY);
    // More than the box shows, so that the last ones need scrolling.
    const wchar_t* const uzytkownicy[] = {L"Administrator", L"Adam",   L"Barbara",    L"Cezary",
                                          L"Dorota",        L"Edward", L"Franciszek", L"Grażyna",
                                          L"Henryk",        L"Irena",  L"Jan",        L"Łucja Żak"};
    for (const wchar_t* u : uzytkownicy)
        SendMessageW(g_Uzytkownicy, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u));

    HWND programy = Kontrolka(okno, L"LISTBOX", L"", WS_BORDER, 196, 96, 160, 128, ID_PROGRAMY);
    SendMessageW(programy, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"ProgramJX"));
    EnableWindow(programy, FALSE);

    Kontrolka(
        okno, L"EDIT",
        L"plik.exe będzie przekopiowany do C:\\Program\\\r\nRejestruj  COM: C:\\Program\\a.dll",
        ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL, 392, 96, 447, 128, ID_PLAN,
        WS_EX_CLIENTEDGE);
    Kontrolka(okno, L"BUTTON", L"&Pytanie", BS_PUSHBUTTON, 664, 40, 182, 33, ID_PYTANIE);
    g_Aktualizuj =
        Kontrolka(okno, L"BUTTON", L"Aktualizuj", BS_PUSHBUTTON, 679, 244, 160, 49, ID_AKTUALIZUJ);
    g_Kronika = Kontrolka(okno, L"EDIT", L"", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL,
                          16, 320, 823, 290, ID_KRONIKA, WS_EX_CLIENTEDGE);
}

void Aktualizuj() {
    if (g_Koniec) {
        Wypisz(L"KONIEC");
        DestroyWindow(g_Okno);
        return;
    }
    Wypisz(L"AKTUALIZUJ");
    SetWindowTextW(g_Aktualizuj, L"Czekaj");
    if (g_ZajetyMs)
        Sleep(g_ZajetyMs); // a long run inside the click, as the installer's distribution
    const int odp =
        MessageBoxW(g_Okno, L"Aktualizacja poprawna.", kTytul, MB_OK | MB_ICONINFORMATION);
    Wypisz(odp == IDOK ? L"ODPOWIEDZ: OK" : L"ODPOWIEDZ: " + std::to_wstring(odp));
    SetWindowTextW(g_Kronika, L"Rozpakowano plik.exe do C:\\Program\\\r\nKoniec: 0 błędów");
    SetWindowTextW(g_Aktualizuj, L"Koniec pracy");
    g_Koniec = true;
}

LRESULT CALLBACK OknoProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE:
        UtworzKontrolki(h);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (g_WolneMalowanie)
            Sleep(500);
        HDC dc = BeginPaint(h, &ps);
        RECT klient, naglowek;
        GetClientRect(h, &klient);
        SetRect(&naglowek, 0, 0, klient.right, 38);
        HBRUSH pedzel = CreateSolidBrush(kNaglowek);
        FillRect(dc, &naglowek, pedzel);
        DeleteObject(pedzel);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_CTLCOLORSTATIC: // a read-only edit asks this
    case WM_CTLCOLOREDIT:
        if (reinterpret_cast<HWND>(lp) == g_Kronika) {
            SetBkColor(reinterpret_cast<HDC>(wp), kTloKroniki);
            return reinterpret_cast<LRESULT>(g_PedzelKroniki);
        }
        break;
    case WM_COMMAND: {
        const int id = LOWORD(wp), kod = HIWORD(wp);
        HWND kontrolka = reinterpret_cast<HWND>(lp);
        if (id == ID_UZYTKOWNICY && kod == LBN_SELCHANGE) {
            const LRESULT i = SendMessageW(kontrolka, LB_GETCURSEL, 0, 0);
            wchar_t bufor[256] = L"";
            if (i != LB_ERR)
                SendMessageW(kontrolka, LB_GETTEXT, i, reinterpret_cast<LPARAM>(bufor));
            Wypisz(std::wstring(L"KLIK: ") + bufor);
        } else if ((id == ID_POLSKI || id == ID_ENGLISH) && kod == BN_CLICKED) {
            Wypisz(L"RADIO: " + Tekst(kontrolka));
        } else if (id == ID_PYTANIE && kod == BN_CLICKED) {
            const int odp = MessageBoxW(h, L"Czy na pewno?\nDruga linia: zażółć gęślą jaźń",
                                        L"Pytanie", MB_YESNO | MB_ICONQUESTION);
            Wypisz(odp == IDYES  ? L"ODPOWIEDZ: TAK"
                   : odp == IDNO ? L"ODPOWIEDZ: NIE"
                                 : L"ODPOWIEDZ: ?");
        } else if (id == ID_AKTUALIZUJ && kod == BN_CLICKED) {
            Aktualizuj();
        }
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    bool komunikatNaStarcie = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring a = argv[i];
        if (a == L"--tylko-komunikat") {
            MessageBoxW(nullptr, L"Błąd wypakowania - koniec pracy\rbrak pliku", kTytul,
                        MB_OK | MB_ICONERROR);
            Wypisz(L"ODPOWIEDZ: OK");
            return 5;
        }
        if (a == L"--komunikat-na-starcie")
            komunikatNaStarcie = true;
        else if (a == L"--wolne-malowanie")
            g_WolneMalowanie = true;
        else if (a == L"--zajety" && i + 1 < argc)
            g_ZajetyMs = std::wcstoul(argv[++i], nullptr, 10);
    }

    WNDCLASSW klasa = {};
    klasa.lpfnWndProc = OknoProc;
    klasa.hInstance = GetModuleHandleW(nullptr);
    klasa.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    klasa.hbrBackground = CreateSolidBrush(kTlo);
    klasa.lpszClassName = L"PomocnikOkno";
    RegisterClassW(&klasa);
    g_PedzelKroniki = CreateSolidBrush(kTloKroniki);

    const DWORD styl = WS_OVERLAPPEDWINDOW;
    RECT r = {0, 0, 854, 624};
    AdjustWindowRectEx(&r, styl, FALSE, 0);
    const int w = r.right - r.left, h = r.bottom - r.top;
    g_Okno = CreateWindowExW(
        0, L"PomocnikOkno", kTytul, styl, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, nullptr, nullptr, klasa.hInstance, nullptr);
    if (!g_Okno)
        return 4;
    if (komunikatNaStarcie) {
        MessageBoxW(g_Okno, L"Nie wykryto aktualizowanych programu", kTytul, MB_OK);
        Wypisz(L"ODPOWIEDZ: OK");
    }
    ShowWindow(g_Okno, SW_SHOWNORMAL);
    UpdateWindow(g_Okno);

    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
