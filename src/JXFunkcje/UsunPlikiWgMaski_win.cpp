#include "JXFunkcje/PlikiFoldery_win.h"

#include <windows.h>

#include <shellapi.h>

#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

// Apart from the other folder helpers: only this one needs shell32, which a program that merely
// makes folders should not load (several MiB of working set).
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
    for (const TWpisFolderu& w : TPrzegladFolderu(katalog + maska)) {
        const String sciezka = katalog + w.Nazwa;
        // A matching subfolder is not a file: it never goes to the bin with its contents.
        if (doKosza && !w.CzyFolder() && DoKosza(sciezka))
            continue;
        if (!DeleteFileW(W(sciezka)))
            wynik = false;
    }
    return wynik;
}

