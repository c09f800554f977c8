#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "FolderTestowy.h"
#include "InstallPoprawki/CzytnikKonfig.h"
#include "JXDane/JXDane.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "TypyPolBazowe/TOdczytywaczTekstu.h"

namespace {

class JXDaneTest : public TFolderTestowy {
protected:
    int Uruchom(std::vector<String> argumenty) {
        FWyjscie.str("");
        FBledy.str("");
        return JXDane(argumenty, FWyjscie, FBledy, "\n");
    }
    std::ostringstream FWyjscie, FBledy;
};

#ifdef _WIN32
const String Konfig = u"Z:" + AsciiNaTekst(JX_PRZYKLADY "/poprawka/konfig.cfg");
#else
const String Konfig = AsciiNaTekst(JX_PRZYKLADY "/poprawka/konfig.cfg");
#endif

} // namespace

TEST_F(JXDaneTest, TheDemoPatchConfigurationToTextAndBackIsEqual) {
    ASSERT_EQ(Uruchom({u"konwertuj", u"--z", u"konfig", u"--do", u"tekst", Konfig, Plik("k.txt")}),
              0)
        << FBledy.str();
    ASSERT_EQ(Uruchom({u"konwertuj", u"--klasa", u"TListaWPisowKonfCFG", u"--z", u"tekst", u"--do",
                       u"bajty", u"--kompresja", u"--identyfikator", u"KONF", Plik("k.txt"),
                       Plik("k.bin")}),
              0)
        << FBledy.str();
    ASSERT_EQ(Uruchom({u"konwertuj", u"--klasa", u"TListaWPisowKonfCFG", u"--z", u"bajty",
                       u"--z-kompresja", u"--z-identyfikator", u"KONF", u"--do", u"tekst",
                       Plik("k.bin"), Plik("k2.txt")}),
              0)
        << FBledy.str();
    EXPECT_EQ(Tresc("k2.txt"), Tresc("k.txt"));
    // The same entries as the installer reads.
    std::ifstream f(std::filesystem::path(Konfig), std::ios::binary);
    std::string bajty((std::istreambuf_iterator<char>(f)), {});
    TListaWPisowKonfCFG wprost;
    String bledy;
    ASSERT_TRUE(CzytajTekstKonfig(DekodujPlikKonfig(bajty, 1250), wprost, bledy));
    ASSERT_GT(wprost.GetIleObiektow(), 2);
    EXPECT_EQ(wprost.GetJakoJXAnsiString(), Tresc("k2.txt"));
    // Shown indented.
    ASSERT_EQ(
        Uruchom({u"pokaz", u"--klasa", u"TListaWPisowKonfCFG", u"--z", u"tekst", Plik("k2.txt")}),
        0);
    EXPECT_EQ(FWyjscie.str().substr(0, 36), "object TListaWPisowKonfCFG\r\n  object");
}

TEST_F(JXDaneTest, RefusedInputsAndWrongCommandLines) {
    std::ofstream(FFolder / "zly.txt", std::ios::binary) << "object TDaneRejJX end";
    EXPECT_EQ(Uruchom({u"pokaz", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", Plik("zly.txt")}),
              1);
    EXPECT_EQ(FBledy.str(), "Błąd odczytu pliku " + TekstNaUTF8(Plik("zly.txt")) +
                                ":\nObcy typ TDaneRejJX, spodziewany TLiniaKonfig\n");
    EXPECT_EQ(Uruchom({u"pokaz", u"--klasa", u"TNieMa", u"--z", u"tekst", Plik("zly.txt")}), 2);
    EXPECT_EQ(FBledy.str(), "JXDane: Nieznana klasa danych: TNieMa\n");
    const std::vector<std::vector<String>> zle = {
        {},
        {u"rob"},
        {u"pokaz", u"--z", u"tekst", u"a"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"xml", u"--do", u"tekst", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"konfig", u"a",
         u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"bajty", u"a"},
        {u"pokaz", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--nic", u"a"},
    };
    for (const auto& argumenty : zle) {
        EXPECT_EQ(Uruchom(argumenty), 2) << argumenty.size();
        EXPECT_NE(FBledy.str().find("Usage: JXDane"), std::string::npos);
    }
}
