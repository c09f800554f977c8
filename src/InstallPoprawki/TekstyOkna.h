#pragma once
// The installer window's texts: each a Polish and an English literal side by side, the language
// flag picking one at the moment the text is shown.
#include "JXFunkcje/Tekst.h"

struct TTekstOkna {
    const Char* PL;
    const Char* EN;
    String Daj(bool english) const { return english ? EN : PL; }
};

// Window texts, set together whenever the language is applied.
inline constexpr TTekstOkna txtNaglowekOkna = {u" Aktualizacja programu (modułu): ", u" Updater of program (module): "};
inline constexpr TTekstOkna txtTrybAdministratora = {u"Aktualizator pracuje w trybie administratora",
                                                     u"Updater works in administrator mode"};
inline constexpr TTekstOkna txtTrybUzytkownika = {u"Aktualizator pracuje w trybie użytkownika", u"Updater works in user mode"};
inline constexpr TTekstOkna txtUzytkownicyWindows = {u"Użytkownicy Windows:", u"Windows Users:"};
inline constexpr TTekstOkna txtAktualizowaneProgramy = {u"Aktualizowane programy:", u"Updated programs:"};
inline constexpr TTekstOkna txtOpisOperacji = {u"Opis operacji:", u"Update plan:"};
inline constexpr TTekstOkna txtPrzebiegOperacji = {u"Przebieg operacji:", u"Operation log:"};
inline constexpr TTekstOkna txtZmienFoldery = {u"Zmień foldery aktualizacji", u"Change update folders"};
inline constexpr TTekstOkna txtAktualizuj = {u"Aktualizuj", u"Update"};

// Plan description: file + text + folder, or text + folder + file for a registration.
inline constexpr TTekstOkna txtBedzieRozpakowany = {u" będzie rozpakowany w ", u" will be unpacked in "};
inline constexpr TTekstOkna txtBedziePrzekopiowany = {u" będzie przekopiowany do ", u" will be copied into "};
inline constexpr TTekstOkna txtRejestrujCOM = {u"Rejestruj  COM: ", u"Register  COM: "};

// Messages of the run.
inline constexpr TTekstOkna txtBladWypakowania = {
    u"Błąd wypakowania -  przypuszczalnie plik poprawek jest uszkodzony lub masz za małe uprawnienia, koniec pracy",
    u"Error -  file of updater is destroyed or you don't have access to this operation, end of work"};
inline constexpr TTekstOkna txtBrakProgramow = {
    u"Nie wykryto aktualizowanych programu firmy Jaxtel-Software - wypakowanie do folderu ",
    u"It didn't find updated Jaxtel-Software program - Updates will be place in "};
inline constexpr TTekstOkna txtCzekaj = {u"Czekaj", u"Wait"};
inline constexpr TTekstOkna txtAktualizacjaNiepoprawna = {u"Aktualizacja niepoprawna", u"Errors in update"};
inline constexpr TTekstOkna txtAktualizacjaNieudanaPrzebieg = {u"Aktualizacja nieudana - poniżej jej przebieg",
                                                               u"Errors in update - see log below"};
inline constexpr TTekstOkna txtAktualizacjaNieudana = {u"Aktualizacja nieudana - zobacz jej przebieg.",
                                                       u"Errors in update - see log."};
inline constexpr TTekstOkna txtAktualizacjaPoprawna = {u"Aktualizacja poprawna.", u"Success!"};
inline constexpr TTekstOkna txtAktualizacjaUdana = {u"Aktualizacja poprawna.", u"Update successful."};
inline constexpr TTekstOkna txtKoniecPracy = {u"Koniec pracy", u"Finish"};

// The folder change.
inline constexpr TTekstOkna txtWskazFoldery = {u"Wskaż foldery do aktualizacji programu (modułu) o nazwie: ",
                                               u"Select folders to update program (module): "};
inline constexpr TTekstOkna txtZmianaFolderow = {u"Zmiana folderów aktualizacji programu: ", u"Change update folders. Program: "};
inline constexpr TTekstOkna txtFolderProgramu = {u"Folder programu", u"Program folder"};
inline constexpr TTekstOkna txtFolderDanych = {u"Folder danych", u"Data folder"};

// The same in both languages.
inline constexpr const Char* txtPolski = u"Polski";
inline constexpr const Char* txtEnglish = u"English";
// The maker's name line: the window's title and the program's "ProductName".
inline constexpr const Char* NazwaProducenta = u"Jaxtel-Software";

// English unless the primary language of the locale (its low 10 bits) is Polish (21); no
// locale (0) counts as English.
inline bool JezykAngielskiDlaLocale(unsigned idLocale) { return (idLocale & 0x3FF) != 0x15; }
