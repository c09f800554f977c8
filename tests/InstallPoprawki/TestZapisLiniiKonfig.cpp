/*
 * Checks the exact text TZapisywaczTekstu writes for a TLiniaKonfig with two fields set, with and
 * without indentation, and that the line's own string form reads back into a fresh line with the
 * same fields.
 */
#include <gtest/gtest.h>

#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"
#include "JXFunkcje/Strumienie.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"

namespace {

// Serialises o into a byte string; the writer lives in its own block, so it is gone before
// DajWynik takes the text.
std::string Zapis(TObiektBazowy* o, bool pominAkapity, int rozmAkapitu) {
    TJXRawByteStringMaker tekst;
    {
        TZapisywaczTekstu z(tekst);
        z.PominAkapity = pominAkapity;
        z.RozmAkapitu = rozmAkapitu;
        z.ZapiszObiekt(o);
    }
    std::string wynik;
    tekst.DajWynik(wynik);
    return wynik;
}

} // namespace

TEST(ZapisLiniiKonfig, TheWorkedExampleLetterForLetter) {
    TLiniaKonfig linia;
    linia.SetTekstPola(TLiniaKonfig::PlikZrodlowy, u"SLOWNIKI.PAK");
    linia.SetTekstPola(TLiniaKonfig::JakaOperacja, u"T");
    // With PominAkapity on, RozmAkapitu 1 indents nothing; with it off, RozmAkapitu 2 puts two
    // spaces before each field. Lines end in CRLF, and the closing end has none.
    EXPECT_EQ(Zapis(&linia, true, 1),
              "object TLiniaKonfig\r\nPlikZrodlowy=\"SLOWNIKI.PAK\"\r\nJakaOperacja=\"T\"\r\nend");
    EXPECT_EQ(
        Zapis(&linia, false, 2),
        "object TLiniaKonfig\r\n  PlikZrodlowy=\"SLOWNIKI.PAK\"\r\n  JakaOperacja=\"T\"\r\nend");
    TLiniaKonfig kopia;
    kopia.SetJakoJXAnsiString(linia.GetJakoJXAnsiString());
    EXPECT_EQ(kopia.GetTekstPola(TLiniaKonfig::PlikZrodlowy), u"SLOWNIKI.PAK");
    EXPECT_EQ(kopia.GetTekstPola(TLiniaKonfig::JakaOperacja), u"T");
}
