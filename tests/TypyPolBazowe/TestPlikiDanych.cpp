/*
 * Checks that objects saved with ZapiszWPliku in each file type read back through WczytajZPliku
 * unchanged, and pins the exact bytes of some of those forms. Every test works in the fixture's
 * folder. Plik gives the path used, Tresc returns a file's raw bytes and Zapisz overwrites them,
 * so a saved file can be cut or replaced before it is read back. Failures are read through
 * KomunikatBledu, and each message is checked to start with the operation and the file's path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "DrzewaLosowe.h"
#include "FolderTestowy.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

namespace {

using TPelnyWlasny = std::unique_ptr<TPelny, TZwalniacz>;

// Adds nothing to TFolderTestowy; TEST_F needs a named fixture to reach its file helpers.
class PlikiDanych : public TFolderTestowy {};

} // namespace

// 6 seeds × 7 types × 2 identifiers, less the one skipped pair per seed, gives 6 × 13 = 78
// save-and-read rounds, each compared by byte form.
TEST_F(PlikiDanych, EveryFormReadsBackEqual) {
    const int typy[] = {0, 1, 3, 0x80, 0x81, 0x83, 0x100};
    const char* identyfikatory[] = {"", "JXDANE1"};
    for (unsigned ziarno = 1; ziarno <= 6; ++ziarno) {
        TLosoweDrzewo los(ziarno);
        // The seed is printed on failure, so a failing tree can be built again from it.
        TPelnyWlasny drzewo(los.Zbuduj(2));
        // The reference byte form is taken once, before any save, so every round is measured
        // against the same original.
        const std::string bajty = FormaBajtowaObiektu(drzewo.get());
        for (int typ : typy)
            for (const char* id : identyfikatory) {
                // Without the mark texts are 8-bit: not every character has a code there.
                if ((typ & 0x100) && *id)
                    continue;
                drzewo->ZapiszWPliku(Plik("dane.bin"), id, typ);
                // A fresh empty object for each round, so no field left over from an earlier read
                // can make the forms match.
                TPelnyWlasny kopia(new TPelny());
                // ASSERT stops this test on a throw, since comparing a half-read copy would only
                // add noise.
                ASSERT_NO_THROW(kopia->WczytajZPliku(Plik("dane.bin"), id, typ)) << typ << id;
                EXPECT_TRUE(FormaBajtowaObiektu(kopia.get()) == bajty)
                    << ziarno << " " << typ << " " << id;
            }
    }
}

// Type 0 writes a mark before the identifier and UTF-8 texts; type 0x100 writes neither. Reading
// both with type 0 yields the same text, so the mark found in the file decides how texts are read,
// not the type passed in.
TEST_F(PlikiDanych, TheMarkOfTheByteFormSaysHowTextsAreRead) {
    TPelny o;
    o.SetTekstPola(TPelny::Tekst, u"ż");
    o.ZapiszWPliku(Plik("z.bin"), "ID", 0);
    // Five bytes: the three-byte UTF-8 byte order mark, then the identifier "ID".
    EXPECT_EQ(Tresc("z.bin").substr(0, 5), "\xEF\xBB\xBFID");
    // C5 BC is ż in UTF-8.
    EXPECT_NE(Tresc("z.bin").find("\xC5\xBC"), std::string::npos);
    o.ZapiszWPliku(Plik("bez.bin"), "ID", 0x100);
    EXPECT_EQ(Tresc("bez.bin").substr(0, 2), "ID");
    EXPECT_NE(Tresc("bez.bin").find("\x01\xBF"), std::string::npos);
    for (const char* plik : {"z.bin", "bez.bin"}) {
        TPelny kopia;
        kopia.WczytajZPliku(Plik(plik), "ID", 0);
        EXPECT_EQ(kopia.GetTekstPola(TPelny::Tekst), u"ż") << plik;
    }
}

// Type 3 writes a fixed header block, then the object's text form padded with zeros to a multiple
// of 4 bytes.
TEST_F(PlikiDanych, TheCompiledResourceLayout) {
    TPelny o;
    o.SetCalkowitePola(TPelny::Calkowita, 7);
    o.ZapiszWPliku(Plik("dane.res"), "Dane", 3);
    std::string res = Tresc("dane.res");
    // The text form uses CRLF line ends. Its length is 13 + 2 + 11 + 2 + 3 = 31 characters.
    const std::string tekst = "object TPelny\r\nCalkowita=7\r\nend";
    std::string oczekiwany("\0\0\0\0\x20\0\0\0\xFF\xFF\0\0\xFF\xFF\0\0", 16);
    oczekiwany += std::string(16, '\0');
    oczekiwany +=
        std::string(1, static_cast<char>(tekst.size())) + std::string("\0\0\0\x28\0\0\0", 7);
    // The identifier "Dane" appears here upper-cased, two bytes per letter.
    oczekiwany += std::string("\xFF\xFF\x0A\0D\0A\0N\0E\0\0\0", 14) + std::string(2, '\0');
    oczekiwany += std::string("\0\0\0\0\x30\0\0\0\0\0\0\0\0\0\0\0", 16);
    // 31 % 4 = 3, so 4 − 3 = 1 zero byte follows. The outer % 4 turns a would-be 4 into 0 when the
    // length is already a multiple of 4.
    oczekiwany += tekst + std::string((4 - tekst.size() % 4) % 4, '\0');
    EXPECT_EQ(res, oczekiwany);
}

// Each message is "<operation> pliku <path>:\r<cause>", for reading, writing, opening and
// creating.
TEST_F(PlikiDanych, ErrorsNameTheFile) {
    TPelny o;
    o.SetTekstPola(TPelny::Tekst, u"x");
    o.ZapiszWPliku(Plik("a.txt"), "AAAA", 1);
    const String a = Plik("a.txt");
    // A wrong identifier names both the one found in the file and the one expected.
    EXPECT_EQ(KomunikatBledu([&] { o.WczytajZPliku(a, "BBBB", 1); }),
              u"Błąd odczytu pliku " + a + u":\rNiewłaściwy typ pliku: \"AAAA\" zamiast \"BBBB\"");
    EXPECT_EQ(KomunikatBledu([&] { o.ZapiszWPliku(a, "", 0x40); }),
              u"Błąd zapisu pliku " + a + u":\rSzyfrowanie danych nie jest obsługiwane");
    // The refused write left the earlier file as it was.
    EXPECT_EQ(Tresc("a.txt").substr(0, 4), "AAAA");
    const String brak = Plik("brak.txt");
    // Only the prefix is compared: "Błąd otwarcia pliku " is 20 UTF-16 characters, followed by the
    // path.
    EXPECT_EQ(KomunikatBledu([&] { o.WczytajZPliku(brak, "", 1); }).substr(0, 20 + brak.size()),
              u"Błąd otwarcia pliku " + brak);
    const String wBraku = Plik("brak/x.txt");
    // The folder "brak" does not exist, so creating the file fails. "Błąd utworzenia pliku " is 22
    // characters.
    EXPECT_EQ(KomunikatBledu([&] { o.ZapiszWPliku(wBraku, "", 1); }).substr(0, 22 + wBraku.size()),
              u"Błąd utworzenia pliku " + wBraku);
    o.ZapiszWPliku(a, "", 0x81);
    std::string skrocony = Tresc("a.txt");
    // Dropping the last 3 bytes of the 0x81 file makes reading it fail in decompression.
    Zapisz("a.txt", skrocony.substr(0, skrocony.size() - 3));
    // Only the first 50 characters are compared, which cuts off the decompression detail after the
    // fixed text.
    EXPECT_EQ(KomunikatBledu([&] { o.WczytajZPliku(a, "", 0x81); }).substr(0, 50),
              (u"Błąd odczytu pliku " + a + u":\rBłąd dekompresji danych: ").substr(0, 50));
    Zapisz("a.txt", "object TPelny Tekst='x'");
    EXPECT_EQ(KomunikatBledu([&] { o.WczytajZPliku(a, "", 1); }),
              u"Błąd odczytu pliku " + a +
                  u":\rNieoczekiwany koniec pliku w linii 1 na pozycji 23");
}

TEST_F(PlikiDanych, XmlFilesInTheDefaultAndTheRowKindWithAStylesheet) {
    TPelny o;
    o.SetTekstPola(TPelny::Tekst, u"x");
    o.ZapiszWPliku(Plik("a.xml"), "", 2);
    EXPECT_EQ(Tresc("a.xml"), "<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n"
                              "<Pelny Tekst=\"x\"/>");
    o.ZapiszWPliku(Plik("b.xml"), "", 0x12, u"w.xsl");
    EXPECT_EQ(Tresc("b.xml"), "<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n"
                              "<?xml-stylesheet type=\"text/xsl\" href=\"file://w.xsl\"?>\r\n"
                              "<Pelny>\r\n<Tekst>x</Tekst>\r\n</Pelny>");
}

// XML types ignore the identifier: the file still starts with the XML declaration, and reading
// with the same identifier succeeds.
TEST_F(PlikiDanych, AnXmlFileCarriesNoIdentifierAndReportsWhereItsErrorIs) {
    TPelny o;
    o.SetTekstPola(TPelny::Tekst, u"x");
    for (int typ : {2, 0x82}) {
        o.ZapiszWPliku(Plik("a.xml"), "JXDANE1", typ);
        if (typ == 2) {
            EXPECT_EQ(Tresc("a.xml").substr(0, 5), "<?xml");
        }
        TPelny kopia;
        kopia.WczytajZPliku(Plik("a.xml"), "JXDANE1", typ);
        EXPECT_EQ(kopia.GetTekstPola(TPelny::Tekst), u"x") << typ;
    }
    Zapisz("b.xml", "<?xml version=\"1.0\"?>\r\n<Pelny Calkowita=\"x\"/>");
    const String b = Plik("b.xml");
    const String blad = KomunikatBledu([&] { o.WczytajZPliku(b, "", 2); });
    // "Błąd odczytu pliku " is 19 characters; the 2 extra cover ":\r".
    EXPECT_EQ(blad.substr(0, 19 + b.size() + 2), u"Błąd odczytu pliku " + b + u":\r");
    // The position is the wrong value's, not the end of its element.
    EXPECT_NE(blad.find(u" at 40 / 45 ("), String::npos) << TekstNaUTF8(blad);
    Zapisz("c.xml", "<?xml version=\"1.0\"?>\r\n<Pelny>\r\n<Calkowita>x</Calkowita>\r\n</Pelny>");
    const String c = Plik("c.xml");
    const String bladElementu = KomunikatBledu([&] { o.WczytajZPliku(c, "", 0x12); });
    // 23 characters, plus "<Pelny>" and CRLF (32), plus "<Calkowita>" (43) puts the text x at 43.
    // The closing tags bring the file to 66.
    EXPECT_NE(bladElementu.find(u" at 43 / 66 ("), String::npos) << TekstNaUTF8(bladElementu);
}

// ZapiszWPlikuXML takes its own mode and encoding. The declaration names ISO-8859-2, and the true
// Flaga is written as "1".
TEST_F(PlikiDanych, XmlFileOperationsNameTheFileInTheirErrors) {
    TPelny o;
    o.SetLogicznePola(TPelny::Flaga, true);
    const String a = Plik("a.xml");
    o.ZapiszWPlikuXML(a, String(), tzxCelina, tkxISO88592);
    const std::string zapisany = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\" ?>\r\n"
                                 "<Pelny Flaga=\"1\"/>";
    EXPECT_EQ(Tresc("a.xml"), zapisany);
    // A non-zero parameter 0 makes the XML write throw from TArrayOfConst.WykonajZapisXML, and the
    // error is wrapped with the file's path.
    o.GetParametry()->SetParamInteger(0, 1);
    EXPECT_EQ(KomunikatBledu([&] { o.ZapiszWPlikuXML(a); }),
              u"Błąd zapisu pliku " + a + u":\rTArrayOfConst.WykonajZapisXML");
    // The refused write left the earlier file as it was.
    EXPECT_EQ(Tresc("a.xml"), zapisany);
    const String wBraku = Plik("brak/x.xml");
    // The parameters are cleared so the next failure can only come from creating a file in the
    // missing folder.
    o.GetParametry()->ZerujDane();
    EXPECT_EQ(KomunikatBledu([&] { o.ZapiszWPlikuXML(wBraku); }).substr(0, 22 + wBraku.size()),
              u"Błąd utworzenia pliku " + wBraku);
}
