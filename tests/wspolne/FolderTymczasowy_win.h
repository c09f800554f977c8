/*
 * A gtest fixture whose SetUp builds a folder name under the Windows temp path from the process id
 * and a running count, removes any leftover of that name and creates it, and whose TearDown
 * deletes the whole tree again. The static helpers write, read, date-stamp and list files by plain
 * string concatenation, so every folder argument must end with a backslash, as Folder does.
 */
#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/WinTekst_win.h"

class FolderTymczasowy : public testing::Test {
protected:
    void SetUp() override {
        // Shared by every fixture in the process; with the pid it gives names such as
        // JXTest_1234_3\, so consecutive tests and concurrent test processes never share a folder.
        static int licznik = 0;
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        Folder = ZW(temp) + u"JXTest_" + IntToStr(GetCurrentProcessId()) + u"_" +
                 IntToStr(++licznik) + u"\\";
        // A folder left by an earlier run with the same pid and count is cleared first, otherwise
        // CreateDirectoryW would fail and the assertion stop the test.
        UsunDrzewo(Folder);
        ASSERT_TRUE(CreateDirectoryW(W(Folder), nullptr));
    }
    void TearDown() override { UsunDrzewo(Folder); }

    static void ZapiszPlik(const String& plik, const std::string& dane) {
        HANDLE h = CreateFileW(W(plik), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        // In a void function ASSERT_NE returns only from this helper on failure; the test itself
        // carries on after the failure is recorded.
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << TekstNaUTF8(plik);
        DWORD n = 0;
        WriteFile(h, dane.data(), static_cast<DWORD>(dane.size()), &n, nullptr);
        CloseHandle(h);
    }
    static std::string CzytajPlik(const String& plik) {
        HANDLE h = CreateFileW(W(plik), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        // A file that cannot be opened reads as this marker text, so an assertion comparing
        // contents prints it instead of failing obscurely.
        if (h == INVALID_HANDLE_VALUE)
            return "<missing>";
        std::string out;
        char bufor[65536];
        DWORD n = 0;
        // Reads 64 KiB at a time until ReadFile fails or reports zero bytes at the end of the
        // file.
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
        // DOS date in the high 16 bits, DOS time in the low 16; -1 when any of the three
        // conversions fails.
        return static_cast<int32_t>((static_cast<uint32_t>(data) << 16) | czas);
    }
    static bool Istnieje(const String& sciezka) {
        return GetFileAttributesW(W(sciezka)) != INVALID_FILE_ATTRIBUTES;
    }

    // Every file and folder below a folder, relative to it, folders ending in "\".
    static std::vector<String> Zawartosc(const String& folder, const String& wzgledna = String()) {
        std::vector<String> out;
        for (const TWpisFolderu& w : TPrzegladFolderu(folder + wzgledna + u"*")) {
            if (w.CzyFolder()) {
                out.push_back(wzgledna + w.Nazwa + u"\\");
                for (String& s : Zawartosc(folder, wzgledna + w.Nazwa + u"\\"))
                    out.push_back(std::move(s));
            } else {
                out.push_back(wzgledna + w.Nazwa);
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    static void UsunDrzewo(const String& folder) {
        for (const TWpisFolderu& w : TPrzegladFolderu(folder + u"*")) {
            String sciezka = folder + w.Nazwa;
            // Attributes are reset first so read-only files and folders can be deleted too.
            SetFileAttributesW(W(sciezka), FILE_ATTRIBUTE_NORMAL);
            if (w.CzyFolder())
                UsunDrzewo(sciezka + u"\\");
            else
                DeleteFileW(W(sciezka));
        }
        // Runs after the contents are gone, since RemoveDirectoryW removes only an empty folder.
        RemoveDirectoryW(W(folder));
    }

    String Folder; // ends with "\"
};
