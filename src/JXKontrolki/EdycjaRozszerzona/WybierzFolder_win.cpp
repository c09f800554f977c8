/*
 * Shows the shell's folder browser and turns the chosen item list into a file-system path. TCom
 * keeps COM initialised for the call, and TListaElementow frees the root and chosen item lists
 * when the function returns. The PoOtwarciu callback preselects the starting folder once the
 * dialog reports it is initialised. The starting path reaches the callback as the dialog's lParam,
 * so it must stay alive until SHBrowseForFolderW returns.
 */
#include "JXKontrolki/EdycjaRozszerzona/WybierzFolder_win.h"

#include <objbase.h>
#include <shlobj.h>

#include "JXFunkcje/WinTekst_win.h"

namespace {

// Only BFFM_INITIALIZED is acted on; TRUE tells the dialog that the lParam is a path string, not
// an item list.
int CALLBACK PoOtwarciu(HWND okno, UINT komunikat, LPARAM, LPARAM sciezka) {
    if (komunikat == BFFM_INITIALIZED)
        SendMessageW(okno, BFFM_SETSELECTIONW, TRUE, sciezka);
    return 0;
}

// The dialog of the new style needs COM in a single-threaded apartment on this thread.
class TCom {
public:
    // A failed initialisation, such as COM already set up in another apartment model on this
    // thread, is remembered as false, so CoUninitialize only balances a successful CoInitializeEx.
    TCom() : FZainicjowany(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~TCom() {
        if (FZainicjowany)
            CoUninitialize();
    }
    TCom(const TCom&) = delete;
    TCom& operator=(const TCom&) = delete;

private:
    bool FZainicjowany;
};

// An item list the shell allocated, freed with its allocator.
class TListaElementow {
public:
    explicit TListaElementow(LPITEMIDLIST lista = nullptr) : FLista(lista) {}
    // CoTaskMemFree on a null pointer does nothing, so an unset list needs no check.
    ~TListaElementow() { CoTaskMemFree(FLista); }
    TListaElementow(const TListaElementow&) = delete;
    TListaElementow& operator=(const TListaElementow&) = delete;
    // Gives the shell an out-parameter to fill; a list already held is not freed first.
    LPITEMIDLIST* Adres() { return &FLista; }
    LPITEMIDLIST Get() const { return FLista; }

private:
    LPITEMIDLIST FLista;
};

} // namespace

bool WybierzFolder(const String& p_Tytul, String& p_Sciezka, HWND p_Okno, bool p_OdKomputera,
                   bool p_PoleEdycji) {
    TCom com;
    HWND wlasciciel = GetActiveWindow();
    if (!wlasciciel)
        wlasciciel = p_Okno;
    TListaElementow korzen;
    // When p_OdKomputera is false or the lookup fails, korzen stays null and the dialog is rooted
    // at the desktop.
    if (p_OdKomputera)
        SHGetSpecialFolderLocation(wlasciciel, CSIDL_DRIVES, korzen.Adres());
    // This copy lives until return, so the pointer handed to the callback stays valid while the
    // dialog is open.
    const String sciezka = p_Sciezka;
    BROWSEINFOW bi = {};
    bi.hwndOwner = wlasciciel;
    bi.pidlRoot = korzen.Get();
    bi.lpszTitle = W(p_Tytul);
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | (p_PoleEdycji ? BIF_EDITBOX : 0);
    bi.lpfn = PoOtwarciu;
    bi.lParam = reinterpret_cast<LPARAM>(W(sciezka));
    TListaElementow wybrany(SHBrowseForFolderW(&bi));
    // Null means the user cancelled.
    if (!wybrany.Get())
        return false;
    // Longer than MAX_PATH too.
    String bufor(32768, u'\0');
    // Fails for a virtual item with no file-system path; the call then answers false and leaves
    // p_Sciezka unchanged.
    if (!SHGetPathFromIDListEx(wybrany.Get(), W(bufor), static_cast<DWORD>(bufor.size()),
                               GPFIDL_DEFAULT))
        return false;
    // The buffer is cut at the first NUL the shell wrote, so "C:\Dane" leaves 7 characters.
    p_Sciezka = bufor.substr(0, bufor.find(u'\0'));
    return true;
}
