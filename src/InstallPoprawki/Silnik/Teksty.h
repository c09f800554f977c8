/*
 * Defines the installer's bilingual texts as TTekstDwujezyczny pairs, Polish first and English
 * second, grouped by the part of the program that shows them. The groups are the window, the plan,
 * run messages, the folder change, the payload split, file distribution, the command-line run, the
 * file-in-use question, the builder's check of a patch folder, and the journal and restore. In
 * every pattern here, both literals carry the same placeholders in the same order, so one argument
 * list serves both languages. JezykAngielskiDlaLocale chooses the language from a Windows locale
 * identifier.
 */
#pragma once
// Every text the installer shows in two languages: each a Polish and an English literal side by
// side, the language flag picking one at the moment the text is shown. A text with "%s" or "%d"
// is a pattern for Format, where the two languages put the parts in a different order.
#include "ArchiwumPak/TekstyPak.h"
#include "JXFunkcje/TekstDwujezyczny.h"

// Window texts, set together whenever the language is applied.
inline constexpr TTekstDwujezyczny txtNaglowekOkna = {u" Aktualizacja programu (modułu): ",
                                                      u" Updater of program (module): "};
// This and the next text are alternatives, one for an elevated run and one for an ordinary one.
inline constexpr TTekstDwujezyczny txtTrybAdministratora = {
    u"Aktualizator pracuje w trybie administratora", u"Updater works in administrator mode"};
inline constexpr TTekstDwujezyczny txtTrybUzytkownika = {
    u"Aktualizator pracuje w trybie użytkownika", u"Updater works in user mode"};
// Section headings end in a colon; the list or box they head follows.
inline constexpr TTekstDwujezyczny txtUzytkownicyWindows = {u"Użytkownicy Windows:",
                                                            u"Windows Users:"};
inline constexpr TTekstDwujezyczny txtAktualizowaneProgramy = {u"Aktualizowane programy:",
                                                               u"Updated programs:"};
// The two languages word this heading differently: "operation description" in Polish, "plan" in
// English.
inline constexpr TTekstDwujezyczny txtOpisOperacji = {u"Opis operacji:", u"Update plan:"};
inline constexpr TTekstDwujezyczny txtPrzebiegOperacji = {u"Przebieg operacji:", u"Operation log:"};
// Button caption that opens the folder change.
inline constexpr TTekstDwujezyczny txtZmienFoldery = {u"Zmień foldery aktualizacji",
                                                      u"Change update folders"};
inline constexpr TTekstDwujezyczny txtAktualizuj = {u"Aktualizuj", u"Update"};

// Plan description: file + text + folder, or text + folder + file for a registration.
inline constexpr TTekstDwujezyczny txtBedzieRozpakowany = {u" będzie rozpakowany w ",
                                                           u" will be unpacked in "};
// Leading and trailing spaces let the file name and folder be joined without adding spaces.
inline constexpr TTekstDwujezyczny txtBedziePrzekopiowany = {u" będzie przekopiowany do ",
                                                             u" will be copied into "};
// The double space after the verb is present in both languages, so they line up the same way.
inline constexpr TTekstDwujezyczny txtRejestrujCOM = {u"Rejestruj  COM: ", u"Register  COM: "};

// Messages of the run.
inline constexpr TTekstDwujezyczny txtBladWypakowania = {
    u"Błąd wypakowania -  przypuszczalnie plik poprawek jest uszkodzony lub masz za małe "
    u"uprawnienia, koniec pracy",
    u"Error -  file of updater is destroyed or you don't have access to this operation, end of "
    u"work"};
// Ends after the preposition and a space, so the emergency folder's path is appended directly.
inline constexpr TTekstDwujezyczny txtBrakProgramow = {
    u"Nie wykryto aktualizowanych programu firmy Jaxtel-Software - wypakowanie do folderu ",
    u"It didn't find updated Jaxtel-Software program - Updates will be place in "};
// A short caption shown while work is in progress.
inline constexpr TTekstDwujezyczny txtCzekaj = {u"Czekaj", u"Wait"};
// Beside the progress bar during the run; followed by the file's name.
inline constexpr TTekstDwujezyczny txtBiezacyPlik = {u"Bieżący plik: ", u"Current file: "};
// Several outcome texts follow. Those ending in "see log below" suit a place where the log is
// shown underneath. Those without "below" point to a log shown elsewhere.
inline constexpr TTekstDwujezyczny txtAktualizacjaNiepoprawna = {u"Aktualizacja niepoprawna",
                                                                 u"Errors in update"};
inline constexpr TTekstDwujezyczny txtAktualizacjaNieudanaPrzebieg = {
    u"Aktualizacja nieudana - poniżej jej przebieg", u"Errors in update - see log below"};
// The variant without "below", for when the log is not directly beneath the message.
inline constexpr TTekstDwujezyczny txtAktualizacjaNieudana = {
    u"Aktualizacja nieudana - zobacz jej przebieg.", u"Errors in update - see log."};
// The Polish literal is the same as txtAktualizacjaUdana's; only the English wording differs.
inline constexpr TTekstDwujezyczny txtAktualizacjaPoprawna = {u"Aktualizacja poprawna.",
                                                              u"Success!"};
inline constexpr TTekstDwujezyczny txtAktualizacjaUdana = {u"Aktualizacja poprawna.",
                                                           u"Update successful."};
// Caption for closing the program at the end.
inline constexpr TTekstDwujezyczny txtKoniecPracy = {u"Koniec pracy", u"Finish"};

// The folder change.
inline constexpr TTekstDwujezyczny txtWskazFoldery = {
    u"Wskaż foldery do aktualizacji programu (modułu) o nazwie: ",
    u"Select folders to update program (module): "};
// Ends in ": " in both languages so the program's name follows.
inline constexpr TTekstDwujezyczny txtZmianaFolderow = {u"Zmiana folderów aktualizacji programu: ",
                                                        u"Change update folders. Program: "};
// Labels for the two folders each program record holds, matching its program and data folder
// fields.
inline constexpr TTekstDwujezyczny txtFolderProgramu = {u"Folder programu", u"Program folder"};
inline constexpr TTekstDwujezyczny txtFolderDanych = {u"Folder danych", u"Data folder"};

// The split of the payload.
inline constexpr TTekstDwujezyczny txtBrakZasobuJXVER = {u"Brak zasobu JXVER wielkość= ",
                                                         u"Resource doesn't exist  JXVER size= "};
// Unlike txtBrakZasobuJXVER, this needs no appended number.
inline constexpr TTekstDwujezyczny txtBrakZasobuINFOFILE = {
    u"Brak zasobu INFOFILE", u"Resource doesn't exist  INFOFILE size= 0"};
inline constexpr TTekstDwujezyczny txtZlaWielkoscINFOFILE = {u"INFOFILE - zła wielkość",
                                                             u"INFOFILE - bad size"};
// Ends in a space; the rejected length follows.
inline constexpr TTekstDwujezyczny txtZlaDlugoscNazwyPliku = {
    u"INFOFILE - zła długość nazwy pliku ", u"INFOFILE - bad file name length "};
inline constexpr TTekstDwujezyczny txtZlaNazwaPliku = {u"INFOFILE - zła nazwa pliku ",
                                                       u"INFOFILE - bad file name "};
// The reason given when a file name clashes with one of the payload's own resource names.
inline constexpr TTekstDwujezyczny txtNazwaZasobuPoprawki = {
    u"jest nazwą zasobu samej poprawki (JXVER, INFOFILE)",
    u"it is the name of a resource of the payload itself (JXVER, INFOFILE)"};
// Ends in spaces so the resource name follows.
inline constexpr TTekstDwujezyczny txtBrakZasobu = {u"Brak zasobu ", u"Resource doesn't exist  "};
inline constexpr TTekstDwujezyczny txtNieMogeZmienicDaty = {u"Nie mogę zmienić daty pliku ",
                                                            u"Cannot change file date "};
// The folder path follows the trailing space.
inline constexpr TTekstDwujezyczny txtNieMogeUtworzycKatalogu = {u"Nie mogę utworzyć katalogu ",
                                                                 u"Cannot create folder "};
// An error of the split, then a carriage return and the advice.
inline constexpr TTekstDwujezyczny txtBladRozdzielenia = {
    u"Błąd rozdzielenia - (plik poprawki uszkodzony): ", u"Error - (Update file is destroyed): "};
// The advice that follows the split error.
inline constexpr TTekstDwujezyczny txtPobierzPonownie = {
    u"Spróbuj jeszcze raz pobrać plik poprawki", u"Download update again"};

// The distribution: the file and the folder.
inline constexpr TTekstDwujezyczny txtPrzekopiowano = {u"Przekopiowano %s do folderu %s",
                                                       u"%s was copied into folder %s"};
// Two %s placeholders, file then folder. For example, "a.dll" and "C:\Prg" give "Error during
// copying file a.dll into C:\Prg".
inline constexpr TTekstDwujezyczny txtBladKopiowania = {u"Błąd kopiowania pliku %s do %s",
                                                        u"Error during copying file %s into %s"};
// A bare prefix with a trailing space, for an error text built piece by piece.
inline constexpr TTekstDwujezyczny txtBladSpacja = {u"Błąd ", u"Error "};
// Same argument order as txtBladKopiowania, but the wording says "folder" before the target.
inline constexpr TTekstDwujezyczny txtNieudaneKopiowanie = {
    u"Nieudane kopiowanie pliku %s do folderu %s", u"Error during copying file %s into folder %s"};
// Registration and unregistration each have a failure prefix ending in a space and a success
// prefix ending in ": ". In every case the file follows.
inline constexpr TTekstDwujezyczny txtBledyRejestracji = {u"Błędy rejestracji ",
                                                          u"Registration errors "};
inline constexpr TTekstDwujezyczny txtRejestracjaPomyslna = {u"Rejestracja COM/DLL pomyślna: ",
                                                             u"Registration COM/DLL successful: "};
inline constexpr TTekstDwujezyczny txtBledyWyrejestrowania = {u"Błędy wyrejestrowania ",
                                                              u"Unregistration errors "};
inline constexpr TTekstDwujezyczny txtWyrejestrowaniePomyslne = {
    u"Wyrejestrowanie COM/DLL pomyślne: ", u"Unregistration COM/DLL successful: "};
// An error that carries no message of its own.
inline constexpr TTekstDwujezyczny txtNieznanyBlad = {u"Nieznany błąd", u"Unknown error"};
// After a successful update; "%s" is the key under HKEY_CURRENT_USER.
inline constexpr TTekstDwujezyczny txtBladZapisuFolderow = {
    u"Nie udało się zapisać folderów w rejestrze: HKEY_CURRENT_USER\\%s",
    u"The folders could not be written to the registry: HKEY_CURRENT_USER\\%s"};

// The run from the command line, without a window. "%s" is a user's name.
inline constexpr TTekstDwujezyczny txtNieMaUzytkownika = {u"Nie ma użytkownika Windows %s",
                                                          u"There is no Windows user %s"};
// Used when the user exists but has none of the programs the patch updates. txtNieMaUzytkownika
// covers the case where the user does not exist at all.
inline constexpr TTekstDwujezyczny txtUzytkownikBezProgramow = {
    u"Użytkownik %s nie ma żadnego z aktualizowanych programów",
    u"User %s has none of the updated programs"};
// The heading of a run in the log file: date, time, program, patch, then this and the user.
inline constexpr TTekstDwujezyczny txtUzytkownik = {u"użytkownik: ", u"user: "};
// %s is the argument that was rejected.
inline constexpr TTekstDwujezyczny txtBlednaLiniaPolecen = {u"Błędny parametr: %s",
                                                            u"Wrong parameter: %s"};
// Lines are separated by "\r" alone. The two %s placeholders both stand for the command's name at
// the start of a usage line, so Format gets two arguments. The exit codes listed here form the
// contract a caller of /S can rely on.
inline constexpr TTekstDwujezyczny txtUzycie = {
    u"Użycie: %s /S [/USER=NAZWA] [/LOG=PLIK] [/LANG=PL|EN] "
    u"[/PROGRAMFOLDER=FOLDER /DATAFOLDER=FOLDER] [/RESTARTREPLACE]\r"
    u"       %s /S /RESTORE [/USER=NAZWA] [/LOG=PLIK] [/LANG=PL|EN]\r"
    u"  /S              aktualizacja bez okna i bez pytań\r"
    u"  /USER=NAZWA     użytkownik Windows (bez niego: ten, który uruchamia aktualizator)\r"
    u"  /LOG=PLIK       dziennik dopisywany do pliku (UTF-8); bez niego na standardowe wyjście\r"
    u"  /LANG=PL|EN     język dziennika\r"
    u"  /PROGRAMFOLDER  folder programu i /DATAFOLDER folder danych, oba razem, zapisywane w "
    u"rejestrze po udanej aktualizacji\r"
    u"  /RESTARTREPLACE plik używany przez inny program zastępowany przy ponownym uruchomieniu "
    u"systemu (administrator)\r"
    u"  /RESTORE        przywrócenie poprzednich wersji: ostatni przebieg aktualizacji w każdym "
    u"folderze planu cofnięty według jego dziennika (bez /S: okno przywracania)\r"
    u"  /?              ten opis\r"
    u"Kody wyjścia: 0 aktualizacja poprawna, 1 aktualizacja z błędami, 2 uszkodzona poprawka, "
    u"3 brak użytkownika lub jego programów, 4 błędna linia poleceń, 3010 aktualizacja poprawna, "
    u"pliki czekają na ponowne uruchomienie systemu; /RESTORE: 0 przywrócono, 1 przywrócono z "
    u"błędami, 5 nie ma nic do przywrócenia",
    u"Usage: %s /S [/USER=NAME] [/LOG=FILE] [/LANG=PL|EN] [/PROGRAMFOLDER=DIR /DATAFOLDER=DIR] "
    u"[/RESTARTREPLACE]\r"
    u"       %s /S /RESTORE [/USER=NAME] [/LOG=FILE] [/LANG=PL|EN]\r"
    u"  /S              update without a window and without questions\r"
    u"  /USER=NAME      the Windows user (without it: the user running the updater)\r"
    u"  /LOG=FILE       log appended to the file (UTF-8); without it to standard output\r"
    u"  /LANG=PL|EN     language of the log\r"
    u"  /PROGRAMFOLDER  program folder and /DATAFOLDER data folder, both together, written to "
    u"the registry after a successful update\r"
    u"  /RESTARTREPLACE a file another program holds is replaced at the next restart of the "
    u"system (administrators)\r"
    u"  /RESTORE        restore the previous versions: the latest update run in each folder of "
    u"the plan undone by its journal (without /S: the restore window)\r"
    u"  /?              this text\r"
    u"Exit codes: 0 update successful, 1 update with errors, 2 damaged patch, 3 no such user or "
    u"none of the programs, 4 wrong command line, 3010 update successful, files wait for the "
    u"restart of the system; /RESTORE: 0 restored, 1 restored with errors, 5 nothing to restore"};

// The window's question about an installed file that other programs hold ("%s" the file; the
// programs follow, one a line) and its buttons.
inline constexpr TTekstDwujezyczny txtPlikZajety = {
    u"Nie można zastąpić pliku %s, bo używa go:", u"The file %s cannot be replaced: it is used by:"};
// The closing line of the file-in-use question when only retry or cancel is offered.
inline constexpr TTekstDwujezyczny txtZamknijIPonow = {
    u"Zamknij program i wybierz Ponów albo przerwij aktualizację tego pliku.",
    u"Close the program and choose Retry, or cancel the update of this file."};
// The closing line when replacing the file at the next restart is offered too;
// txtZastapPoRestarcie is its button.
inline constexpr TTekstDwujezyczny txtZamknijLubPoRestarcie = {
    u"Zamknij program i wybierz Ponów, zastąp plik przy ponownym uruchomieniu systemu albo "
    u"przerwij aktualizację tego pliku.",
    u"Close the program and choose Retry, replace the file at the next restart of the system, or "
    u"cancel the update of this file."};
// Button captions for the file-in-use question.
inline constexpr TTekstDwujezyczny txtPonow = {u"Ponów", u"Retry"};
// Labels the third option offered by txtZamknijLubPoRestarcie.
inline constexpr TTekstDwujezyczny txtZastapPoRestarcie = {
    u"Zastąp przy ponownym uruchomieniu", u"Replace at next restart"};
// Also the Cancel caption for the same question.
inline constexpr TTekstDwujezyczny txtAnuluj = {u"Anuluj", u"Cancel"};

// A later step of the plan for a file whose replacement waits for the next restart.
inline constexpr TTekstDwujezyczny txtKrokPoRestarcie = {
    u"Pozostawiono na po ponownym uruchomieniu systemu (plik zostanie wtedy zastąpiony): %s",
    u"Left for after the restart of the system (the file is replaced then): %s"};

// After a successful run whose files wait for the next restart.
inline constexpr TTekstDwujezyczny txtUruchomPonownie = {
    u"Pliki zostaną zastąpione przy ponownym uruchomieniu systemu: uruchom go ponownie, aby "
    u"zakończyć aktualizację.",
    u"Files will be replaced at the next restart of the system: restart it to finish the update."};

// The file names of a patch folder, as the builder checks them; "%s" is a name.
inline constexpr TTekstDwujezyczny txtNazwaZaDluga = {
    u"Nazwa pliku \"%s\" ma %d bajtów UTF-8; mieści się najwyżej %d",
    u"The file name \"%s\" has %d UTF-8 bytes; at most %d fit"};
// The second %s is the reason the name cannot be split out.
inline constexpr TTekstDwujezyczny txtNazwaNieDoWypakowania = {
    u"Pliku o nazwie \"%s\" nie da się wypakować: %s",
    u"The file name \"%s\" cannot be split out: %s"};
// Like txtNazwaNieDoWypakowania, but for storing a name into the patch; the second %s is the
// reason.
inline constexpr TTekstDwujezyczny txtNazwaNieDoZapisania = {
    u"Pliku o nazwie \"%s\" nie da się zapisać w poprawce: %s",
    u"The file name \"%s\" cannot be stored: %s"};
// Reports two names that differ only in case and so would collide on a file system that ignores
// case.
inline constexpr TTekstDwujezyczny txtNazwyTylkoWielkoscLiter = {
    u"Nazwy plików \"%s\" i \"%s\" różnią się tylko wielkością liter",
    u"The file names \"%s\" and \"%s\" differ only in letter case"};
// Error for a patch folder that lacks konfig.cfg.
inline constexpr TTekstDwujezyczny txtBrakKonfigu = {u"Wśród plików nie ma konfig.cfg",
                                                     u"There is no konfig.cfg among the files"};

// The builder's check of a patch folder: a finding is its kind, its line of konfig.cfg (when it
// has one), a colon and its text.
inline constexpr TTekstDwujezyczny txtUwagaBlad = {u"Błąd", u"Error"};
// Severity words that open each finding of the builder's check.
inline constexpr TTekstDwujezyczny txtUwagaOstrzezenie = {u"Ostrzeżenie", u"Warning"};
inline constexpr TTekstDwujezyczny txtUwagaLinia = {u", linia %d", u", line %d"};
// Errors: what would fail on the user's machine.
inline constexpr TTekstDwujezyczny txtFolderNieczytelny = {u"Nie można odczytać folderu: %s",
                                                           u"Cannot read the folder: %s"};
// %s is the installer's refusal message.
inline constexpr TTekstDwujezyczny txtKonfigOdrzucony = {u"Instalator odrzuci konfig.cfg: %s",
                                                         u"The installer refuses konfig.cfg: %s"};
// Together with the next two, these texts require a line to have an "=" after the operation code
// and then a "!", never a "!" before the first "=". Any other form stops the reading at that line.
inline constexpr TTekstDwujezyczny txtLiniaBezRownosci = {
    u"Instalator przerwie czytanie konfig.cfg na tej linii: brak \"=\" po kodzie operacji",
    u"The installer stops reading konfig.cfg at this line: no \"=\" after the operation code"};
inline constexpr TTekstDwujezyczny txtLiniaBezWykrzyknika = {
    u"Instalator przerwie czytanie konfig.cfg na tej linii: brak \"!\" po \"=\"",
    u"The installer stops reading konfig.cfg at this line: no \"!\" after the \"=\""};
inline constexpr TTekstDwujezyczny txtLiniaWykrzyknikPrzed = {
    u"Instalator przerwie czytanie konfig.cfg na tej linii: \"!\" przed pierwszym \"=\"",
    u"The installer stops reading konfig.cfg at this line: \"!\" before the first \"=\""};
// %s is a file named in konfig.cfg that is missing from the patch folder.
inline constexpr TTekstDwujezyczny txtBrakPlikuZrodlowego = {
    u"Pliku \"%s\" nie ma w folderze poprawki", u"The file \"%s\" is not in the patch folder"};
// The package, then what the test found: the table's damage, or a member and its fault.
inline constexpr TTekstDwujezyczny txtPakietUszkodzony = {u"Pakiet \"%s\" nie przejdzie testu: %s",
                                                          u"The package \"%s\" fails the test: %s"};
// Three placeholders: the package, the member file and its fault.
inline constexpr TTekstDwujezyczny txtCzlonPakietuUszkodzony = {
    u"Pakiet \"%s\", plik \"%s\": %s", u"The package \"%s\", file \"%s\": %s"};
// The second %s is the read error.
inline constexpr TTekstDwujezyczny txtPakietNieczytelny = {u"Nie można odczytać pakietu \"%s\": %s",
                                                           u"Cannot read the package \"%s\": %s"};
// Warnings: what would not do what the author meant.
inline constexpr TTekstDwujezyczny txtKodBezOperacji = {
    u"Kod operacji \"%s\" nic nie zrobi z plikiem \"%s\", który nie jest pakietem (działają T, "
    u"N, R, C)",
    u"The operation code \"%s\" does nothing with the file \"%s\", which is not a package (T, "
    u"N, R, C act)"};
// The two keys it names are the same value names the registry scan reads for each program.
inline constexpr TTekstDwujezyczny txtNieznanyKluczFolderu = {
    u"Klucz folderu \"%s\" nie prowadzi do żadnego folderu (są \"Katalog programu\" i "
    u"\"Katalog danych\")",
    u"The folder key \"%s\" leads to no folder (there are \"Katalog programu\" and \"Katalog "
    u"danych\")"};
// A warning, not an error: the file would be shipped without any line using it.
inline constexpr TTekstDwujezyczny txtPlikBezLinii = {
    u"Pliku \"%s\" nie wymienia żadna linia konfig.cfg: pojedzie na darmo",
    u"No line of konfig.cfg names the file \"%s\": it would travel for nothing"};
// Only earlier lines count when deciding whether a registered file has been placed in the folder.
inline constexpr TTekstDwujezyczny txtRejestracjaBezPliku = {
    u"Rejestracja pliku \"%s\", którego żadna wcześniejsza linia nie umieszcza w tym folderze",
    u"Registration of the file \"%s\", which no earlier line places in that folder"};
// Both numbers are character counts: the subfolder's actual length and the limit the installer
// keeps.
inline constexpr TTekstDwujezyczny txtPodfolderZaDlugi = {
    u"Podfolder ma %d znaków; instalator weźmie tylko pierwsze %d",
    u"The subfolder has %d characters; the installer takes only the first %d"};
// %d is the earlier line with the same file and target, which is the one that takes effect.
inline constexpr TTekstDwujezyczny txtTenSamCel = {
    u"Plik \"%s\" do tego samego folderu co w linii %d: instalator wykona tylko tamtą linię",
    u"The file \"%s\" into the same folder as on line %d: the installer carries out only that "
    u"line"};
// Three placeholders: the file, the other package and that package's line.
inline constexpr TTekstDwujezyczny txtCzlonWDwochPakietach = {
    u"Plik \"%s\" jest też w pakiecie \"%s\" (linia %d) rozpakowywanym do tego samego folderu",
    u"The file \"%s\" is also in the package \"%s\" (line %d) unpacked into the same folder"};
// The summary: programs, then the counts and the size in bytes.
inline constexpr TTekstDwujezyczny txtPodsumowanie = {
    u"Programy: %s; linii: %d, plików: %d, pakietów: %d, rozmiar po rozpakowaniu: %d bajtów; "
    u"błędów: %d, ostrzeżeń: %d",
    u"Programs: %s; lines: %d, files: %d, packages: %d, unpacked size: %d bytes; errors: %d, "
    u"warnings: %d"};
// Text for an empty programs list, for example in the summary's first placeholder.
inline constexpr TTekstDwujezyczny txtBrakProgramowPoprawki = {u"(brak)", u"(none)"};

// The same in both languages.
inline constexpr const Char* txtPolski = u"Polski";
// Language names are written in their own language, so each is recognisable whichever language is
// active.
inline constexpr const Char* txtEnglish = u"English";
// The maker's name line: the window's title and the program's "ProductName".
inline constexpr const Char* NazwaProducenta = u"Jaxtel-Software";

// English unless the primary language of the locale (its low 10 bits) is Polish (21); no
// locale (0) counts as English.
inline bool JezykAngielskiDlaLocale(unsigned idLocale) {
    // Only bits 0-9, the primary language, are compared. For example, 0x0415 & 0x3FF = 0x15 gives
    // Polish, while 0x0409 gives 0x09, so English.
    return (idLocale & 0x3FF) != 0x15;
}

// The journal of a run and the restore of the previous versions. "%s" a folder or a file.
inline constexpr TTekstDwujezyczny txtDziennikNiezapisany = {
    u"Nie udało się zapisać dziennika aktualizacji: %s",
    u"The journal of the update could not be written: %s"};
// Window texts for the restore: its caption, button and plan heading.
inline constexpr TTekstDwujezyczny txtPrzywrocPoprzednie = {u"Przywróć poprzednie wersje",
                                                            u"Restore previous versions"};
inline constexpr TTekstDwujezyczny txtPrzywroc = {u"Przywróć", u"Restore"};
// Heading of the restore plan, counterpart of the update's plan.
inline constexpr TTekstDwujezyczny txtPlanPrzywrocenia = {u"Plan przywrócenia:", u"Restore plan:"};
// The plan: the folder, the run's number, its date, the patch, its user.
inline constexpr TTekstDwujezyczny txtPrzywrocenieFolderu = {
    u"Folder %s: przebieg nr %d z %s (%s %s, użytkownik %s)",
    u"Folder %s: run no. %d of %s (%s %s, user %s)"};
// Plan lines under a folder start with two spaces so they indent beneath it.
inline constexpr TTekstDwujezyczny txtWrociZeStarychWersji = {u"  wróci ze StareWersje: %s",
                                                              u"  goes back from StareWersje: %s"};
// For a file the run added rather than replaced; it will be removed.
inline constexpr TTekstDwujezyczny txtZostanieUsuniety = {u"  zostanie usunięty: %s",
                                                          u"  is removed: %s"};
// Matches the /RESTORE exit code 5 in the usage text.
inline constexpr TTekstDwujezyczny txtNicDoPrzywrocenia = {u"Nie ma nic do przywrócenia.",
                                                           u"There is nothing to restore."};
// A folder refused, then one line per file at fault.
inline constexpr TTekstDwujezyczny txtFolderNiePrzywrocony = {
    u"Folder %s nie zostanie przywrócony, nic w nim nie zmieniono:",
    u"The folder %s is not restored, nothing was changed in it:"};
// Four reasons a folder is refused, each indented and starting with the file. In such a case
// nothing in the folder is changed.
inline constexpr TTekstDwujezyczny txtBrakKopii = {u"  %s: brak jego kopii w StareWersje",
                                                   u"  %s: its backup is missing from StareWersje"};
// The backup's size or date does not match the entry in the journal.
inline constexpr TTekstDwujezyczny txtKopiaInna = {
    u"  %s: jego kopia w StareWersje ma inny rozmiar lub datę niż w dzienniku",
    u"  %s: its backup in StareWersje differs in size or date from the journal"};
// The installed file has changed since the update ran.
inline constexpr TTekstDwujezyczny txtPlikZmienionyPoAktualizacji = {
    u"  %s: plik zmieniono po aktualizacji", u"  %s: the file was changed after the update"};
// The advice is to restore only after the pending restart has happened.
inline constexpr TTekstDwujezyczny txtCzekaNaRestart = {
    u"  %s: jego zastąpienie czeka na ponowne uruchomienie systemu; przywróć folder po nim",
    u"  %s: its replacement waits for the restart of the system; restore the folder after it"};
// The journal's path, then the read error.
inline constexpr TTekstDwujezyczny txtDziennikNieczytelny = {u"  dziennik %s: %s",
                                                             u"  journal %s: %s"};
// The restore's steps.
inline constexpr TTekstDwujezyczny txtPrzywroconoPlik = {u"Przywrócono %s ze StareWersje",
                                                         u"%s was put back from StareWersje"};
// Messages for each restore step, one per file, with the failures also giving the reason.
inline constexpr TTekstDwujezyczny txtUsunietoPlik = {u"Usunięto %s", u"%s was removed"};
inline constexpr TTekstDwujezyczny txtNiePrzywroconoPliku = {u"Nie można przywrócić pliku %s: %s",
                                                             u"Cannot put back the file %s: %s"};
// Second %s is why the removal failed.
inline constexpr TTekstDwujezyczny txtNieUsunietoPliku = {u"Nie można usunąć pliku %s: %s",
                                                          u"Cannot remove the file %s: %s"};
// The outcome of a restore, as the update's.
inline constexpr TTekstDwujezyczny txtPrzywrocenieUdane = {u"Przywrócono poprzednie wersje.",
                                                           u"Previous versions restored."};
// Restore outcomes, mirroring the update's "below" and "see log" variants.
inline constexpr TTekstDwujezyczny txtPrzywrocenieNieudanePrzebieg = {
    u"Przywracanie z błędami - poniżej jego przebieg", u"Errors in restore - see log below"};
inline constexpr TTekstDwujezyczny txtPrzywrocenieNieudane = {
    u"Przywracanie z błędami - zobacz jego przebieg.", u"Errors in restore - see log."};
// Short status for a restore with errors, counterpart of txtAktualizacjaNiepoprawna.
inline constexpr TTekstDwujezyczny txtPrzywrocenieNiepoprawne = {u"Przywracanie niepoprawne",
                                                                 u"Errors in restore"};
