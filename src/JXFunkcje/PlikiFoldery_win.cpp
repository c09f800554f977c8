#include "PlikiFoldery_win.h"

#include <windows.h>

#include <shellapi.h>

#include "WinTekst_win.h"
#include "Wyjatki.h"

namespace {

bool DoKosza(const String& sciezka) {
    // The shell wants a list of names ended by two zero characters.
    String lista = sciezka;
    lista.push_back(0);
    lista.push_back(0);
    SHFILEOPSTRUCTW op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = W(lista);
    op.fFlags = FOF_NO_UI | FOF_ALLOWUNDO;
    return SHFileOperationW(&op) == 0 && !op.fAnyOperationsAborted;
}

} // namespace

bool UsunPlikiWgMaski(const String& folder, const String& maska, bool doKosza) {
    if (Trim(folder).empty())
        throw JXException(u"empty path");
    const String katalog = ZSeparatorem(folder);
    bool wynik = true;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW(W(katalog + maska), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return true;
    do {
        const String nazwa = ZW(fd.cFileName);
        if (nazwa == u"." || nazwa == u"..")
            continue;
        const String sciezka = katalog + nazwa;
        // A matching subfolder is not a file: it never goes to the bin with its contents.
        const bool jestFolderem = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (doKosza && !jestFolderem && DoKosza(sciezka))
            continue;
        if (!DeleteFileW(W(sciezka)))
            wynik = false;
    } while (FindNextFileW(h, &fd));
    FindClose(h);
    return wynik;
}

String FolderWindows() {
    wchar_t bufor[MAX_PATH + 1];
    UINT dl = GetSystemWindowsDirectoryW(bufor, MAX_PATH + 1);
    if (dl == 0 || dl > MAX_PATH)
        return String();
    return ZSeparatorem(ZW(bufor, dl));
}

bool CzyFolderIstnieje(const String& folder) {
    DWORD atrybuty = GetFileAttributesW(W(folder));
    return atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool UtworzFolderZRodzicami(const String& folder) {
    String sciezka = folder;
    while (!sciezka.empty() && (sciezka.back() == u'\\' || sciezka.back() == u'/'))
        sciezka.pop_back();
    if (sciezka.empty())
        return false;
    if (CzyFolderIstnieje(sciezka))
        return true;
    size_t poz = sciezka.find_last_of(u"\\/");
    // A drive ("C:") or a share root has no parent to make.
    if (poz != String::npos && poz > 0 && sciezka[poz - 1] != u':' &&
        sciezka[poz - 1] != u'\\' && !UtworzFolderZRodzicami(sciezka.substr(0, poz)))
        return false;
    return CreateDirectoryW(W(sciezka), nullptr) || CzyFolderIstnieje(sciezka);
}
