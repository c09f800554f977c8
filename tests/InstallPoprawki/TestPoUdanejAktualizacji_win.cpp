// What a successful update leaves in the registry: the program's folders under the running
// user's key, or, when the registry refuses them, a line that says where.
#include <gtest/gtest.h>

#include "InstallPoprawki/Silnik/PoUdanejAktualizacji_win.h"
#include "Pomoc.h"
#include "RejestrTestowy_win.h"
#include "SilnikTestowy_win.h"

TEST(PoUdanejAktualizacji, FoldersReachTheRegistryOrTheirFailureIsTold) {
    const String klucz = u"Software\\JaxtelSoftware\\JXZAPISTEST";
    UsunKlucz(HKEY_CURRENT_USER, klucz);
    TSilnikTestowy s;
    s.A->NazwaProgram = u"JXZAPISTEST";
    String blad = u"?";
    // No record of the program: nothing to write, and nothing failed.
    EXPECT_TRUE(ZapiszFolderyWRejestrze(*s.A, blad));
    EXPECT_EQ(blad, u"");
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), u"<no key>");

    s.Rekord(u"Biezacy", u"JXZAPISTEST", u"C:\\Program\\", u"C:\\Dane\\");
    EXPECT_TRUE(ZapiszFolderyWRejestrze(*s.A, blad));
    EXPECT_EQ(blad, u"");
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), u"C:\\Program\\");
    EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog danych"), u"C:\\Dane\\");

    const struct {
        bool English;
        const Char* Linia;
    } odmowy[] = {{false, u"Nie udało się zapisać folderów w rejestrze: "
                          u"HKEY_CURRENT_USER\\Software\\JaxtelSoftware\\JXZAPISTEST"},
                  {true, u"The folders could not be written to the registry: "
                         u"HKEY_CURRENT_USER\\Software\\JaxtelSoftware\\JXZAPISTEST"}};
    s.Programy().GetWpisRejestru(0)->SetTekstPola(TDaneRejJX::KatalogProgramu, u"C:\\Inny\\");
    for (const auto& o : odmowy) {
        SCOPED_TRACE(o.English);
        s.A->SetLogicznePola(TAktualizacjaJX::EnglishVersion, o.English);
        TKluczBezZapisu zamek(HKEY_CURRENT_USER, klucz);
        ASSERT_TRUE(zamek.Zalozony());
        EXPECT_FALSE(ZapiszFolderyWRejestrze(*s.A, blad));
        EXPECT_EQ(blad, o.Linia);
        EXPECT_EQ(CzytajRejestr(HKEY_CURRENT_USER, klucz, u"Katalog programu"), u"C:\\Program\\");
    }
    UsunKlucz(HKEY_CURRENT_USER, klucz);
}
