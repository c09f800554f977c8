/*
 * Checks DajInfoWersji, which reads a version-resource entry by its query path. An empty file name
 * reads the running test program and a named file is read otherwise. %LANGID% stands in the path
 * where a fixed language block such as 041504E2 may also be written. A missing entry, a file
 * without version data and a missing file each give an empty string.
 */
#include <gtest/gtest.h>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/InfoWersji_win.h"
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

TEST_F(DajInfoWersji_, EntriesThatAreNotTextAreReadByTheirByteLength) {
    // The translation: language 0x0415 and code page 1250, two 16-bit words.
    EXPECT_EQ(DajInfoWersji(u"\\VarFileInfo\\Translation", u""), (String{0x0415, 1250}));
    // The root: the fixed record of 52 bytes, opening with its signature 0xFEEF04BD.
    const String stale = DajInfoWersji(u"\\", u"");
    // The 52 bytes come back as 26 UTF-16 units, so the low word of the signature is the first
    // unit and the high word the second.
    ASSERT_EQ(stale.size(), 26u);
    EXPECT_EQ(stale[0], 0x04BD);
    EXPECT_EQ(stale[1], 0xFEEF);
}
