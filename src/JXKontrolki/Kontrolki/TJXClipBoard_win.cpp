#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"

#include <shellapi.h>

#include <cstring>
#include <memory>

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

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

String Tekst8Bit(HANDLE h) {
    String s;
    if (const auto* p = static_cast<const char*>(GlobalLock(h))) {
        const int n = MultiByteToWideChar(CP_ACP, 0, p, -1, nullptr, 0);
        if (n > 1) {
            s.resize(static_cast<size_t>(n));
            MultiByteToWideChar(CP_ACP, 0, p, -1, W(s), n);
            s.resize(static_cast<size_t>(n - 1));
        }
        GlobalUnlock(h);
    }
    return s;
}

} // namespace

TJXClipBoard::~TJXClipBoard() {
    while (FOtwarcia > 0)
        Close();
}

bool TJXClipBoard::Open() {
    if (FOtwarcia > 0) {
        ++FOtwarcia;
        return true;
    }
    KursorOczekiwania kursor;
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
    if (FOtwarcia > 0 && --FOtwarcia == 0)
        CloseClipboard();
}

String TJXClipBoard::AsWideText() {
    String s;
    if (!Open())
        return s;
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT))
        if (const auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
            s = ZW(p);
            GlobalUnlock(h);
        }
    if (s.empty())
        if (HANDLE h = GetClipboardData(CF_TEXT))
            s = Tekst8Bit(h);
    Close();
    return s;
}

void TJXClipBoard::SetAsWideText(const String& p_Tekst) {
    if (!Open())
        return;
    EmptyClipboard();
    const int n = WideCharToMultiByte(CP_ACP, 0, W(p_Tekst), -1, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(n > 0 ? n : 1), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, W(p_Tekst), -1, ansi.data(), n, nullptr, nullptr);
    if (HGLOBAL h = Kopia(ansi.data(), ansi.size()))
        if (!SetClipboardData(CF_TEXT, h))
            GlobalFree(h);
    if (HGLOBAL h = Kopia(p_Tekst.c_str(), p_Tekst.size() * 2 + 2))
        if (!SetClipboardData(CF_UNICODETEXT, h))
            GlobalFree(h);
    Close();
}

bool TJXClipBoard::EnumFiles(void* p_Data, bool (*p_Callback)(const String&, void*)) {
    TJXClipBoard schowek;
    if (!schowek.Open())
        return true;
    HDROP pliki = static_cast<HDROP>(GetClipboardData(CF_HDROP));
    const UINT ile = pliki ? DragQueryFileW(pliki, 0xFFFFFFFF, nullptr, 0) : 0;
    for (UINT i = 0; i < ile; ++i) {
        wchar_t sciezka[MAX_PATH + 1] = {};
        const UINT n = DragQueryFileW(pliki, i, sciezka, MAX_PATH + 1);
        if (!p_Callback(ZW(sciezka, n), p_Data))
            return false;
    }
    return true;
}

bool TJXClipBoard::EnumFiles(TStringList& p_Files) {
    return EnumFiles(&p_Files, [](const String& p_Plik, void* p_Data) {
        static_cast<TStringList*>(p_Data)->Add(p_Plik);
        return true;
    });
}

UINT CF_HTMLFormat() {
    static const UINT format = RegisterClipboardFormatW(L"HTML Format");
    return format;
}

TJXClipBoard& Clipboard() {
    static TJXClipBoard schowek;
    return schowek;
}
