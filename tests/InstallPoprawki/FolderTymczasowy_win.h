/*
 * Gives each test of a derived fixture its own empty folder under the system temp path, created in
 * SetUp and deleted with everything below it in TearDown. Static helpers write, read, date-stamp,
 * list and delete by full path. Folder ends in a backslash, so tests build paths by plain
 * concatenation. Zawartosc and UsunDrzewo expect their folder arguments in that same form.
 */
#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KonwersjaTekstu.h"
#include "WinTekst_win.h"

class FolderTymczasowy : public testing::Test {
protected:
    void SetUp() override {
        // One counter for the whole test program, bumped by each SetUp, while the process id keeps
        // parallel test processes apart: the third test in process 4120 gets ...\JXTest_4120_3\.
        static int licznik = 0;
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        Folder = ZW(temp) + u"JXTest_" + IntToStr(GetCurrentProcessId()) + u"_" +
                 IntToStr(++licznik) + u"\\";
        // A leftover folder of the same name, say from an earlier run whose process id was reused,
        // is removed first, because CreateDirectoryW fails on an existing folder.
        UsunDrzewo(Folder);
        ASSERT_TRUE(CreateDirectoryW(W(Folder), nullptr));
    }
    void TearDown() override { UsunDrzewo(Folder); }

    // CREATE_ALWAYS replaces any existing file with exactly these bytes; a failed ASSERT_NE
    // returns only from this helper, so the calling test goes on and fails at a later check.
    static void ZapiszPlik(const String& plik, const std::string& dane) {
        HANDLE h = CreateFileW(W(plik), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << TekstNaUTF8(plik);
        DWORD n = 0;
        WriteFile(h, dane.data(), static_cast<DWORD>(dane.size()), &n, nullptr);
        CloseHandle(h);
    }
    static std::string CzytajPlik(const String& plik) {
        HANDLE h = CreateFileW(W(plik), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        // A missing or unopenable file reads as "<missing>", so tests can compare contents without
        // a separate existence check.
        if (h == INVALID_HANDLE_VALUE)
            return "<missing>";
        std::string out;
        char bufor[65536];
        DWORD n = 0;
        while (ReadFile(h, bufor, sizeof bufor, &n, nullptr) && n > 0)
            out.append(bufor, n);
        CloseHandle(h);
        return out;
    }
    // Last-write time as a DOS stamp, local time, the way the unpacker compares files.
    static int32_t StempelPliku(const String& plik) {
        WIN32_FILE_ATTRIBUTE_DATA a;
        FILETIME lokalny;
        WORD data = 0, czas = 0;
        if (!GetFileAttributesExW(W(plik), GetFileExInfoStandard, &a) ||
            !FileTimeToLocalFileTime(&a.ftLastWriteTime, &lokalny) ||
            !FileTimeToDosDateTime(&lokalny, &data, &czas))
            return -1;
        // DOS date in the high 16 bits, time in the low 16: date 0x5A21 and time 0x6000 give
        // 0x5A216000.
        return static_cast<int32_t>((static_cast<uint32_t>(data) << 16) | czas);
    }
    static bool Istnieje(const String& sciezka) {
        return GetFileAttributesW(W(sciezka)) != INVALID_FILE_ATTRIBUTES;
    }

    // Every file and folder below a folder, relative to it, folders ending in "\".
    static std::vector<String> Zawartosc(const String& folder, const String& wzgledna = String()) {
        std::vector<String> out;
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW(W(folder + wzgledna + u"*"), &fd);
        if (h == INVALID_HANDLE_VALUE)
            return out;
        do {
            String nazwa = ZW(fd.cFileName);
            if (nazwa == u"." || nazwa == u"..")
                continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                out.push_back(wzgledna + nazwa + u"\\");
                for (String& s : Zawartosc(folder, wzgledna + nazwa + u"\\"))
                    out.push_back(std::move(s));
            } else {
                out.push_back(wzgledna + nazwa);
            }
        } while (FindNextFileW(h, &fd));
        FindClose(h);
        // Each level sorts its own result and this sort orders the merged list, so the order does
        // not depend on find enumeration; a folder entry such as "A\" sorts just before its
        // contents such as "A\x" because it is their prefix.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Depth first: clears each entry's attributes so read-only ones can be deleted, recurses into
    // subfolders, deletes files, then removes the now-empty folder; the argument must end in a
    // backslash, and for a missing folder every call just fails without effect.
    static void UsunDrzewo(const String& folder) {
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW(W(folder + u"*"), &fd);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                String nazwa = ZW(fd.cFileName);
                if (nazwa == u"." || nazwa == u"..")
                    continue;
                String sciezka = folder + nazwa;
                SetFileAttributesW(W(sciezka), FILE_ATTRIBUTE_NORMAL);
                if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    UsunDrzewo(sciezka + u"\\");
                else
                    DeleteFileW(W(sciezka));
            } while (FindNextFileW(h, &fd));
            FindClose(h);
        }
        RemoveDirectoryW(W(folder));
    }

    String Folder; // ends with "\"
};
