/*
 * Holds every bilingual text of the installer as constexpr pairs, grouped by the stage that shows
 * them: window, plan, run, folder change, split, archive damage, unpack log, distribution and
 * command line. Callers either pass a pattern to Format or concatenate the text with names and
 * paths. For that reason the trailing spaces, colons and carriage returns inside the literals are
 * part of each message's layout. Both literals of a pair are static, so the pointers stay valid
 * for the whole program.
 */
#pragma once
// Every text the installer shows in two languages: each a Polish and an English literal side by
// side, the language flag picking one at the moment the text is shown. A text with "%s" or "%d"
// is a pattern for Format, where the two languages put the parts in a different order.
#include "JXFunkcje/Tekst.h"

// An aggregate of two pointers, so each text can be built at compile time. Both literals must be
// present, because Daj turns the chosen one into a String.
struct TTekstDwujezyczny {
    const Char* PL;
    const Char* EN;
    // Builds a new String on each call. Callers pass the current language flag, so a change of
    // language shows at the next call. Example: txtAktualizuj.Daj(true) gives "Update".
    String Daj(bool english) const { return english ? EN : PL; }
};

// Window texts, set together whenever the language is applied.
inline constexpr TTekstDwujezyczny txtNaglowekOkna = {u" Aktualizacja programu (modułu): ",
                                                      u" Updater of program (module): "};
inline constexpr TTekstDwujezyczny txtTrybAdministratora = {
    u"Aktualizator pracuje w trybie administratora", u"Updater works in administrator mode"};
inline constexpr TTekstDwujezyczny txtTrybUzytkownika = {
    u"Aktualizator pracuje w trybie użytkownika", u"Updater works in user mode"};
// Ends with a colon, as a label before a list.
inline constexpr TTekstDwujezyczny txtUzytkownicyWindows = {u"Użytkownicy Windows:",
                                                            u"Windows Users:"};
inline constexpr TTekstDwujezyczny txtAktualizowaneProgramy = {u"Aktualizowane programy:",
                                                               u"Updated programs:"};
// Heading over the plan description made from the plan texts below.
inline constexpr TTekstDwujezyczny txtOpisOperacji = {u"Opis operacji:", u"Update plan:"};
inline constexpr TTekstDwujezyczny txtPrzebiegOperacji = {u"Przebieg operacji:", u"Operation log:"};
inline constexpr TTekstDwujezyczny txtZmienFoldery = {u"Zmień foldery aktualizacji",
                                                      u"Change update folders"};
inline constexpr TTekstDwujezyczny txtAktualizuj = {u"Aktualizuj", u"Update"};

// Plan description: file + text + folder, or text + folder + file for a registration.
inline constexpr TTekstDwujezyczny txtBedzieRozpakowany = {u" będzie rozpakowany w ",
                                                           u" will be unpacked in "};
// The spaces at both ends let it sit between a file and a folder. Example: "a.dll" + text +
// "C:\Prog\" gives "a.dll will be copied into C:\Prog\".
inline constexpr TTekstDwujezyczny txtBedziePrzekopiowany = {u" będzie przekopiowany do ",
                                                             u" will be copied into "};
// The double space after the verb is part of the literal. The file comes after ": ".
inline constexpr TTekstDwujezyczny txtRejestrujCOM = {u"Rejestruj  COM: ", u"Register  COM: "};

// Messages of the run.
inline constexpr TTekstDwujezyczny txtBladWypakowania = {
    u"Błąd wypakowania -  przypuszczalnie plik poprawek jest uszkodzony lub masz za małe "
    u"uprawnienia, koniec pracy",
    u"Error -  file of updater is destroyed or you don't have access to this operation, end of "
    u"work"};
// Ends before a folder path, which the caller adds.
inline constexpr TTekstDwujezyczny txtBrakProgramow = {
    u"Nie wykryto aktualizowanych programu firmy Jaxtel-Software - wypakowanie do folderu ",
    u"It didn't find updated Jaxtel-Software program - Updates will be place in "};
inline constexpr TTekstDwujezyczny txtCzekaj = {u"Czekaj", u"Wait"};
// Beside the progress bar during the run; followed by the file's name.
inline constexpr TTekstDwujezyczny txtBiezacyPlik = {u"Bieżący plik: ", u"Current file: "};
inline constexpr TTekstDwujezyczny txtAktualizacjaNiepoprawna = {u"Aktualizacja niepoprawna",
                                                                 u"Errors in update"};
// Points to the log shown below it; txtAktualizacjaNieudana only names the log.
inline constexpr TTekstDwujezyczny txtAktualizacjaNieudanaPrzebieg = {
    u"Aktualizacja nieudana - poniżej jej przebieg", u"Errors in update - see log below"};
inline constexpr TTekstDwujezyczny txtAktualizacjaNieudana = {
    u"Aktualizacja nieudana - zobacz jej przebieg.", u"Errors in update - see log."};
inline constexpr TTekstDwujezyczny txtAktualizacjaPoprawna = {u"Aktualizacja poprawna.",
                                                              u"Success!"};
// Same Polish as txtAktualizacjaPoprawna, but different English, so the two cannot be swapped for
// English output.
inline constexpr TTekstDwujezyczny txtAktualizacjaUdana = {u"Aktualizacja poprawna.",
                                                           u"Update successful."};
inline constexpr TTekstDwujezyczny txtKoniecPracy = {u"Koniec pracy", u"Finish"};

// The folder change.
inline constexpr TTekstDwujezyczny txtWskazFoldery = {
    u"Wskaż foldery do aktualizacji programu (modułu) o nazwie: ",
    u"Select folders to update program (module): "};
// The program's name follows the colon and space.
inline constexpr TTekstDwujezyczny txtZmianaFolderow = {u"Zmiana folderów aktualizacji programu: ",
                                                        u"Change update folders. Program: "};
inline constexpr TTekstDwujezyczny txtFolderProgramu = {u"Folder programu", u"Program folder"};
inline constexpr TTekstDwujezyczny txtFolderDanych = {u"Folder danych", u"Data folder"};

// The split of the payload.
inline constexpr TTekstDwujezyczny txtBrakZasobuJXVER = {u"Brak zasobu JXVER wielkość= ",
                                                         u"Resource doesn't exist  JXVER size= "};
inline constexpr TTekstDwujezyczny txtBrakZasobuINFOFILE = {
    u"Brak zasobu INFOFILE", u"Resource doesn't exist  INFOFILE size= 0"};
inline constexpr TTekstDwujezyczny txtZlaWielkoscINFOFILE = {u"INFOFILE - zła wielkość",
                                                             u"INFOFILE - bad size"};
// The trailing space leaves room for the faulty value.
inline constexpr TTekstDwujezyczny txtZlaDlugoscNazwyPliku = {
    u"INFOFILE - zła długość nazwy pliku ", u"INFOFILE - bad file name length "};
inline constexpr TTekstDwujezyczny txtZlaNazwaPliku = {u"INFOFILE - zła nazwa pliku ",
                                                       u"INFOFILE - bad file name "};
// Starts in lower case because it completes a message as its reason.
inline constexpr TTekstDwujezyczny txtNazwaZasobuPoprawki = {
    u"jest nazwą zasobu samej poprawki (JXVER, INFOFILE)",
    u"it is the name of a resource of the payload itself (JXVER, INFOFILE)"};
// The resource's name follows. The English text has two spaces before it.
inline constexpr TTekstDwujezyczny txtBrakZasobu = {u"Brak zasobu ", u"Resource doesn't exist  "};
// The path follows the trailing space, as in txtNieMogeUtworzycKatalogu.
inline constexpr TTekstDwujezyczny txtNieMogeZmienicDaty = {u"Nie mogę zmienić daty pliku ",
                                                            u"Cannot change file date "};
inline constexpr TTekstDwujezyczny txtNieMogeUtworzycKatalogu = {u"Nie mogę utworzyć katalogu ",
                                                                 u"Cannot create folder "};
// An error of the split, then a carriage return and the advice.
inline constexpr TTekstDwujezyczny txtBladRozdzielenia = {
    u"Błąd rozdzielenia - (plik poprawki uszkodzony): ", u"Error - (Update file is destroyed): "};
inline constexpr TTekstDwujezyczny txtPobierzPonownie = {
    u"Spróbuj jeszcze raz pobrać plik poprawki", u"Download update again"};

// A damaged package archive; "%s" is the archive, "%d" a number of files or a file's number.
inline constexpr TTekstDwujezyczny txtBrakID1 = {u"brak ID_JXPak_1", u"miss ID_JXPak_1"};
inline constexpr TTekstDwujezyczny txtBrakID2 = {u"brak ID_JXPak_2", u"miss ID_JXPak_2"};
// Every "Damaged file" pattern takes the archive first and a number second, in both languages.
inline constexpr TTekstDwujezyczny txtNaglowekObciety = {
    u"Uszkodzony plik %s: nagłówek jest obcięty", u"Damaged file %s: the header is cut short"};
inline constexpr TTekstDwujezyczny txtBlednaLiczbaPlikow = {
    u"Uszkodzony plik %s: błędna liczba plików %d", u"Damaged file %s: wrong number of files %d"};
// Example: Format(txtTablicaObcieta.Daj(true), {"a.pak", 4}) gives "Damaged file a.pak: the file
// table is cut short at file nr 4".
inline constexpr TTekstDwujezyczny txtTablicaObcieta = {
    u"Uszkodzony plik %s: tablica plików jest obcięta na pliku nr %d",
    u"Damaged file %s: the file table is cut short at file nr %d"};
inline constexpr TTekstDwujezyczny txtBlednaDlugoscNazwy = {
    u"Uszkodzony plik %s: błędna długość nazwy pliku nr %d",
    u"Damaged file %s: wrong name length of file nr %d"};
inline constexpr TTekstDwujezyczny txtBlednyRozmiar = {
    u"Uszkodzony plik %s: błędny rozmiar pliku nr %d",
    u"Damaged file %s: wrong size of file nr %d"};
// The number is the member whose data would end past the archive's last byte.
inline constexpr TTekstDwujezyczny txtDanePozaPlikiem = {
    u"Uszkodzony plik %s: dane pliku nr %d sięgają poza jego koniec",
    u"Damaged file %s: the data of file nr %d reach beyond its end"};

// An unsafe member name: the name, the archive and the reason.
inline constexpr TTekstDwujezyczny txtNiebezpiecznaNazwa = {
    u"Niebezpieczna nazwa pliku %s w %s: %s", u"Unsafe file name %s in %s: %s"};
// The reason texts start in lower case and have no final stop, so they fit the third slot of
// txtNiebezpiecznaNazwa.
inline constexpr TTekstDwujezyczny txtNazwaPusta = {u"nazwa jest pusta", u"the name is empty"};
inline constexpr TTekstDwujezyczny txtZnakSterujacy = {u"zawiera znak sterujący",
                                                       u"it holds a control character"};
inline constexpr TTekstDwujezyczny txtSeparatorSciezki = {u"zawiera separator ścieżki",
                                                          u"it holds a path separator"};
inline constexpr TTekstDwujezyczny txtDyskLubDwukropek = {u"zawiera dysk lub \":\"",
                                                          u"it holds a drive or \":\""};
// Example: Format(txtNiebezpiecznaNazwa.Daj(true), {"..", "a.pak",
// txtFolderLubNadrzedny.Daj(true)}) gives: Unsafe file name .. in a.pak: it names the folder or
// its parent (".", "..").
inline constexpr TTekstDwujezyczny txtFolderLubNadrzedny = {
    u"wskazuje folder lub folder nadrzędny (\".\", \"..\")",
    u"it names the folder or its parent (\".\", \"..\")"};
// The parenthesis lists the characters as part of the reason text.
inline constexpr TTekstDwujezyczny txtZnakZastrzezony = {
    u"zawiera symbol wieloznaczny lub znak zastrzeżony (* ? < > \" |)",
    u"it holds a wildcard or a reserved character (* ? < > \" |)"};
inline constexpr TTekstDwujezyczny txtNazwaUrzadzenia = {u"jest nazwą urządzenia",
                                                         u"it is a device name"};
inline constexpr TTekstDwujezyczny txtNazwaRobocza = {
    u"jest nazwą roboczą rozpakowania (Rozpak.tmp, StareWersje)",
    u"it is the unpacker's own name (Rozpak.tmp, StareWersje)"};

// The unpacker's log.
inline constexpr TTekstDwujezyczny txtZrodlowy = {u" Źródłowy ", u" Source "};
// Surrounded by spaces so it can sit between a file and a folder.
inline constexpr TTekstDwujezyczny txtDoFolderu = {u" do folderu ", u" into folder "};
// Starts with a carriage return, the line break these logs use, so each created file begins a new
// line.
inline constexpr TTekstDwujezyczny txtZaczetoTworzyc = {u"\rZaczęto tworzyć plik: ",
                                                        u"\rStarted creating the file: "};
// Opens a parenthesis that the text itself does not close.
inline constexpr TTekstDwujezyczny txtDocelowo = {u"(docelowo ", u"(finally "};
// In KopiujNowszyPlik it follows txtNieudaneKopiowanie and a CR, and the system's error
// description follows it.
inline constexpr TTekstDwujezyczny txtBladDwukropek = {u"Błąd: ", u"Error: "};
// Like the texts after it that end in a space, it is followed directly by a file or folder name.
inline constexpr TTekstDwujezyczny txtNieMoznaUtworzycTymczasowego = {
    u"Nie można utworzyć pliku tymczasowego ", u"Cannot create temporary file "};
inline constexpr TTekstDwujezyczny txtSprawdzPrawaDostepu = {u"Sprawdź prawa dostępu do katalogu ",
                                                             u"Check access to the folder "};
inline constexpr TTekstDwujezyczny txtProblemZRozpakowaniem = {u"Problem z rozpakowaniem pliku nr ",
                                                               u"Problem unzipping the file nr "};
inline constexpr TTekstDwujezyczny txtUszkodzonyPlik = {u"Uszkodzony plik ", u"Damaged file "};
inline constexpr TTekstDwujezyczny txtNieMoznaZmienicDaty = {u"Nie można zmienić daty pliku ",
                                                             u"Cannot change file date "};
inline constexpr TTekstDwujezyczny txtNieMoznaUsunac = {u"Nie można usunąć pliku ",
                                                        u"Cannot delete file "};
inline constexpr TTekstDwujezyczny txtSprawdzCzyUzywany = {
    u"Sprawdź, czy nie jest on właśnie używany!", u"Check that it is not being used!"};
// The trailing space separates it from the value that follows.
inline constexpr TTekstDwujezyczny txtWynikGetLastError = {u"Wynik GetLastError ",
                                                           u"Result GetLastError "};
inline constexpr TTekstDwujezyczny txtNieMoznaZmienicNazwy = {u"Nie można zmienić nazwy pliku ",
                                                              u"Cannot rename file "};
// A joining word with a trailing space, to stand between two names.
inline constexpr TTekstDwujezyczny txtNaNazwe = {u"na ", u"on "};
inline constexpr TTekstDwujezyczny txtPoprzedniPozostal = {u"Poprzedni plik pozostał w ",
                                                           u"The previous file stays in "};
inline constexpr TTekstDwujezyczny txtUtworzonoPlik = {u"Utworzono plik: ", u"File created: "};
// The file, then the rest of the line.
inline constexpr TTekstDwujezyczny txtPlikBylJuz = {u"\rPlik ", u"\rFile "};
// Together with txtPlikBylJuz the line both starts and ends with a carriage return. Example:
// "\rFile " + "a.dll" + " was already earlier \r".
inline constexpr TTekstDwujezyczny txtBylJuzWczesniej = {u" był już wcześniej\r",
                                                         u" was already earlier \r"};

// The distribution: the file and the folder.
inline constexpr TTekstDwujezyczny txtPrzekopiowano = {u"Przekopiowano %s do folderu %s",
                                                       u"%s was copied into folder %s"};
// KopiujPlik fills the slots with the bare file name and the folder. A CR, txtBladSpacja and the
// system's description follow.
inline constexpr TTekstDwujezyczny txtBladKopiowania = {u"Błąd kopiowania pliku %s do %s",
                                                        u"Error during copying file %s into %s"};
// The system's error description comes straight after the space.
inline constexpr TTekstDwujezyczny txtBladSpacja = {u"Błąd ", u"Error "};
// KopiujNowszyPlik fills the first slot with the whole source path, not the bare file name.
inline constexpr TTekstDwujezyczny txtNieudaneKopiowanie = {
    u"Nieudane kopiowanie pliku %s do folderu %s", u"Error during copying file %s into folder %s"};
// Followed by the file's path, ": " and the registering process's output.
inline constexpr TTekstDwujezyczny txtBledyRejestracji = {u"Błędy rejestracji ",
                                                          u"Registration errors "};
// Followed by the registered file's path.
inline constexpr TTekstDwujezyczny txtRejestracjaPomyslna = {u"Rejestracja COM/DLL pomyślna: ",
                                                             u"Registration COM/DLL successful: "};

// The run from the command line, without a window. "%s" is a user's name.
inline constexpr TTekstDwujezyczny txtNieMaUzytkownika = {u"Nie ma użytkownika Windows %s",
                                                          u"There is no Windows user %s"};
// The user's name fills the slot, in the same position in both languages.
inline constexpr TTekstDwujezyczny txtUzytkownikBezProgramow = {
    u"Użytkownik %s nie ma żadnego z aktualizowanych programów",
    u"User %s has none of the updated programs"};
// The heading of a run in the log file: date, time, program, patch, then this and the user.
inline constexpr TTekstDwujezyczny txtUzytkownik = {u"użytkownik: ", u"user: "};
// The rejected parameter fills the slot.
inline constexpr TTekstDwujezyczny txtBlednaLiniaPolecen = {u"Błędny parametr: %s",
                                                            u"Wrong parameter: %s"};
// One slot, before /S. Carriage returns end the lines, and spaces align the descriptions into a
// column.
inline constexpr TTekstDwujezyczny txtUzycie = {
    u"Użycie: %s /S [/USER=NAZWA] [/LOG=PLIK] [/LANG=PL|EN] "
    u"[/PROGRAMFOLDER=FOLDER /DATAFOLDER=FOLDER]\r"
    u"  /S              aktualizacja bez okna i bez pytań\r"
    u"  /USER=NAZWA     użytkownik Windows (bez niego: ten, który uruchamia aktualizator)\r"
    u"  /LOG=PLIK       dziennik dopisywany do pliku (UTF-8); bez niego na standardowe wyjście\r"
    u"  /LANG=PL|EN     język dziennika\r"
    u"  /PROGRAMFOLDER  folder programu i /DATAFOLDER folder danych, oba razem, zapisywane w "
    u"rejestrze po udanej aktualizacji\r"
    u"  /?              ten opis\r"
    u"Kody wyjścia: 0 aktualizacja poprawna, 1 aktualizacja z błędami, 2 uszkodzona poprawka, "
    u"3 brak użytkownika lub jego programów, 4 błędna linia poleceń",
    u"Usage: %s /S [/USER=NAME] [/LOG=FILE] [/LANG=PL|EN] [/PROGRAMFOLDER=DIR /DATAFOLDER=DIR]\r"
    u"  /S              update without a window and without questions\r"
    u"  /USER=NAME      the Windows user (without it: the user running the updater)\r"
    u"  /LOG=FILE       log appended to the file (UTF-8); without it to standard output\r"
    u"  /LANG=PL|EN     language of the log\r"
    u"  /PROGRAMFOLDER  program folder and /DATAFOLDER data folder, both together, written to "
    u"the registry after a successful update\r"
    u"  /?              this text\r"
    u"Exit codes: 0 update successful, 1 update with errors, 2 damaged patch, 3 no such user or "
    u"none of the programs, 4 wrong command line"};

// The same in both languages.
inline constexpr const Char* txtPolski = u"Polski";
// Plain pointers rather than pairs, so there is no Daj: each language's name is shown as written.
inline constexpr const Char* txtEnglish = u"English";
// The maker's name line: the window's title and the program's "ProductName".
inline constexpr const Char* NazwaProducenta = u"Jaxtel-Software";

// English unless the primary language of the locale (its low 10 bits) is Polish (21); no
// locale (0) counts as English.
inline bool JezykAngielskiDlaLocale(unsigned idLocale) { return (idLocale & 0x3FF) != 0x15; }
