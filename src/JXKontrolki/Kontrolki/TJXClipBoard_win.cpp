/*
 * Wraps the system clipboard with nested opening: Open counts its calls and only the outermost
 * Close releases the clipboard, so a method may open it while its caller already holds it. Reads
 * go through locked global blocks whose length comes from the block size, not from a terminator. A
 * dropped-file list is checked for its end before the system reads it.
 */
#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// Makes a moveable block holding a copy of the bytes, as SetClipboardData needs. Returns nullptr
// when allocation fails.
HGLOBAL Kopia(const void* p_Dane, size_t p_Dlugosc) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, p_Dlugosc);
    if (!h)
        return nullptr;
    std::memcpy(GlobalLock(h), p_Dane, p_Dlugosc);
    GlobalUnlock(h);
    return h;
}

// The screen cursor for the waits; the one before it comes back.
class KursorOczekiwania {
public:
    // Only the first call changes the cursor, so the cursor saved is the one from before the wait.
    void Pokaz() {
        if (!FPokazany) {
            FPoprzedni = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            FPokazany = true;
        }
    }
    ~KursorOczekiwania() {
        if (FPokazany)
            SetCursor(FPoprzedni);
    }

private:
    HCURSOR FPoprzedni = nullptr;
    bool FPokazany = false;
};

// A locked block, its bytes and their count.
class BlokSchowka {
public:
    // The size is asked only when the lock succeeded. A null or failed handle gives no data and
    // size 0.
    explicit BlokSchowka(HANDLE h)
        : FBlok(h), FDane(h ? static_cast<const char*>(GlobalLock(h)) : nullptr),
          FRozmiar(FDane ? GlobalSize(h) : 0) {}
    ~BlokSchowka() {
        if (FDane)
            GlobalUnlock(FBlok);
    }
    BlokSchowka(const BlokSchowka&) = delete;
    BlokSchowka& operator=(const BlokSchowka&) = delete;
    const char* Dane() const { return FDane; }
    size_t Rozmiar() const { return FRozmiar; }

private:
    HANDLE FBlok;
    const char* FDane;
    size_t FRozmiar;
};

// A dropped-file list whose names all end, with the list's closing zero, inside the block.
bool CalaListaPlikow(HANDLE h) {
    BlokSchowka blok(h);
    if (!blok.Dane() || blok.Rozmiar() < sizeof(DROPFILES))
        return false;
    const auto* d = reinterpret_cast<const DROPFILES*>(blok.Dane());
    if (d->pFiles < sizeof(DROPFILES) || d->pFiles >= blok.Rozmiar())
        return false;
    // Names end with one zero character and the list ends with an empty name. For the wide list
    // "a", zero, zero, the first zero closes a name of length 1 and the second, met at length 0,
    // ends the list. A list that reaches the block's end first is rejected.
    const size_t znak = d->fWide ? 2 : 1;
    size_t dlugosc = 0; // of the name being read
    for (size_t i = d->pFiles; i + znak <= blok.Rozmiar(); i += znak) {
        const bool zero = d->fWide ? (blok.Dane()[i] == 0 && blok.Dane()[i + 1] == 0)
                                   : blok.Dane()[i] == 0;
        if (zero && dlugosc == 0)
            return true;
        dlugosc = zero ? 0 : dlugosc + 1;
    }
    return false;
}

} // namespace

TJXClipBoard::~TJXClipBoard() {
    // Releases the clipboard however many nested opens remain.
    while (FOtwarcia > 0)
        Close();
}

bool TJXClipBoard::Open() {
    if (FOtwarcia > 0) {
        ++FOtwarcia;
        return true;
    }
    KursorOczekiwania kursor;
    // The waits after the failed attempts are 150, 300, 450, 600 and 750 ms, about 2.25 s in all
    // before giving up.
    for (int proba = 1; proba <= 5; ++proba) {
        if (OpenClipboard(nullptr)) {
            FOtwarcia = 1;
            return true;
        }
        kursor.Pokaz();
        Sleep(static_cast<DWORD>(150 * proba));
    }
    if (OnOpenError) {
        OnOpenError(*this);
        return false;
    }
    throw JXException(u"Schowek Windows jest niedostępny!");
}

void TJXClipBoard::Close() {
    // A Close with no open pending does nothing.
    if (FOtwarcia > 0 && --FOtwarcia == 0)
        CloseClipboard();
}

String TJXClipBoard::AsWideText() {
    String s;
    if (!Open())
        return s;
    s = TekstBlokuSchowka(GetClipboardData(CF_UNICODETEXT));
    // The 8-bit text is read only when the UTF-16 text is missing or empty.
    if (s.empty())
        s = TekstBlokuSchowka8Bit(GetClipboardData(CF_TEXT));
    Close();
    return s;
}

void TJXClipBoard::SetAsWideText(const String& p_Tekst) {
    if (!Open())
        return;
    // EmptyClipboard frees the former contents and lets this process put its own.
    EmptyClipboard();
    // With length -1 the count includes the closing zero. A failed conversion still writes a
    // single zero byte.
    const int n = WideCharToMultiByte(CP_ACP, 0, W(p_Tekst), -1, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(n > 0 ? n : 1), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, W(p_Tekst), -1, ansi.data(), n, nullptr, nullptr);
    // A block the system did not take still belongs to this process, which must free it.
    if (HGLOBAL h = Kopia(ansi.data(), ansi.size()))
        if (!SetClipboardData(CF_TEXT, h))
            GlobalFree(h);
    // The size is in bytes: two per UTF-16 unit, plus the closing zero that c_str provides.
    if (HGLOBAL h = Kopia(p_Tekst.c_str(), p_Tekst.size() * 2 + 2))
        if (!SetClipboardData(CF_UNICODETEXT, h))
            GlobalFree(h);
    Close();
}

bool TJXClipBoard::EnumFiles(void* p_Data, bool (*p_Callback)(const String&, void*)) {
    // This is a separate object with its own count and no OnOpenError, so an unavailable clipboard
    // raises JXException here. Its destructor closes the clipboard on every return.
    TJXClipBoard schowek;
    if (!schowek.Open())
        return true;
    // Passing 0xFFFFFFFF as the index asks DragQueryFileW for the number of files.
    HDROP pliki = static_cast<HDROP>(GetClipboardData(CF_HDROP));
    // The list is read by the system, which trusts it to end: one that does not is no list.
    const UINT ile = pliki && CalaListaPlikow(pliki) ? DragQueryFileW(pliki, 0xFFFFFFFF, nullptr, 0)
                                                     : 0;
    for (UINT i = 0; i < ile; ++i) {
        wchar_t sciezka[MAX_PATH + 1] = {};
        // n is the number of characters copied, without the zero.
        const UINT n = DragQueryFileW(pliki, i, sciezka, MAX_PATH + 1);
        if (!p_Callback(ZW(sciezka, n), p_Data))
            return false;
    }
    return true;
}

bool TJXClipBoard::EnumFiles(TStringList& p_Files) {
    // A lambda without captures converts to the plain callback pointer. It always answers true, so
    // every path is added.
    return EnumFiles(&p_Files, [](const String& p_Plik, void* p_Data) {
        static_cast<TStringList*>(p_Data)->Add(p_Plik);
        return true;
    });
}

String TekstBlokuSchowka(HANDLE p_Blok) {
    BlokSchowka blok(p_Blok);
    if (!blok.Dane())
        return String();
    const auto* p = reinterpret_cast<const char16_t*>(blok.Dane());
    // An odd trailing byte is ignored.
    const size_t n = blok.Rozmiar() / 2;
    return String(p, std::find(p, p + n, u'\0'));
}

String TekstBlokuSchowka8Bit(HANDLE p_Blok) {
    BlokSchowka blok(p_Blok);
    if (!blok.Dane())
        return String();
    const char* p = blok.Dane();
    const int n = static_cast<int>(std::find(p, p + blok.Rozmiar(), '\0') - p);
    String s;
    // Two passes: the first asks for the UTF-16 length, the second converts into a string of that
    // size.
    const int w = n > 0 ? MultiByteToWideChar(CP_ACP, 0, p, n, nullptr, 0) : 0;
    if (w > 0) {
        s.resize(static_cast<size_t>(w));
        MultiByteToWideChar(CP_ACP, 0, p, n, W(s), w);
    }
    return s;
}

UINT CF_HTMLFormat() {
    // Registered once per process; the system gives the same number for the same name to every
    // program.
    static const UINT format = RegisterClipboardFormatW(L"HTML Format");
    return format;
}

TJXClipBoard& Clipboard() {
    // Created at the first call and destroyed at exit, when its destructor closes any opens left.
    static TJXClipBoard schowek;
    return schowek;
}
