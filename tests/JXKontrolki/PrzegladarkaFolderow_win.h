#pragma once
// The folder browser seen as its user sees it: a folder to choose, and the folder its tree shows
// selected, read from this process or from the one that runs the browser.
#include <windows.h>

#include <commctrl.h>

#include "AutomatOkna_win.h"
#include "JXFunkcje/WinTekst_win.h"

// A folder of its own at the top of the system drive (of the build tree's Wine prefix), without
// a trailing separator. Not under the temporary folder: the browser finds a folder by the stamps
// of every folder on its way, and the user profile's folders change while the shell starts.
class FolderDoWyboru {
public:
    FolderDoWyboru() {
        wchar_t windows[MAX_PATH];
        GetWindowsDirectoryW(windows, MAX_PATH);
        Nadrzedny = ZW(windows).substr(0, 3) + u"JXWybor_" + IntToStr(GetCurrentProcessId());
        Sciezka = Nadrzedny + u"\\Podfolder";
        CreateDirectoryW(W(Nadrzedny), nullptr);
        CreateDirectoryW(W(Sciezka), nullptr);
    }
    ~FolderDoWyboru() {
        RemoveDirectoryW(W(Sciezka));
        RemoveDirectoryW(W(Nadrzedny));
    }
    FolderDoWyboru(const FolderDoWyboru&) = delete;
    FolderDoWyboru& operator=(const FolderDoWyboru&) = delete;
    String Nadrzedny, Sciezka;
};

// The name of the folder the browser's tree shows selected. The tree's item is read through
// memory of the process that owns the tree, as the tree only writes into its own address space.
inline String ZaznaczonyFolder(HWND przegladarka) {
    HWND drzewo = Kontrolka(przegladarka, u"SysTreeView32", 0);
    if (!drzewo)
        return String();
    DWORD_PTR odpowiedz = 0;
    if (!SendMessageTimeoutW(drzewo, TVM_GETNEXTITEM, TVGN_CARET, 0, SMTO_ABORTIFHUNG, kOdpowiedzMs,
                             &odpowiedz))
        throw EOknoNieOdpowiada(u"the folder tree does not answer");
    const auto element = reinterpret_cast<HTREEITEM>(odpowiedz);
    if (!element)
        return String();
    DWORD pid = 0;
    GetWindowThreadProcessId(drzewo, &pid);
    if (pid == GetCurrentProcessId()) {
        wchar_t tekst[MAX_PATH] = {};
        TVITEMW opis = {};
        opis.mask = TVIF_TEXT;
        opis.hItem = element;
        opis.pszText = tekst;
        opis.cchTextMax = MAX_PATH;
        if (!SendMessageW(drzewo, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&opis)))
            return String();
        return ZW(tekst);
    }
    HANDLE proces =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!proces)
        throw EAutomatOkna(u"the process of the folder tree cannot be read");
    struct TPamiec {
        TVITEMW opis;
        wchar_t tekst[MAX_PATH];
    };
    auto* zdalna = static_cast<TPamiec*>(
        VirtualAllocEx(proces, nullptr, sizeof(TPamiec), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    String wynik;
    if (zdalna) {
        TPamiec pamiec = {};
        pamiec.opis.mask = TVIF_TEXT;
        pamiec.opis.hItem = element;
        pamiec.opis.pszText = zdalna->tekst;
        pamiec.opis.cchTextMax = MAX_PATH;
        SIZE_T n = 0;
        if (WriteProcessMemory(proces, zdalna, &pamiec, sizeof pamiec, &n) &&
            SendMessageTimeoutW(drzewo, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&zdalna->opis),
                                SMTO_ABORTIFHUNG, kOdpowiedzMs, &odpowiedz) &&
            odpowiedz && ReadProcessMemory(proces, zdalna, &pamiec, sizeof pamiec, &n)) {
            pamiec.tekst[MAX_PATH - 1] = 0;
            wynik = ZW(pamiec.tekst);
        }
        VirtualFreeEx(proces, zdalna, 0, MEM_RELEASE);
    }
    CloseHandle(proces);
    return wynik;
}
