#include "JXFunkcje/FolderAdministratorow_win.h"

#include <sddl.h>

#include <memory>

#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

// Full access for Administrators (BA) and SYSTEM (SY), for the folder and, inherited, for every
// folder (CI) and file (OI) in it; protected (P) from what the parent folder would give.
const wchar_t* const TylkoAdministratorzy = L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)";

String BezSeparatora(String folder) {
    while (folder.size() > 1 && (folder.back() == u'\\' || folder.back() == u'/'))
        folder.pop_back();
    return folder;
}

bool UsunWpis(const String& sciezka, DWORD atrybuty) {
    if (atrybuty & FILE_ATTRIBUTE_READONLY)
        SetFileAttributesW(W(sciezka), atrybuty & ~FILE_ATTRIBUTE_READONLY);
    if (!(atrybuty & FILE_ATTRIBUTE_DIRECTORY))
        return DeleteFileW(W(sciezka)) != 0;
    // A link to a folder goes as a folder of its own, with nothing below it touched.
    if (atrybuty & FILE_ATTRIBUTE_REPARSE_POINT)
        return RemoveDirectoryW(W(sciezka)) != 0;
    for (const TWpisFolderu& w : TPrzegladFolderu(sciezka + u"\\*"))
        UsunWpis(sciezka + u"\\" + w.Nazwa, w.Atrybuty);
    return RemoveDirectoryW(W(sciezka)) != 0;
}

} // namespace

bool UsunDrzewoFolderu(const String& folder) {
    const String sciezka = BezSeparatora(folder);
    const DWORD atrybuty = GetFileAttributesW(W(sciezka));
    if (atrybuty == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
    UsunWpis(sciezka, atrybuty);
    return GetFileAttributesW(W(sciezka)) == INVALID_FILE_ATTRIBUTES;
}

DWORD UtworzFolderAdministratorow(const String& folder) {
    PSECURITY_DESCRIPTOR opis = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(TylkoAdministratorzy, SDDL_REVISION_1,
                                                              &opis, nullptr))
        return GetLastError();
    const std::unique_ptr<void, decltype(&LocalFree)> zwolnij(opis, &LocalFree);
    SECURITY_ATTRIBUTES atrybuty = {sizeof(atrybuty), opis, FALSE};
    // Never an existing folder: only one made here carries this list from its first moment.
    if (!CreateDirectoryW(W(BezSeparatora(folder)), &atrybuty))
        return GetLastError();
    return 0;
}
