// The library's clipboard object: text both ways, a dropped-file list, and another program that
// holds the clipboard.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <cstring>

#include "JXFunkcje/Wyjatki.h"
#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

namespace {

// Another process holding the clipboard for `ms` milliseconds, from the moment this returns.
PROCESS_INFORMATION TrzymajSchowek(int ms) {
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    String linia =
        Cudzyslow(FolderProgramowTestow() + u"PomocnikSchowek.exe") + u" " + IntToStr(ms);
    EXPECT_TRUE(
        CreateProcessW(nullptr, W(linia), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    for (int i = 0; i < 500; ++i) {
        if (!OpenClipboard(nullptr))
            break;
        CloseClipboard();
        Sleep(10);
    }
    return pi;
}

void Zakoncz(PROCESS_INFORMATION& pi) {
    WaitForSingleObject(pi.hProcess, 20000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
}

} // namespace

TEST(JXClipBoard, TextIsWrittenAsBothFormsAndReadAsUtf16First) {
    TJXClipBoard s;
    s.SetAsWideText(u"Zażółć gęślą jaźń");
    EXPECT_EQ(s.AsWideText(), u"Zażółć gęślą jaźń");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    HANDLE h = GetClipboardData(CF_UNICODETEXT);
    EXPECT_EQ(GlobalSize(h) >= (17 * 2 + 2), true);
    // Plain 8-bit text only: read through the second way.
    EmptyClipboard();
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(GlobalLock(g), "abcde", 6);
    GlobalUnlock(g);
    SetClipboardData(CF_TEXT, g);
    CloseClipboard();
    EXPECT_EQ(s.AsText(), u"abcde");
    EXPECT_NE(CF_HTMLFormat(), 0u);
}

TEST(JXClipBoard, EnumFilesGoesThroughADroppedFileListInOrderAndStopsWhenAsked) {
    const char16_t pliki[] = u"C:\\a\\pierwszy.txt\0C:\\b\\drugi.dat\0";
    const size_t dl = sizeof(DROPFILES) + sizeof(pliki);
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, dl + 2);
    auto* d = static_cast<DROPFILES*>(GlobalLock(g));
    d->pFiles = sizeof(DROPFILES);
    d->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(d) + sizeof(DROPFILES), pliki, sizeof(pliki));
    GlobalUnlock(g);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_HDROP, g);
    CloseClipboard();

    TStringList lista;
    EXPECT_TRUE(TJXClipBoard::EnumFiles(lista));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0], u"C:\\a\\pierwszy.txt");
    EXPECT_EQ(lista[1], u"C:\\b\\drugi.dat");
    int wywolania = 0;
    EXPECT_FALSE(TJXClipBoard::EnumFiles(&wywolania, [](const String&, void* p) {
        ++*static_cast<int*>(p);
        return false;
    }));
    EXPECT_EQ(wywolania, 1);
    TJXClipBoard().SetAsText(u"bez plików");
    TStringList pusta;
    EXPECT_TRUE(TJXClipBoard::EnumFiles(pusta));
    EXPECT_EQ(pusta.Count(), 0);
}

TEST(JXClipBoard, AClipboardHeldByAnotherProgramIsTriedFiveTimesThenOnOpenError) {
    PROCESS_INFORMATION pi = TrzymajSchowek(4000);
    TJXClipBoard s;
    int bledy = 0;
    s.OnOpenError = [&](TJXClipBoard& nadawca) {
        EXPECT_EQ(&nadawca, &s);
        ++bledy;
    };
    const HCURSOR przed = GetCursor();
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(s.Open());
    // The waits after the five failures: 150 + 300 + 450 + 600 + 750 ms.
    EXPECT_GE(GetTickCount64() - start, 2250u);
    EXPECT_EQ(bledy, 1);
    EXPECT_EQ(GetCursor(), przed);
    EXPECT_EQ(s.AsWideText(), u"");
    EXPECT_EQ(bledy, 2);
    Zakoncz(pi);
}

TEST(JXClipBoard, WithoutOnOpenErrorTheErrorIsRaisedAndABriefHoldIsWaitedOut) {
    PROCESS_INFORMATION pi = TrzymajSchowek(4000);
    TJXClipBoard s;
    try {
        s.Open();
        ADD_FAILURE() << "opened";
    } catch (const JXException& e) {
        EXPECT_EQ(KomunikatWyjatku(e), u"Schowek Windows jest niedostępny!");
    }
    Zakoncz(pi);
    pi = TrzymajSchowek(400);
    EXPECT_TRUE(s.Open());
    s.Close();
    Zakoncz(pi);
}

TEST(JXClipBoard, DataOfAnotherProgramWithoutItsClosingZeroIsReadNoFurtherThanItsBlock) {
    // Long (a command line takes at most 32767 characters), so that a read past the block would
    // leave the heap block it lies in.
    const String tekst(30000, u'Z');
    const TWynikProcesu w = UruchomIPrzechwyc(FolderProgramowTestow() + u"PomocnikSchowek.exe",
                                              u"--bez-zera " + Cudzyslow(u"C:\\a.txt" + tekst));
    ASSERT_EQ(w.kod, 0u) << w.wyjscie;
    // Wine keeps the block's size but writes a zero into its last character; nothing past the
    // block is read in any case.
    const String wyslany = u"C:\\a.txt" + tekst;
    const String odczytany = TJXClipBoard().AsWideText();
    EXPECT_GE(odczytany.size() + 1, wyslany.size());
    EXPECT_LE(odczytany.size(), wyslany.size());
    EXPECT_TRUE(wyslany.starts_with(odczytany)) << TekstNaUTF8(odczytany.substr(0, 20));
    // A file list whose last name does not end is no list.
    TStringList pliki;
    EXPECT_TRUE(TJXClipBoard::EnumFiles(pliki));
    EXPECT_EQ(pliki.Count(), 0);
    // Read straight from a block: up to the first zero, else to the block's end.
    HGLOBAL bez = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(GlobalLock(bez), u"abc", 6);
    GlobalUnlock(bez);
    EXPECT_EQ(TekstBlokuSchowka(bez), u"abc");
    HGLOBAL z = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(GlobalLock(z), "ab\0cd", 6);
    GlobalUnlock(z);
    EXPECT_EQ(TekstBlokuSchowka8Bit(z), u"ab");
    GlobalFree(bez);
    GlobalFree(z);
}
