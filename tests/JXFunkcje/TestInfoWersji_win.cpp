#include <gtest/gtest.h>

#include "../InstallPoprawki/FolderTymczasowy_win.h"
#include "InfoWersji_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

using DajInfoWersji_ = FolderTymczasowy;

TEST_F(DajInfoWersji_, ReadsEntriesOfTheRunningModuleAndOfAFile) {
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\ProductName", u""), u"TestyJXFunkcje");
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\041504E2\\FileDescription", u""), u"Test program");
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\ProductName",
                            FolderProgramowTestow() + u"PomocnikKodWyjscia.exe"),
              u"PomocnikKodWyjscia");
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\NieMaTakiego", u""), u"");
    ZapiszPlik(Folder + u"bez.txt", "no version information here");
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\ProductName", Folder + u"bez.txt"), u"");
    EXPECT_EQ(DajInfoWersji(u"\\StringFileInfo\\%LANGID%\\ProductName", Folder + u"brak.exe"), u"");
}
