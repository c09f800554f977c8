/*
 * Runs the JXDane tool in-process and checks its exit codes, standard output and error text. A
 * fixture built on TFolderTestowy clears two string streams before every call, so each assertion
 * sees only the latest run. Files are named through Plik, then written and read back with Zapisz
 * and Tresc. The tests drive the konwertuj, pokaz and klasy commands across the text, byte, XML,
 * CSV and configuration forms, and chain conversions that must give back the starting text. They
 * also feed refused command lines, foreign types and cut or crafted byte files, expecting exit
 * code 1 or 2 with exact messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "FolderTestowy.h"
#include "InstallPoprawki/Konfiguracja/CzytnikKonfig.h"
#include "InstallPoprawki/Silnik/DaneRejJX.h"
#include "JXDane/JXDane.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"

namespace {

class JXDaneTest : public TFolderTestowy {
protected:
    // Both streams are cleared first, so output left from an earlier run never reaches the next
    // assertion. The line end passed last matches the "\n" that closes every expected message. The
    // returned exit code is, in these tests, 0 on success, 1 when a file cannot be opened or read,
    // and 2 for a wrong command line, an unknown class or an operation the class refuses.
    int Uruchom(std::vector<String> argumenty) {
        FWyjscie.str("");
        FBledy.str("");
        return JXDane(argumenty, FWyjscie, FBledy, "\n");
    }
    // FWyjscie collects standard output and FBledy the error text; as members they stay readable
    // after Uruchom returns.
    std::ostringstream FWyjscie, FBledy;
};

// Programs of two users with Polish letters, the CSV separators, quotes and an empty field.
const std::vector<std::vector<String>> Programy = {
    {u"Łucja Żółć", u"VELMORA", u"C:\\Program Files\\Velmora; \"ąę\"", u"D:\\Dane,śź"},
    {u"Łucja Żółć", u"KASA", u"", u"D:\\Kasa"},
    {u"admin", u"VELMORA", u"C:\\V", u"'<&>'"},
};

// Builds one TListaDanychRej entry per row of Programy and returns the list's text form. Column k
// is stored as field number k, in the field order that klasy reports: UzytkWindows, ProgramJX,
// KatalogProgramu, KatalogDanych. An empty cell is skipped, so the field stays unset, as KASA's
// program folder does.
AnsiString TekstProgramow() {
    TListaDanychRej lista;
    for (const auto& p : Programy) {
        TDaneRejJX* d = lista.DodajWpisRejestru();
        for (size_t k = 0; k < p.size(); ++k)
            if (!p[k].empty())
                d->SetTekstPola(static_cast<NrPola>(k), p[k]);
    }
    return lista.GetJakoJXAnsiString();
}

#ifdef _WIN32
// The demo configuration lies under JX_PRZYKLADY; on Windows the path also gets a drive prefix.
const String Konfig = u"Z:" + AsciiNaTekst(JX_PRZYKLADY "/poprawka/konfig.cfg");
#else
const String Konfig = AsciiNaTekst(JX_PRZYKLADY "/poprawka/konfig.cfg");
#endif

} // namespace

// Takes the demo configuration through three steps: to text, then to compressed bytes tagged KONF,
// then back to text, and the final text must equal the first byte for byte. Reading the bytes
// needs --z-kompresja and --z-identyfikator with the same values the writer used.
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
    // Reads the raw configuration file so it can be parsed without the tool, through the same
    // decode-and-parse calls the installer side uses.
    std::string bajty((std::istreambuf_iterator<char>(f)), {});
    TListaWPisowKonfCFG wprost;
    String bledy;
    ASSERT_TRUE(CzytajTekstKonfig(DekodujPlikKonfig(bajty, 1250), wprost, bledy));
    // More than two entries, so an empty or near-empty parse cannot make the text comparison below
    // pass trivially.
    ASSERT_GT(wprost.GetIleObiektow(), 2);
    EXPECT_EQ(wprost.GetJakoJXAnsiString(), Tresc("k2.txt"));
    // Shown indented.
    ASSERT_EQ(
        Uruchom({u"pokaz", u"--klasa", u"TListaWPisowKonfCFG", u"--z", u"tekst", Plik("k2.txt")}),
        0);
    // The 36 characters are 26 for the class line, 2 for CRLF and 8 for two spaces plus "object".
    // This shows that pokaz writes CRLF lines and indents a nested object by two spaces.
    EXPECT_EQ(FWyjscie.str().substr(0, 36), "object TListaWPisowKonfCFG\r\n  object");
}

TEST_F(JXDaneTest, RefusedInputsAndWrongCommandLines) {
    std::ofstream(FFolder / "zly.txt", std::ios::binary) << "object TDaneRejJX end";
    // A file holding a TDaneRejJX object is read as TLiniaKonfig. The reader refuses the foreign
    // type with exit 1, and the message names the file in UTF-8 with the library's reason on the
    // next line.
    EXPECT_EQ(Uruchom({u"pokaz", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", Plik("zly.txt")}),
              1);
    EXPECT_EQ(FBledy.str(), "Błąd odczytu pliku " + TekstNaUTF8(Plik("zly.txt")) +
                                ":\nObcy typ TDaneRejJX, spodziewany TLiniaKonfig\n");
    // An unknown class also exits with 2, but prints only its one-line reason and no usage text.
    EXPECT_EQ(Uruchom({u"pokaz", u"--klasa", u"TNieMa", u"--z", u"tekst", Plik("zly.txt")}), 2);
    EXPECT_EQ(FBledy.str(), "JXDane: Nieznana klasa danych: TNieMa\n");
    // Each line breaks one rule: no command or an unknown one, no --klasa, an unknown form or XML
    // kind, or an encoding spelling the target form does not take. Others give a switch that does
    // not belong to the chosen forms (--separator or --kompresja for XML, --xsl on a text target,
    // --naglowek for bytes, --z-identyfikator on CSV). The rest use a separator of two characters,
    // the quote or ж, an empty --kolumny item, configuration as a target, one file where two are
    // needed, or an unknown switch.
    const std::vector<std::vector<String>> zle = {
        {},
        {u"rob"},
        {u"pokaz", u"--z", u"tekst", u"a"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"html", u"--do", u"tekst", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"xml", u"--typ-xml",
         u"tabela", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"xml",
         u"--kodowanie", u"utf8", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"xml",
         u"--kodowanie", u"cp852", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"tekst", u"--do", u"csv",
         u"--kodowanie", u"windows-1250", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"xml",
         u"--separator", u",", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--do", u"tekst", u"--xsl",
         u"a.xsl", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"bajty", u"--do", u"tekst",
         u"--naglowek", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--do", u"tekst",
         u"--separator", u";;", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--do", u"tekst",
         u"--separator", u"\"", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--do", u"tekst",
         u"--separator", u"ж", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--do", u"tekst",
         u"--kolumny", u"1,,2", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"xml",
         u"--kompresja", u"a", u"b"},
        {u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--z-identyfikator", u"X",
         u"--do", u"tekst", u"a", u"b"},
        {u"pokaz", u"--klasa", u"TLiniaKonfig", u"--z", u"xml", u"--kompresja", u"a"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"konfig", u"a",
         u"b"},
        {u"konwertuj", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--do", u"bajty", u"a"},
        {u"pokaz", u"--klasa", u"TLiniaKonfig", u"--z", u"tekst", u"--nic", u"a"},
    };
    // Every case must exit with 2 and print the usage text; the argument count only labels a
    // failing case.
    for (const auto& argumenty : zle) {
        EXPECT_EQ(Uruchom(argumenty), 2) << argumenty.size();
        EXPECT_NE(FBledy.str().find("Usage: JXDane"), std::string::npos);
    }
}

// Each step converts the file of the step before into its own form; the last text equals the
// first. Every form, kind and encoding that can hold Polish letters is crossed.
TEST_F(JXDaneTest, ProgramsGoThroughAllFourFormsUnchanged) {
    // One step of a path: the form to write and its switches. The next step repeats those switches
    // when reading the file back, so the reader gets the encoding, separator, header and columns
    // the writer used.
    struct Krok {
        const Char* forma;
        std::vector<String> opcje;
    };
    // Three paths, each from text back to text. Between them every form is used mid-path, XML
    // appears in its default kind and as wierszowy, celina, osoz and ecs, and several encoding
    // spellings are crossed. The third path names CSV columns by number and by field name,
    // covering all four fields so nothing is dropped.
    const std::vector<std::vector<Krok>> drogi = {
        {{u"xml", {u"--kodowanie", u"windows-1250"}},
         {u"csv", {u"--separator", u",", u"--naglowek", u"--kodowanie", u"utf8"}},
         {u"bajty", {}},
         {u"xml", {u"--typ-xml", u"wierszowy", u"--kodowanie", u"iso-8859-2"}},
         {u"tekst", {}}},
        {{u"csv", {u"--kodowanie", u"iso88592"}},
         {u"xml", {u"--typ-xml", u"celina", u"--kodowanie", u"utf-8", u"--xsl", u"widok.xsl"}},
         {u"csv", {u"--separator", u"\t", u"--kodowanie", u"win1250"}},
         {u"tekst", {}}},
        {{u"bajty", {}},
         {u"xml", {u"--typ-xml", u"osoz"}},
         {u"csv", {u"--naglowek", u"--kolumny", u"0,ProgramJX,2,KatalogDanych"}},
         {u"xml", {u"--typ-xml", u"ecs", u"--kodowanie", u"iso-8859-2"}},
         {u"tekst", {}}},
    };
    const AnsiString poczatek = TekstProgramow();
    for (size_t d = 0; d < drogi.size(); ++d) {
        // File "0" holds the start; step k reads file k and writes file k+1, so after n steps file
        // n is compared.
        Zapisz("0", poczatek);
        String z = u"tekst";
        std::vector<String> zOpcje;
        for (size_t k = 0; k < drogi[d].size(); ++k) {
            const Krok& krok = drogi[d][k];
            std::vector<String> argumenty = {
                u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", z, u"--do", krok.forma};
            // The previous step's switches come first, then this step's own.
            argumenty.insert(argumenty.end(), zOpcje.begin(), zOpcje.end());
            argumenty.insert(argumenty.end(), krok.opcje.begin(), krok.opcje.end());
            const std::string wej = std::to_string(k), wyj = std::to_string(k + 1);
            argumenty.push_back(Plik(wej.c_str()));
            argumenty.push_back(Plik(wyj.c_str()));
            ASSERT_EQ(Uruchom(argumenty), 0) << d << " " << k << ": " << FBledy.str();
            z = krok.forma;
            zOpcje = krok.opcje;
        }
        // The last file must equal the start exactly, so no letter, quote, separator or unset
        // field was lost on the way.
        EXPECT_EQ(Tresc(std::to_string(drogi[d].size()).c_str()), poczatek) << d;
    }
}

TEST_F(JXDaneTest, XmlAndCsvSwitchesShapeTheFilesWritten) {
    Zapisz("p.txt", TekstProgramow());
    // Converts p.txt with the given switches, overwriting w each time, and returns what was
    // written.
    auto konwertuj = [&](std::vector<String> opcje, const Char* forma) {
        std::vector<String> argumenty = {
            u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"tekst", u"--do", forma};
        argumenty.insert(argumenty.end(), opcje.begin(), opcje.end());
        argumenty.push_back(Plik("p.txt"));
        argumenty.push_back(Plik("w"));
        EXPECT_EQ(Uruchom(argumenty), 0) << FBledy.str();
        return Tresc("w");
    };
    std::string xml = konwertuj({u"--kodowanie", u"ISO-8859-2", u"--typ-xml", u"celina", u"--xsl",
                                 u"C:\\Widoki\\programy.xsl"},
                                u"xml");
    EXPECT_EQ(xml.substr(0, 119), "<?xml version=\"1.0\" encoding=\"ISO-8859-2\" ?>\r\n"
                                  "<?xml-stylesheet type=\"text/xsl\" "
                                  "href=\"file://C:/Widoki/programy.xsl\"?>\r\n");
    // The first entry is an Item with PozId 1 that carries its fields as attributes under their
    // XML names, so ProgramJX is written as Program. The user name appears as bytes of the chosen
    // encoding.
    EXPECT_NE(xml.find("<Item PozId=\"1\" UzytkWindows=\"\xA3ucja \xAF\xF3\xB3\xE6\" "
                       "Program=\"VELMORA\""),
              std::string::npos)
        << xml;
    // The apostrophe, less-than, ampersand and greater-than in KatalogDanych are all written as
    // entities.
    EXPECT_NE(xml.find("KatalogDanych=\"&apos;&lt;&amp;&gt;&apos;\""), std::string::npos);
    // Without Polish letters the encoding writes "?".
    xml = konwertuj({u"--kodowanie", u"iso-8859-1", u"--typ-xml", u"wierszowy"}, u"xml");
    // The encoding name is written in upper case though given in lower case. In the wierszowy kind
    // each field becomes a child element, and letters the encoding lacks become "?".
    EXPECT_NE(xml.find("encoding=\"ISO-8859-1\""), std::string::npos);
    EXPECT_NE(xml.find("<UzytkWindows>?ucja ?\xF3?"
                       "?</UzytkWindows>"),
              std::string::npos)
        << xml;

    // A UTF-8 CSV starts with the byte order mark, and its header uses the XML names. --kolumny
    // takes a number or a field name, with a space allowed after the comma. Only the value holding
    // the separator is quoted.
    EXPECT_EQ(konwertuj({u"--kolumny", u"1, KatalogDanych", u"--naglowek", u"--separator", u",",
                         u"--kodowanie", u"utf8"},
                        u"csv"),
              "\xEF\xBB\xBFProgram,KatalogDanych\r\n"
              "VELMORA,\"D:\\Dane,\xC5\x9B\xC5\xBA\"\r\n"
              "KASA,D:\\Kasa\r\n"
              "VELMORA,'<&>'\r\n");
    // With only column 2, the value holding quotes is itself quoted with each inner quote doubled,
    // and KASA's unset program folder gives an empty line.
    EXPECT_EQ(konwertuj({u"--kolumny", u"2", u"--kodowanie", u"iso88592"}, u"csv"),
              "\"C:\\Program Files\\Velmora; \"\"\xB1\xEA\"\"\"\r\n\r\nC:\\V\r\n");

    // Read: columns in the order of the switch, the header row left out.
    Zapisz("r.csv", "Katalog;Program\r\nC:\\\xA5;VELMORA\r\n");
    // On reading, --kolumny maps the first CSV column to KatalogProgramu and the second to field
    // 1, and --naglowek drops the header row. With no --separator, ';' splits the columns here.
    ASSERT_EQ(Uruchom({u"pokaz", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--naglowek",
                       u"--kolumny", u"KatalogProgramu,1", Plik("r.csv")}),
              0)
        << FBledy.str();
    // Fields come out in field order, ProgramJX before KatalogProgramu, not in the file's column
    // order.
    EXPECT_EQ(FWyjscie.str(), "object TListaDanychRej\r\n"
                              "  object\r\n"
                              "    ProgramJX=\"VELMORA\"\r\n"
                              "    KatalogProgramu=\"C:\\Ą\"\r\n"
                              "  end\r\n"
                              "end\r\n");
}

TEST_F(JXDaneTest, XmlAndCsvErrorsInTheLibrarysWords) {
    Zapisz("p.txt", TekstProgramow());
    Zapisz("zly.xml", "<?xml version=\"1.0\"?>\r\n<LiniaKonfig/>");
    // A root element of another type is refused with exit 1. The message adds where reading
    // stopped: 24 of the file's 37 characters, and 24 / 37 gives 64.9 %.
    EXPECT_EQ(Uruchom({u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"xml", u"--do",
                       u"tekst", Plik("zly.xml"), Plik("w")}),
              1);
    EXPECT_EQ(FBledy.str(), "Błąd odczytu pliku " + TekstNaUTF8(Plik("zly.xml")) +
                                ":\nObcy typ LiniaKonfig, spodziewany TListaDanychRej at 24 / 37 "
                                "(64.9 %)\n");
    // A missing input exits with 1 and the open-failure message, and no output file is left
    // behind.
    EXPECT_EQ(Uruchom({u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"csv", u"--do",
                       u"tekst", Plik("brak.csv"), Plik("w")}),
              1);
    EXPECT_EQ(FBledy.str().rfind("Błąd otwarcia pliku " + TekstNaUTF8(Plik("brak.csv")) + ":\n", 0),
              0u)
        << FBledy.str();
    EXPECT_FALSE(std::filesystem::exists(FFolder / "w"));
    // CSV is the form of lists.
    Zapisz("d.txt", "object TDaneRejJX\r\n  ProgramJX='A'\r\nend\r\n");
    // CSV belongs to lists only, so asking a single TDaneRejJX object to write or read CSV exits
    // with 2 and names the refused method.
    EXPECT_EQ(Uruchom({u"konwertuj", u"--klasa", u"TDaneRejJX", u"--z", u"tekst", u"--do", u"csv",
                       Plik("d.txt"), Plik("w")}),
              2);
    EXPECT_EQ(FBledy.str(), "JXDane: Błędne wywołanie TDaneRejJX.ZapiszWPlikuCSV\n");
    EXPECT_EQ(Uruchom({u"pokaz", u"--klasa", u"TDaneRejJX", u"--z", u"csv", Plik("d.txt")}), 2);
    EXPECT_EQ(FBledy.str(), "JXDane: Błędne wywołanie TDaneRejJX.WczytajZPlikuCSV\n");
}

TEST_F(JXDaneTest, ClassesTheToolKnowsAndTheirFields) {
    ASSERT_EQ(Uruchom({u"klasy"}), 0) << FBledy.str();
    const std::string klasy = FWyjscie.str();
    // Prefixing "\n" lets the first line of the listing match the same pattern as the rest; list
    // classes name their element class.
    for (const char* linia : {"\nTDaneRejJX\n", "\nTLiniaKonfig\n",
                              "\nTListaDanychRej  (list of TDaneRejJX)\n",
                              "\nTListaWPisowKonfCFG  (list of TLiniaKonfig)\n"})
        EXPECT_NE(("\n" + klasy).find(linia), std::string::npos) << linia << klasy;
    // The class name is matched regardless of letter case. The table gives each field's number,
    // name, kind and XML name, so it shows that ProgramJX is written as Program.
    ASSERT_EQ(Uruchom({u"klasy", u"tdanerejjx"}), 0) << FBledy.str();
    EXPECT_EQ(FWyjscie.str(), "TDaneRejJX, XML element DaneRejJX\n"
                              "  Nr  Name             Kind         XML name\n"
                              "   0  UzytkWindows     TPoleString  UzytkWindows\n"
                              "   1  ProgramJX        TPoleString  Program\n"
                              "   2  KatalogProgramu  TPoleString  KatalogProgramu\n"
                              "   3  KatalogDanych    TPoleString  KatalogDanych\n");
    ASSERT_EQ(Uruchom({u"klasy", u"TListaDanychRej"}), 0);
    // A list class first names its element class and then prints that class's table: 38 characters
    // plus 34 gives 72.
    EXPECT_EQ(FWyjscie.str().substr(0, 72), "TListaDanychRej: a list of TDaneRejJX\n"
                                            "TDaneRejJX, XML element DaneRejJX\n");
    EXPECT_EQ(Uruchom({u"klasy", u"TNieMa"}), 2);
    EXPECT_EQ(FBledy.str(), "JXDane: Nieznana klasa danych: TNieMa\n");
    // klasy takes at most one class name; a second one brings the usage text.
    EXPECT_EQ(Uruchom({u"klasy", u"TDaneRejJX", u"TLiniaKonfig"}), 2);
    EXPECT_NE(FBledy.str().find("Usage: JXDane"), std::string::npos);
}

TEST_F(JXDaneTest, ACutByteFormIsExplainedInTheLibrarysLanguage) {
    Zapisz("p.txt", TekstProgramow());
    ASSERT_EQ(Uruchom({u"konwertuj", u"--klasa", u"TListaDanychRej", u"--z", u"tekst", u"--do",
                       u"bajty", Plik("p.txt"), Plik("p.bin")}),
              0);
    std::ifstream wejscie(FFolder / "p.bin", std::ios::binary);
    std::string bajty((std::istreambuf_iterator<char>(wejscie)), {});
    // Dropping the last 5 bytes makes the data end inside the object. The library's "Stream read
    // error" is followed by the tool's own explanation in Polish.
    Zapisz("cut.bin", bajty.substr(0, bajty.size() - 5));
    EXPECT_EQ(Uruchom({u"pokaz", u"--klasa", u"TListaDanychRej", u"--z", u"bajty",
                       Plik("cut.bin")}),
              1);
    EXPECT_EQ(FBledy.str(), "Błąd odczytu pliku " + TekstNaUTF8(Plik("cut.bin")) +
                                ":\nStream read error\nDane w formie bajtowej są urwane albo "
                                "uszkodzone: kończą się przed końcem zapisanego obiektu.\n");
}

// The explanation that follows every byte-form read error in these tests.
const std::string UrwanaFormaBajtowa = "Dane w formie bajtowej są urwane albo uszkodzone: kończą "
                                       "się przed końcem zapisanego obiektu.\n";

// Each file is shorter than its leading bytes promise: a bare four-byte value, the same value
// after a short prefix, and a TJXParam stream. Each must exit with 1 and the read-error text
// followed by the cut-form explanation.
TEST_F(JXDaneTest, CraftedFilesAreRefusedInTheLibrarysWords) {
    const std::string najwiecej = "\xFF\xFF\xFF\xFF";
    const struct {
        const char* plik;
        const char* klasa;
        const char* forma;
        std::string dane;
        std::string blad;
    } przypadki[] = {
        {"lista.bin", "TListaDanychRej", "bajty", najwiecej, "Stream read error"},
        {"tekst.bin", "TListaDanychRej", "bajty",
         std::string("\x01\x00\x01\x00\x01", 5) + najwiecej, "Stream read error"},
        {"parametry.bin", "TJXParam", "bajty", std::string("\x01\x00\x01", 3) + najwiecej,
         "Stream read error"},
    };
    for (const auto& p : przypadki) {
        Zapisz(p.plik, p.dane);
        EXPECT_EQ(Uruchom({u"pokaz", u"--klasa", AsciiNaTekst(p.klasa), u"--z",
                           AsciiNaTekst(p.forma), Plik(p.plik)}),
                  1)
            << p.plik;
        EXPECT_EQ(FBledy.str(),
                  "Błąd odczytu pliku " + TekstNaUTF8(Plik(p.plik)) + ":\n" + p.blad + "\n" +
                      UrwanaFormaBajtowa)
            << p.plik;
    }
}
