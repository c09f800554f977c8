#include "PlikiFoldery_win.h"

#include <windows.h>

#include <shellapi.h>

#include "WinTekst_win.h"
#include "Wyjatki.h"

// Apart from the other folder helpers: only this one needs shell32, which a program that merely
// makes folders should not load (several MiB of working set under Wine).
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

