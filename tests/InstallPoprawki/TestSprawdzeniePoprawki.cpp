// The builder's check on patch folders held in memory: one fault per folder and the exact line
// it gives, in both languages; sound folders give nothing at all.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BudowaPak.h"
#include "InstallPoprawki/Sprawdzenie/SprawdzeniePoprawki.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "Pomoc.h"

namespace {

using TPliki = std::vector<std::pair<String, std::string>>;

// A package of one member, X.DLL, as the tests' base unpacks it into the program folder.
std::string PakietX(const std::string& nazwa = "X.DLL") {
    // The member's data is 4 bytes long, which is the size the summary counts for X.DLL.
    TPakTestowy pak;
    pak.Czlony.push_back({nazwa, "MZ x"});
    return pak.Bajty();
}

// Each line is an operation code, a file name, =, a program, !, a folder key and an optional
// |subfolder. The first line is 31 characters plus CRLF, 33 in all, which the first error case
// relies on when it cuts the text.
const std::string KonfigBazowy = "TA.PAK=VELMORA!Katalog programu\r\n"
                                 "TB.TXT=VELMORA!Katalog danych|Dane\r\n";

// The base folder: konfig.cfg (or none), A.PAK and B.TXT, then the case's own files, which
// replace those of the same name.
TFolderPoprawkiWPamieci Folder(const std::optional<std::string>& konfig, const TPliki& pliki) {
    TFolderPoprawkiWPamieci folder;
    if (konfig)
        folder.Dodaj(u"konfig.cfg", *konfig);
    // The base configuration names both of these files, so the base folder alone gives no finding.
    folder.Dodaj(u"A.PAK", PakietX());
    folder.Dodaj(u"B.TXT", "b");
    for (const auto& [nazwa, dane] : pliki)
        folder.Dodaj(nazwa, dane);
    return folder;
}

// Runs the whole check once and renders each finding in the chosen language, in the order the
// check gives them.
std::vector<String> Linie(IFolderPoprawki& folder, bool english) {
    std::vector<String> linie;
    for (const TUwagaPoprawki& u : SprawdzPoprawke(folder, english).Uwagi)
        linie.push_back(OpisUwagi(u, english));
    return linie;
}

std::string Dane(const char* plik) {
    // A missing file leaves the stream failed and gives an empty string, which the demo test
    // checks for.
    std::ifstream f(std::string(JX_PRZYKLADY) + "/poprawka/" + plik, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

} // namespace

TEST(SprawdzeniePoprawki, EachFaultGivesItsOwnLineInBothLanguages) {
    TPakTestowy bezZnacznika;
    // A different first id makes the package lack its marker.
    bezZnacznika.Id1 = 0x12345678;
    TPakTestowy zlaSuma;
    zlaSuma.Czlony.push_back({"X.DLL", ""});
    // The stream comes from the tests' package builder with its checksum flag set, and the check
    // reports it as a data error.
    zlaSuma.Czlony[0].Strumien = StrumienZSumaZaPierwszymOdczytem(zlaSuma.Czlony[0].Dane, true);
    TPakTestowy krotszy;
    krotszy.Czlony.push_back({"X.DLL", "MZ x"});
    // The stated size, 9, is larger than the 4 bytes the data unpacks to.
    krotszy.Czlony[0].Rozmiar = 9;
    // One character more than the 100 the installer takes.
    const std::string podfolder101(101, 'p');

    struct {
        const char* co;
        std::optional<std::string> konfig;
        TPliki pliki;
        String pl, en;
    } przypadki[] = {
        // Errors: the installer would fail on the user's machine.
        {"a line without \"=\" stops the reading (blank lines counted)",
         "\r\n" + KonfigBazowy.substr(0, 33) + "  \t\r\nTB.TXT VELMORA\r\n",
         {},
         u"Błąd, linia 4: Instalator przerwie czytanie konfig.cfg na tej linii: brak \"=\" po "
         u"kodzie "
         u"operacji",
         u"Error, line 4: The installer stops reading konfig.cfg at this line: no \"=\" after the "
         u"operation code"},
        {"a line without \"!\"",
         "TA.PAK=VELMORA!Katalog programu\r\nTB.TXT=VELMORA Katalog danych\r\n",
         {},
         u"Błąd, linia 2: Instalator przerwie czytanie konfig.cfg na tej linii: brak \"!\" po "
         u"\"=\"",
         u"Error, line 2: The installer stops reading konfig.cfg at this line: no \"!\" after the "
         u"\"=\""},
        {"\"!\" before the first \"=\"",
         "TA.PAK=VELMORA!Katalog programu\nTB!.TXT=VELMORA!Katalog danych\n",
         {{u"B!.TXT", "b"}},
         u"Błąd, linia 2: Instalator przerwie czytanie konfig.cfg na tej linii: \"!\" przed "
         u"pierwszym "
         u"\"=\"",
         u"Error, line 2: The installer stops reading konfig.cfg at this line: \"!\" before the "
         u"first "
         u"\"=\""},
        {"an empty konfig.cfg",
         "",
         {},
         u"Błąd: Instalator odrzuci konfig.cfg: pusty plik konfig.cfg",
         u"Error: The installer refuses konfig.cfg: pusty plik konfig.cfg"},
        {"no konfig.cfg",
         std::nullopt,
         {},
         u"Błąd: Wśród plików nie ma konfig.cfg",
         u"Error: There is no konfig.cfg among the files"},
        {"a copied file that is not there",
         KonfigBazowy + "NC.TXT=VELMORA!Katalog programu\r\n",
         {},
         u"Błąd, linia 3: Pliku \"C.TXT\" nie ma w folderze poprawki",
         u"Error, line 3: The file \"C.TXT\" is not in the patch folder"},
        {"a package that is not there, whatever its code",
         KonfigBazowy + "RD.PAK=VELMORA!Katalog programu\r\n",
         {},
         u"Błąd, linia 3: Pliku \"D.PAK\" nie ma w folderze poprawki",
         u"Error, line 3: The file \"D.PAK\" is not in the patch folder"},
        {"a package without its marker",
         KonfigBazowy,
         {{u"A.PAK", bezZnacznika.Bajty()}},
         u"Błąd, linia 1: Pakiet \"A.PAK\" nie przejdzie testu: brak ID_JXPak_1",
         u"Error, line 1: The package \"A.PAK\" fails the test: miss ID_JXPak_1"},
        {"a package cut short in its table",
         KonfigBazowy,
         {{u"A.PAK", PakietX().substr(0, 20)}},
         u"Błąd, linia 1: Pakiet \"A.PAK\" nie przejdzie testu: Uszkodzony plik A.PAK: tablica "
         u"plików "
         u"jest obcięta na pliku nr 0",
         u"Error, line 1: The package \"A.PAK\" fails the test: Damaged file A.PAK: the file table "
         u"is "
         u"cut short at file nr 0"},
        {"a member whose checksum is wrong",
         KonfigBazowy,
         {{u"A.PAK", zlaSuma.Bajty()}},
         u"Błąd, linia 1: Pakiet \"A.PAK\", plik \"X.DLL\": data error",
         u"Error, line 1: The package \"A.PAK\", file \"X.DLL\": data error"},
        {"a member shorter than its size",
         KonfigBazowy,
         {{u"A.PAK", krotszy.Bajty()}},
         u"Błąd, linia 1: Pakiet \"A.PAK\", plik \"X.DLL\": rozpakowuje się do 4 bajtów, a nie 9",
         u"Error, line 1: The package \"A.PAK\", file \"X.DLL\": inflates to 4 bytes, not 9"},
        {"a member whose name leaves the folder",
         KonfigBazowy,
         {{u"A.PAK", PakietX("..\\X.DLL")}},
         u"Błąd, linia 1: Pakiet \"A.PAK\", plik \"..\\X.DLL\": niebezpieczna nazwa: zawiera "
         u"separator ścieżki",
         u"Error, line 1: The package \"A.PAK\", file \"..\\X.DLL\": unsafe name: it holds a path "
         u"separator"},
        {"a file name the payload refuses",
         KonfigBazowy + "TRozpak.tmp=VELMORA!Katalog programu\r\n",
         {{u"Rozpak.tmp", "t"}},
         u"Błąd: Pliku o nazwie \"Rozpak.tmp\" nie da się wypakować: jest nazwą roboczą "
         u"rozpakowania "
         u"(Rozpak.tmp, StareWersje)",
         u"Error: The file name \"Rozpak.tmp\" cannot be split out: it is the unpacker's own name "
         u"(Rozpak.tmp, StareWersje)"},
        {"two names that differ in letter case only",
         KonfigBazowy,
         {{u"b.txt", "b"}},
         u"Błąd: Nazwy plików \"B.TXT\" i \"b.txt\" różnią się tylko wielkością liter",
         u"Error: The file names \"B.TXT\" and \"b.txt\" differ only in letter case"},
        // Warnings: the patch would not do what its author meant.
        {"a code that does nothing with a plain file",
         "TA.PAK=VELMORA!Katalog programu\r\nXB.TXT=VELMORA!Katalog danych|Dane\r\n",
         {},
         u"Ostrzeżenie, linia 2: Kod operacji \"X\" nic nie zrobi z plikiem \"B.TXT\", który nie "
         u"jest pakietem (działają T, N, R, C)",
         u"Warning, line 2: The operation code \"X\" does nothing with the file \"B.TXT\", which "
         u"is "
         u"not a package (T, N, R, C act)"},
        {"a folder key in the wrong letter case",
         "TA.PAK=VELMORA!Katalog programu\r\nTB.TXT=VELMORA!katalog danych|Dane\r\n",
         {},
         u"Ostrzeżenie, linia 2: Klucz folderu \"katalog danych\" nie prowadzi do żadnego folderu "
         u"(są \"Katalog programu\" i \"Katalog danych\")",
         u"Warning, line 2: The folder key \"katalog danych\" leads to no folder (there are "
         u"\"Katalog programu\" and \"Katalog danych\")"},
        {"a file no line names",
         KonfigBazowy,
         {{u"ZBEDNY.TXT", "z"}},
         u"Ostrzeżenie: Pliku \"ZBEDNY.TXT\" nie wymienia żadna linia konfig.cfg: pojedzie na "
         u"darmo",
         u"Warning: No line of konfig.cfg names the file \"ZBEDNY.TXT\": it would travel for "
         u"nothing"},
        {"a registration in a folder where nothing placed the file",
         KonfigBazowy + "RX.DLL=VELMORA!Katalog danych\r\n",
         {},
         u"Ostrzeżenie, linia 3: Rejestracja pliku \"X.DLL\", którego żadna wcześniejsza linia nie "
         u"umieszcza w tym folderze",
         u"Warning, line 3: Registration of the file \"X.DLL\", which no earlier line places in "
         u"that "
         u"folder"},
        {"a registration before the unpack that places the file",
         "CX.DLL=VELMORA!Katalog programu\r\n" + KonfigBazowy,
         {},
         u"Ostrzeżenie, linia 1: Rejestracja pliku \"X.DLL\", którego żadna wcześniejsza linia nie "
         u"umieszcza w tym folderze",
         u"Warning, line 1: Registration of the file \"X.DLL\", which no earlier line places in "
         u"that "
         u"folder"},
        {"a subfolder of 101 characters",
         "TA.PAK=VELMORA!Katalog programu\r\nTB.TXT=VELMORA!Katalog danych|" + podfolder101 +
             "\r\n",
         {},
         u"Ostrzeżenie, linia 2: Podfolder ma 101 znaków; instalator weźmie tylko pierwsze 100",
         u"Warning, line 2: The subfolder has 101 characters; the installer takes only the first "
         u"100"},
        {"the same file into the same folder twice",
         KonfigBazowy + "Nb.txt=velmora!Katalog danych|dane\\\r\n",
         {},
         u"Ostrzeżenie, linia 3: Plik \"b.txt\" do tego samego folderu co w linii 2: instalator "
         u"wykona tylko tamtą linię",
         u"Warning, line 3: The file \"b.txt\" into the same folder as on line 2: the installer "
         u"carries out only that line"},
        {"a registration of a file the line before copies into that folder",
         KonfigBazowy + "TC.DLL=KASA!Katalog programu\r\nRC.DLL=kasa!Katalog programu|\r\n",
         {{u"C.DLL", "MZ"}},
         u"Ostrzeżenie, linia 4: Plik \"C.DLL\" do tego samego folderu co w linii 3: instalator "
         u"wykona tylko tamtą linię",
         u"Warning, line 4: The file \"C.DLL\" into the same folder as on line 3: the installer "
         u"carries out only that line"},
        {"the same file in two packages for one folder",
         KonfigBazowy + "TE.PAK=VELMORA!Katalog programu\r\n",
         {{u"E.PAK", PakietX("x.dll")}},
         u"Ostrzeżenie, linia 3: Plik \"x.dll\" jest też w pakiecie \"A.PAK\" (linia 1) "
         u"rozpakowywanym do tego samego folderu",
         u"Warning, line 3: The file \"x.dll\" is also in the package \"A.PAK\" (line 1) unpacked "
         u"into the same folder"},
    };
    // Several cases show how lines are compared. The duplicate-copy case matches B.TXT with b.txt,
    // the program in other letter case and a subfolder with a trailing backslash. The registration
    // case matches a bare | with no subfolder at all.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        TFolderPoprawkiWPamieci folder = Folder(p.konfig, p.pliki);
        // Each case must give exactly one finding, so every other part of the folder has to stay
        // sound.
        EXPECT_EQ(Linie(folder, false), std::vector<String>{p.pl});
        EXPECT_EQ(Linie(folder, true), std::vector<String>{p.en});
    }
}

TEST(SprawdzeniePoprawki, SoundFoldersGiveNoFinding) {
    // Exactly 100 characters, the most the installer takes without a warning.
    const std::string podfolder100(100, 'p');
    struct {
        const char* co;
        std::string konfig;
        TPliki pliki;
    } przypadki[] = {
        {"the base", KonfigBazowy, {}},
        {"codes in lower case, names and program in other letter case, trailing blanks",
         "tA.pak=velmora!Katalog programu  \r\n\r\nnb.TXT=Velmora!Katalog danych|Dane\t\r\n",
         {}},
        {"a registration of a member the package placed, the subfolder with a backslash",
         "TA.PAK=VELMORA!Katalog programu|Com\r\nrx.dll=VELMORA!Katalog programu|com\\\r\n"
         "TB.TXT=VELMORA!Katalog danych\r\n",
         {}},
        {"the same file into two folders, the same member into two folders",
         KonfigBazowy + "TB.TXT=VELMORA!Katalog programu\r\nTE.PAK=VELMORA!Katalog danych\r\n",
         {{u"E.PAK", PakietX()}}},
        {"a subfolder of 100 characters, the 32-bit programs folder",
         KonfigBazowy + "TC.TXT=PF32!Katalog danych|" + podfolder100 + "\r\n",
         {{u"C.TXT", "c"}}},
        {"a package in any code, an empty package",
         KonfigBazowy + "?E.PAK=VELMORA!Katalog danych\r\n",
         {{u"E.PAK", TPakTestowy().Bajty()}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        TFolderPoprawkiWPamieci folder = Folder(p.konfig, p.pliki);
        EXPECT_EQ(Linie(folder, false), std::vector<String>{});
    }
}

TEST(SprawdzeniePoprawki, FindingsComeInLineOrderAndTheSummaryCountsThem) {
    // The first configuration line uses code Z on a plain file, the third names C.TXT, which is
    // missing, and D.TXT is named by no line.
    TFolderPoprawkiWPamieci folder =
        Folder("ZB.TXT=KASA!Katalog danych\r\nTA.PAK=VELMORA!Katalog programu\r\n"
               "TC.TXT=kasa!Katalog danych\r\n",
               {{u"D.TXT", "dd"}});
    const TSprawdzeniePoprawki w = SprawdzPoprawke(folder, false);
    std::vector<String> linie;
    for (const TUwagaPoprawki& u : w.Uwagi)
        linie.push_back(OpisUwagi(u, false));
    // The finding without a line number comes first, and the others follow the configuration's
    // line order.
    EXPECT_EQ(linie, (std::vector<String>{
                         u"Ostrzeżenie: Pliku \"D.TXT\" nie wymienia żadna linia konfig.cfg: "
                         u"pojedzie na darmo",
                         u"Ostrzeżenie, linia 1: Kod operacji \"Z\" nic nie zrobi z plikiem "
                         u"\"B.TXT\", który nie jest pakietem (działają T, N, R, C)",
                         u"Błąd, linia 3: Pliku \"C.TXT\" nie ma w folderze poprawki"}));
    // B.TXT counts as named even though its code does nothing, so only D.TXT draws the unused-file
    // warning.
    EXPECT_EQ(w.IleBledow(), 1);
    EXPECT_EQ(w.IleOstrzezen(), 2);
    // konfig.cfg (89 bytes), X.DLL unpacked (4), B.TXT (1), D.TXT (2).
    EXPECT_EQ(
        OpisPodsumowania(w, false),
        u"Programy: KASA, VELMORA; linii: 3, plików: 4, pakietów: 1, rozmiar po rozpakowaniu: "
        u"96 bajtów; błędów: 1, ostrzeżeń: 2");
    // konfig.cfg is 28 + 33 + 28 = 89 bytes; adding 4 + 1 + 2 makes 96, so A.PAK's own bytes count
    // only through what it unpacks to. The program list has one entry for the program that the
    // first and third lines spell in different letter case.
    EXPECT_EQ(OpisPodsumowania(w, true),
              u"Programs: KASA, VELMORA; lines: 3, files: 4, packages: 1, unpacked size: 96 bytes; "
              u"errors: 1, warnings: 2");
    // A folder with no files still gives one error, the missing konfig.cfg, and a summary of
    // zeros.
    TFolderPoprawkiWPamieci pusty;
    EXPECT_EQ(
        OpisPodsumowania(SprawdzPoprawke(pusty, true), true),
        u"Programs: (none); lines: 0, files: 0, packages: 0, unpacked size: 0 bytes; errors: 1, "
        u"warnings: 0");
}

// The demo patch as scripts/demo assembles it, the COM package made of stand-ins.
TEST(SprawdzeniePoprawki, TheDemoPatchIsSound) {
    TFolderPoprawkiWPamieci folder;
    for (const char* plik : {"konfig.cfg", "VELMORA.PAK", "pliki/POMOC.TXT", "pliki/CZYTAJ.TXT",
                             "pliki/PF32INFO.TXT", "pliki/KASA.TXT"}) {
        // Names with a slash are stored under the part after it. For names without one, find gives
        // npos, and npos + 1 wraps to 0, so the whole name is kept.
        const std::string dane = Dane(plik);
        ASSERT_FALSE(dane.empty()) << plik;
        folder.Dodaj(UTF8NaTekst(std::string(plik).substr(std::string(plik).find('/') + 1)), dane);
    }
    // The COM package is built here from two small members rather than read from disk.
    TPakTestowy com;
    com.Czlony.push_back({"PomocnikComDll.dll", "MZ dll"});
    com.Czlony.push_back({"PomocnikSerwerCom.exe", "MZ exe"});
    folder.Dodaj(u"COM.PAK", com.Bajty());
    const TSprawdzeniePoprawki w = SprawdzPoprawke(folder, false);
    // Any finding fails the test and shows its Polish line.
    for (const TUwagaPoprawki& u : w.Uwagi)
        ADD_FAILURE() << TekstNaUTF8(OpisUwagi(u, false));
    // Each program is listed once, in this order. The folder holds 7 files: konfig.cfg, two
    // packages and four text files.
    EXPECT_EQ(w.Podsumowanie.Programy, (std::vector<String>{u"VELMORA", u"PF32", u"KASA"}));
    EXPECT_EQ(w.Podsumowanie.IleLinii, 8);
    EXPECT_EQ(w.Podsumowanie.IlePlikow, 7);
    EXPECT_EQ(w.Podsumowanie.IlePakietow, 2);
}
