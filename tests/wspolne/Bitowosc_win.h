#pragma once
// What a test needs to know of the process's bitness: a 32-bit program on 64-bit Windows runs
// under WoW64, which gives it its own System32 and its own program-files folder.
#include <windows.h>
#include <shlobj.h>

#include "JXFunkcje/Tekst.h"

inline bool ProcesWoW64() {
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

// The regsvr32 that a program of this bitness gets when it names System32.
inline String RegSvr32TejBitowosci() {
    wchar_t folder[MAX_PATH];
    const UINT dl = ProcesWoW64() ? GetSystemWow64DirectoryW(folder, MAX_PATH) : GetSystemDirectoryW(folder, MAX_PATH);
    return String(reinterpret_cast<const Char*>(folder), dl) + u"\\regsvr32.exe";
}

// The machine's folder for 32-bit programs, as the shell names it ("Program Files (x86)" on
// 64-bit Windows), without a trailing backslash.
inline String FolderProgramow32() {
    wchar_t folder[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILESX86, nullptr, SHGFP_TYPE_CURRENT, folder);
    return reinterpret_cast<const Char*>(folder);
}
