// The plan for the chosen user: target folders, the last matching record, duplicates, and the
// emergency folders when the user has none of the programs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/WartosciStartowe_win.h"
#include "Pomoc.h"
#include "SilnikTestowy_win.h"
#include "UruchomPomocnika_win.h"

using testing::ElementsAre;

TEST(PlanAktualizacji, TargetFolderRule) {
    TSilnikTestowy s(u"Jan");
    s.Linia(u"T", u"A.TXT", u"VELMORA", u"Katalog programu");
    s.Linia(u"T", u"B.TXT", u"velmora", u"Katalog danych", u"Pomoc");     // program name, any case
    s.Linia(u"T", u"C.TXT", u"VELMORA", u"katalog programu");              // key matched with case
    s.Linia(u"T", u"D.TXT", u"VELMORA", u"Katalog programu", u"\\Sub");   // leading separator kept
    s.Linia(u"T", u"E.TXT", u"KASA", u"Katalog programu");                 // no record: left out
    s.Linia(u"T", u"F.TXT", u"VELMORA", u"Katalog danych", u"X\\");
    s.Linia(u"T", u"G.TXT", u"VELMORA", u"Katalog danych", u"Y/");           // a slash is no backslash
    s.Rekord(u"Jan", u"VELMORA", u"C:\\Stary", u"D:\\Stary");
    s.Rekord(u"Jan", u"Velmora", u"C:\\Vel\\", u"D:\\Dane"); // the last matching record wins
    s.A->ZModProgForUser(u"Jan");
    bool brak = true;
    EXPECT_TRUE(s.A->ZNormalizujPlikCFG(brak));
    EXPECT_FALSE(brak);
    EXPECT_THAT(s.OpisPlanu(), ElementsAre(u"A.TXT -> C:\\Vel\\", u"B.TXT -> D:\\Dane\\Pomoc\\", u"C.TXT -> ",
                                           u"D.TXT -> C:\\Vel\\\\Sub\\", u"F.TXT -> D:\\Dane\\X\\",
                                           u"G.TXT -> D:\\Dane\\Y/\\"));
    // Everything but the target folder is copied unchanged.
    TLiniaKonfig* b = s.Plan().GetLiniaKonfiga(1);
    EXPECT_EQ(b->GetTekstPola(TLiniaKonfig::JakaOperacja), u"TB.TXT=velmora!Katalog danych");
    EXPECT_EQ(b->GetTekstPola(TLiniaKonfig::PodfolderDocelowy), u"Pomoc");
}

TEST(PlanAktualizacji, DuplicatesBySourceAndFolderKeepTheFirst) {
    TSilnikTestowy s(u"Jan");
    s.Linia(u"T", u"X.DLL", u"VELMORA");
    s.Linia(u"R", u"x.dll", u"VELMORA");                              // same file, same folder: dropped
    s.Linia(u"T", u"X.DLL", u"VELMORA", u"Katalog danych");           // another folder: kept
    s.Linia(u"N", u"Y.TXT", u"VELMORA");
    s.Rekord(u"Jan", u"VELMORA", u"C:\\V", u"D:\\V");
    s.A->ZModProgForUser(u"Jan");
    bool brak;
    s.A->ZNormalizujPlikCFG(brak);
    EXPECT_THAT(s.OpisPlanu(), ElementsAre(u"X.DLL -> C:\\V\\", u"X.DLL -> D:\\V\\", u"Y.TXT -> C:\\V\\"));
    EXPECT_EQ(s.Plan().GetLiniaKonfiga(0)->GetTekstPola(TLiniaKonfig::JakaOperacja)[0], u'T');
}

TEST(PlanAktualizacji, EmptyConfigurationGivesAnEmptyPlanAndFalse) {
    TSilnikTestowy s(u"Jan");
    s.Rekord(u"Jan", u"VELMORA", u"C:\\V", u"D:\\V");
    s.A->ZModProgForUser(u"Jan");
    bool brak = true;
    EXPECT_FALSE(s.A->ZNormalizujPlikCFG(brak));
    EXPECT_FALSE(brak);
    EXPECT_EQ(s.Plan().GetIleObiektow(), 0);
}

class PlanAwaryjny : public FolderTymczasowy {};

TEST_F(PlanAwaryjny, UserWithoutProgramsGetsTheEmergencyFoldersOnce) {
    TSilnikTestowy s(u"Jan");
    s.A->NazwaProgram = u"VELMORA";
    s.Linia(u"T", u"A.TXT", u"VELMORA");
    s.Linia(u"T", u"B.TXT", u"VELMORA", u"Katalog danych");
    s.Linia(u"T", u"C.TXT", u"KASA");                 // only another user's record could serve it
    s.Rekord(u"Ewa", u"KASA", u"C:\\EwaKasa", u"C:\\EwaKasa");
    s.A->ZModProgForUser(u"Jan");
    bool brak = false;
    EXPECT_TRUE(s.A->ZNormalizujPlikCFG(brak));
    EXPECT_TRUE(brak);

    // JX + the digits of today's short date, then Prg / Dane, directly in the working folder.
    wchar_t data[100];
    int dl = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, data, 100);
    String cyfry;
    for (int i = 0; i + 1 < dl; ++i)
        if (iswdigit(data[i]))
            cyfry += static_cast<Char>(data[i]);
    const String robocze = DajKatalogExe() + u"JXPoprawkiNew\\JX" + cyfry;
    EXPECT_EQ(s.A->AwaryjnyFolderProgramu, robocze + u"Prg\\");
    EXPECT_EQ(s.A->AwaryjnyFolderDanych, robocze + u"Dane\\");
    EXPECT_NE(GetFileAttributesW(W(s.A->AwaryjnyFolderProgramu)), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(W(s.A->AwaryjnyFolderDanych)), INVALID_FILE_ATTRIBUTES);
    // AktualUzytk holds copies of every record, the emergency one last; KASA finds Ewa's.
    EXPECT_THAT(s.OpisPlanu(), ElementsAre(u"A.TXT -> " + robocze + u"Prg\\", u"B.TXT -> " + robocze + u"Dane\\",
                                           u"C.TXT -> C:\\EwaKasa\\"));
    EXPECT_EQ(s.Programy().GetIleObiektow(), 2);

    // The next plan for the same user reuses the emergency record.
    s.A->ZModProgForUser(u"Jan");
    EXPECT_TRUE(s.A->ZNormalizujPlikCFG(brak));
    EXPECT_FALSE(brak);
    EXPECT_EQ(s.Programy().GetIleObiektow(), 2);
    EXPECT_THAT(s.OpisPlanu(), ElementsAre(u"A.TXT -> " + robocze + u"Prg\\", u"B.TXT -> " + robocze + u"Dane\\"));

    // Files left there by an earlier run of the same day are emptied out; the folders stay.
    ZapiszPlik(s.A->AwaryjnyFolderProgramu + u"stary.txt", "x");
    s.A->TworzFolderyStandardowe();
    EXPECT_EQ(CzytajPlik(s.A->AwaryjnyFolderProgramu + u"stary.txt"), "<missing>");
    UsunDrzewo(DajKatalogExe() + u"JXPoprawkiNew\\");
}

TEST_F(PlanAwaryjny, Pf32EntryWithoutProgramsPlansOnlyThePf32Entries) {
    TSilnikTestowy s(u"Jan");
    s.A->NazwaProgram = u"VELMORA";
    s.A->SetTekstPola(TAktualizacjaJX::PF32, Folder + u"PF32");
    s.Linia(u"T", u"A.TXT", u"VELMORA");
    s.Linia(u"T", u"X.DLL", u"PF32", u"Katalog danych", u"JX");
    s.A->ZModProgForUser(u"Jan");
    bool brak = true;
    EXPECT_TRUE(s.A->ZNormalizujPlikCFG(brak));
    EXPECT_FALSE(brak);
    EXPECT_THAT(s.OpisPlanu(), ElementsAre(u"X.DLL -> " + Folder + u"PF32\\JX\\"));
    EXPECT_TRUE(s.A->AwaryjnyFolderProgramu.empty());
}
