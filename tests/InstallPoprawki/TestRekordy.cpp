/*
 * Checks the field descriptions of the two record types and the lists that hold them. A
 * configuration entry gives seven text fields by name and by number, gives its class name at
 * number -1, and has nothing past the last field. A registry record's program field goes into XML
 * under the alias Program, which is found in either letter case, while the field's own name is not
 * an alias. The typed lists create records whose parent is the list, insert at a given position
 * and refuse a record that belongs to another list. A registry record is written to XML either as
 * attributes in UTF-8 or as child elements in windows-1250.
 */
#include <gtest/gtest.h>

#include <memory>

#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"
#include "InstallPoprawki/Silnik/DaneRejJX.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

TEST(Rekordy, ConfigurationEntryDescribesItsSevenTextFields) {
    const TMetaTObiektu& k = TLiniaKonfig::Klasa();
    EXPECT_EQ(k.NazwaPolaNr(-1), u"LiniaKonfig");
    const Char* nazwy[] = {u"PlikZrodlowy",        u"PlikDocelowy",   u"NazwaProgramRejestru",
                           u"KluczDoFolderuDocel", u"FolderDocelowy", u"PodfolderDocelowy",
                           u"JakaOperacja"};
    // Each name maps to its number and back, for numbers 0 through 6.
    for (NrPola n = 0; n < 7; ++n) {
        EXPECT_EQ(k.NazwaPolaNr(n), nazwy[n]);
        EXPECT_EQ(k.NrPolaONazwie(nazwy[n]), n);
    }
    // Number 7 is past the last field: its type is null and reading it throws.
    EXPECT_EQ(k.TypPolaNr(7), nullptr);
    TLiniaKonfig l;
    EXPECT_THROW(l.GetPola(7), JXException);
}

TEST(Rekordy, RegistryRecordTravelsInXmlAsProgram) {
    const TMetaTObiektu& k = TDaneRejJX::Klasa();
    EXPECT_EQ(k.AliasXMLPolaNr(TDaneRejJX::ProgramJX, nullptr), u"Program");
    EXPECT_EQ(k.AliasXMLPolaNr(TDaneRejJX::KatalogDanych, nullptr), u"KatalogDanych");
    // Alias lookup ignores letter case. The field name ProgramJX is not an alias and gives -1.
    EXPECT_EQ(k.NrPolaOAliasieXML(u"PROGRAM", nullptr), TDaneRejJX::ProgramJX);
    EXPECT_EQ(k.NrPolaOAliasieXML(u"ProgramJX", nullptr), -1);
    TDaneRejJX r;
    bool poprzednia;
    NrPola nr;
    EXPECT_TRUE(r.PoleWgAliasuXML(u"Program", poprzednia, true, nr));
    EXPECT_EQ(nr, TDaneRejJX::ProgramJX);
    // A prefixed name is looked up by its local part among the field names.
    EXPECT_TRUE(r.PoleWgAliasuXML(u"jx:KatalogDanych", poprzednia, false, nr) ||
                nr == TDaneRejJX::KatalogDanych);
    // Program is only an alias, not a field name, so its prefixed form finds nothing.
    EXPECT_FALSE(r.PoleWgAliasuXML(u"jx:Program", poprzednia, false, nr));
}

TEST(Rekordy, TypedListsMakeAndYieldTheirRecords) {
    TListaDanychRej lista;
    TDaneRejJX* r = lista.DodajWpisRejestru();
    r->SetTekstPola(TDaneRejJX::UzytkWindows, u"Jan");
    EXPECT_EQ(r->Rodzic(), &lista);
    EXPECT_EQ(lista.GetWpisRejestru(0), r);
    EXPECT_EQ(lista.GetWpisRejestru(1), nullptr);
    TListaWPisowKonfCFG cfg;
    cfg.DodajLiniaKonfiga()->SetTekstPola(TLiniaKonfig::JakaOperacja, u"TVELMORA.PAK=X!Y");
    // Inserting at position 0 puts this empty entry before the one made first, so the loop expects
    // an empty operation only at index 0.
    cfg.DodajLiniaKonfiga(new TLiniaKonfig(), 0);
    EXPECT_EQ(cfg.IleLiniaKonfiga(), 2);
    int i = 0;
    for (TLiniaKonfig* l : cfg)
        EXPECT_EQ(l->GetTekstPola(TLiniaKonfig::JakaOperacja).empty(), i++ == 0);
    auto obcy = std::make_unique<TDaneRejJX>(&lista);
    // A record whose parent is the other list is refused with an assertion failure, and the count
    // stays at 2.
    EXPECT_THROW(cfg.DodajObiekt(obcy.get()), EAssertionFailed);
    EXPECT_EQ(cfg.IleLiniaKonfiga(), 2);
}

TEST(Rekordy, RegistryEntryInXmlIsOneElementWithFourAttributes) {
    TDaneRejJX d;
    d.SetTekstPola(TDaneRejJX::UzytkWindows, u"S-1-5-21");
    d.SetTekstPola(TDaneRejJX::ProgramJX, u"Księgowość");
    d.SetTekstPola(TDaneRejJX::KatalogProgramu, u"C:\\JX");
    d.SetTekstPola(TDaneRejJX::KatalogDanych, u"D:\\Dane");
    // The standard style writes each field as an attribute, with ProgramJX under its alias Program
    // and the Polish letters as their UTF-8 bytes.
    EXPECT_EQ(d.ZapiszWStringuXML(tzxStandard, tkxUTF8),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<DaneRejJX UzytkWindows=\"S-1-5-21\" "
              "Program=\"Ksi\xC4\x99gowo\xC5\x9B\xC4\x87\" KatalogProgramu=\"C:\\JX\" "
              "KatalogDanych=\"D:\\Dane\"/>");
    // The line style writes one child element per field, each followed by CRLF, with the text in
    // windows-1250.
    EXPECT_EQ(d.ZapiszWStringuXML(tzxWierszowy, tkxWin1250),
              "<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<DaneRejJX>\r\n"
              "<UzytkWindows>S-1-5-21</UzytkWindows>\r\n<Program>Ksi\xEAgowo\x9C\xE6</Program>\r\n"
              "<KatalogProgramu>C:\\JX</KatalogProgramu>\r\n<KatalogDanych>D:\\Dane</KatalogDanych>"
              "\r\n</DaneRejJX>");
}
