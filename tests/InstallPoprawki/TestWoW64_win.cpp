// The 32-bit programs are tested where they meet WoW64, as on 64-bit Windows: a 32-bit build
// that ran on a 32-bit Windows would not exercise the folder and registry redirection.
#include <gtest/gtest.h>

#include "Bitowosc_win.h"
#include "Pomoc.h"

TEST(WoW64, ThirtyTwoBitTestsRunUnderWoW64On64BitWindows) {
    if (sizeof(void*) == 4) {
        EXPECT_TRUE(ProcesWoW64());
        EXPECT_TRUE(SameText(FolderProgramow32().substr(1), u":\\Program Files (x86)")) << TekstNaUTF8(FolderProgramow32());
    } else {
        EXPECT_FALSE(ProcesWoW64());
    }
    // What the installer reads for its PF32 folder, in either bitness.
    wchar_t zmienna[MAX_PATH];
    const DWORD dl = GetEnvironmentVariableW(L"ProgramFiles(x86)", zmienna, MAX_PATH);
    EXPECT_EQ(String(reinterpret_cast<const Char*>(zmienna), dl), FolderProgramow32());
}
