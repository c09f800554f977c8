/*
 * Checks file helpers inside the temporary folder of the FolderTymczasowy fixture.
 * UsunPlikiWgMaski deletes files matching a mask whatever their attributes and leaves subfolders
 * and their contents alone. It returns false when something matching could not be deleted, such as
 * a subfolder, and true when nothing matched, even in a missing folder. A blank folder name
 * raises. The recycle-bin test skips unless XDG_DATA_HOME is set. FolderWindows and
 * UtworzFolderZRodzicami are checked against the system's folder and against nested and blocked
 * paths.
 */
#include <gtest/gtest.h>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

using UsunPlikiWgMaski_ = FolderTymczasowy;

TEST_F(UsunPlikiWgMaski_, DeletesMatchingFilesOfEveryAttributeAndLeavesSubfolders) {
    ZapiszPlik(Folder + u"a.txt", "a");
    ZapiszPlik(Folder + u"b.dat", "b");
    ZapiszPlik(Folder + u"ukryty.txt", "u");
    ZapiszPlik(Folder + u"tylko.txt", "t");
    // Hidden and system attributes must not stop the file from being deleted.
    SetFileAttributesW(W(Folder + u"ukryty.txt"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    // A folder whose name matches *.txt, so its failure to delete as a file can be seen.
    ASSERT_TRUE(CreateDirectoryW(W(Folder + u"pod.txt"), nullptr));
    ZapiszPlik(Folder + u"pod.txt\\w.txt", "w");

    // The folder without its separator; a matching subfolder cannot be deleted as a file.
    const String bezSeparatora = Folder.substr(0, Folder.size() - 1);
    EXPECT_FALSE(UsunPlikiWgMaski(bezSeparatora, u"*.txt", false));
    // All the matching files are still deleted although the subfolder fails, and its own file
    // stays.
    EXPECT_EQ(Zawartosc(Folder), (std::vector<String>{u"b.dat", u"pod.txt\\", u"pod.txt\\w.txt"}));

    EXPECT_TRUE(UsunPlikiWgMaski(Folder, u"*.dat", false));
    EXPECT_TRUE(UsunPlikiWgMaski(Folder, u"*.nic", false)); // nothing matched
    // *.* also matches the subfolder, so the call fails again after the other files are gone.
    EXPECT_FALSE(UsunPlikiWgMaski(Folder, u"*.*", false));
    EXPECT_EQ(Zawartosc(Folder), (std::vector<String>{u"pod.txt\\", u"pod.txt\\w.txt"}));
    EXPECT_TRUE(UsunPlikiWgMaski(Folder + u"pod.txt\\", u"*.*", false));
    EXPECT_TRUE(UsunPlikiWgMaski(Folder + u"brak\\", u"*.*", false)); // a missing folder matches nothing
}

TEST_F(UsunPlikiWgMaski_, BlankFolderIsAnError) {
    // An empty string and strings of only spaces or tabs all count as blank.
    for (const String& folder : {String(), String(u"   "), String(u"\t ")}) {
        try {
            UsunPlikiWgMaski(folder, u"*.*", false);
            ADD_FAILURE() << "no error for a blank folder";
        } catch (const JXException& e) {
            EXPECT_EQ(e.Message(), u"empty path");
        }
    }
}

// Wine's recycle bin is the XDG trash; ctest points it into the build tree.
TEST_F(UsunPlikiWgMaski_, FilesGoToTheRecycleBinFoldersNever) {
    wchar_t xdg[MAX_PATH];
    DWORD dl = GetEnvironmentVariableW(L"XDG_DATA_HOME", xdg, MAX_PATH);
    // A zero length means the variable is missing; a length at or above the buffer size means it
    // did not fit.
    if (dl == 0 || dl >= MAX_PATH)
        GTEST_SKIP() << "XDG_DATA_HOME is not set: the bin would be the user's own";
    // Wine shows the Unix root as drive Z:, so the Unix path becomes a Windows one through that
    // prefix and backslashes.
    String dane = u"Z:" + ZW(xdg, dl);
    for (Char& c : dane)
        if (c == u'/')
            c = u'\\';
    // Without the folder Wine has no bin and deletes for good.
    ASSERT_TRUE(UtworzFolderZRodzicami(dane));
    const String kosz = dane + u"\\Trash\\files\\";
    // The process id and tick count make the name unique, so a file left in the bin by an earlier
    // run cannot pass the check.
    const String nazwa = u"doKosza_" + IntToStr(GetCurrentProcessId()) + u"_" + IntToStr(GetTickCount64()) + u".txt";
    ZapiszPlik(Folder + nazwa, "do kosza");
    ASSERT_TRUE(CreateDirectoryW(W(Folder + u"podfolder"), nullptr));
    ZapiszPlik(Folder + u"podfolder\\plik.txt", "zostaje");

    // False because the subfolder matches "*" and stays, while the file goes to the bin.
    EXPECT_FALSE(UsunPlikiWgMaski(Folder, u"*", true));
    EXPECT_EQ(Zawartosc(Folder), (std::vector<String>{u"podfolder\\", u"podfolder\\plik.txt"}));
    EXPECT_EQ(CzytajPlik(kosz + nazwa), "do kosza");
    // The test removes its file and its trash record from the bin itself.
    DeleteFileW(W(kosz + nazwa));
    DeleteFileW(W(dane + u"\\Trash\\info\\" + nazwa + u".trashinfo"));
}

TEST(FolderWindows, IsTheSystemWideWindowsFolderWithASeparator) {
    const String f = FolderWindows();
    wchar_t bufor[MAX_PATH];
    UINT dl = GetSystemWindowsDirectoryW(bufor, MAX_PATH);
    EXPECT_EQ(f, ZW(bufor, dl) + u"\\");
    EXPECT_NE(GetFileAttributesW(W(f + u"System32\\")), INVALID_FILE_ATTRIBUTES);
}

using UtworzFolder = FolderTymczasowy;

TEST_F(UtworzFolder, MakesEveryMissingParentAndFailsUnderAFile) {
    // Three missing levels are made in one call, and a path without the trailing separator is
    // accepted too.
    EXPECT_TRUE(UtworzFolderZRodzicami(Folder + u"a\\b\\c\\"));
    EXPECT_TRUE(CzyFolderIstnieje(Folder + u"a\\b\\c"));
    EXPECT_TRUE(UtworzFolderZRodzicami(Folder + u"a\\b")); // already there
    ZapiszPlik(Folder + u"plik", "x");
    // A path through an existing file, or the file itself, cannot become a folder.
    EXPECT_FALSE(UtworzFolderZRodzicami(Folder + u"plik\\d\\"));
    EXPECT_FALSE(UtworzFolderZRodzicami(Folder + u"plik"));
}
