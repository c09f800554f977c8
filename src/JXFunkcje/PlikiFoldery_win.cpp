/*
 * Helpers over the system's file calls: the Windows folder, existence checks told apart by the
 * directory attribute, a DOS time stamp from a file time, and recursive folder creation.
 */
#include "JXFunkcje/PlikiFoldery_win.h"

#include <windows.h>

#include "JXFunkcje/WinTekst_win.h"

String FolderWindows() {
    wchar_t bufor[MAX_PATH + 1];
    // The call returns the length without the terminator, or the size needed when the buffer is
    // too small, so a value above MAX_PATH means the path did not fit.
    UINT dl = GetSystemWindowsDirectoryW(bufor, MAX_PATH + 1);
    if (dl == 0 || dl > MAX_PATH)
        return String();
    return ZSeparatorem(ZW(bufor, dl));
}

bool CzyFolderIstnieje(const String& folder) {
    DWORD atrybuty = GetFileAttributesW(W(folder));
    return atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CzyPlikIstnieje(const String& plik) {
    DWORD atrybuty = GetFileAttributesW(W(plik));
    return atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool StempelDosCzasuPliku(const FILETIME& utc, uint32_t& stempel) {
    FILETIME lokalny;
    WORD data = 0, czas = 0;
    if (!FileTimeToLocalFileTime(&utc, &lokalny) || !FileTimeToDosDateTime(&lokalny, &data, &czas))
        return false;
    // The DOS date goes in the high 16 bits and the time in the low 16.
    stempel = (static_cast<uint32_t>(data) << 16) | czas;
    return true;
}

bool UtworzFolderZRodzicami(const String& folder) {
    // Trailing separators are stripped, so "C:\a\b\" is checked and split as "C:\a\b".
    String sciezka = folder;
    while (!sciezka.empty() && (sciezka.back() == u'\\' || sciezka.back() == u'/'))
        sciezka.pop_back();
    if (sciezka.empty())
        return false;
    if (CzyFolderIstnieje(sciezka))
        return true;
    // "C:\a\b" recurses to "C:\a"; that one stops, because the character before its separator is
    // ':'.
    size_t poz = sciezka.find_last_of(u"\\/");
    // A drive ("C:") or a share root has no parent to make.
    if (poz != String::npos && poz > 0 && sciezka[poz - 1] != u':' &&
        sciezka[poz - 1] != u'\\' && !UtworzFolderZRodzicami(sciezka.substr(0, poz)))
        return false;
    // If the folder appeared meanwhile, CreateDirectoryW fails, but the existence check still
    // gives true.
    return CreateDirectoryW(W(sciezka), nullptr) || CzyFolderIstnieje(sciezka);
}
