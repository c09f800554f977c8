/*
 * Holds every text that the archive code shows or logs, as Polish–English pairs that Daj picks at
 * run time from the p_English flag. The groups follow what they report: a damaged archive table,
 * an unsafe member name and its reason, a failed member test, the unpacker's log lines, and a file
 * held by other processes. Texts meant for Format carry their slots in the order their callers
 * pass the arguments, so moving a slot or changing its type must match every Format call. Pieces
 * without slots are joined by concatenation, and their leading and trailing spaces and "\r" line
 * breaks are part of the output.
 */
#pragma once
// The texts of package archives and their unpacker in both languages. A text with "%s" or "%d" is
// a pattern for Format, where the two languages put the parts in a different order.
#include "JXFunkcje/TekstDwujezyczny.h"

// A damaged package archive; "%s" is the archive, "%d" a number of files or a file's number.
inline constexpr TTekstDwujezyczny txtBrakID1 = {u"brak ID_JXPak_1", u"miss ID_JXPak_1"};
inline constexpr TTekstDwujezyczny txtBrakID2 = {u"brak ID_JXPak_2", u"miss ID_JXPak_2"};
// Its one slot is the archive's path.
inline constexpr TTekstDwujezyczny txtNaglowekObciety = {
    u"Uszkodzony plik %s: nagłówek jest obcięty", u"Damaged file %s: the header is cut short"};
// The slots are the archive, then the count read from its header.
inline constexpr TTekstDwujezyczny txtBlednaLiczbaPlikow = {
    u"Uszkodzony plik %s: błędna liczba plików %d", u"Damaged file %s: wrong number of files %d"};
// The number is the member's place in the table, where the reading stopped.
inline constexpr TTekstDwujezyczny txtTablicaObcieta = {
    u"Uszkodzony plik %s: tablica plików jest obcięta na pliku nr %d",
    u"Damaged file %s: the file table is cut short at file nr %d"};
inline constexpr TTekstDwujezyczny txtBlednaDlugoscNazwy = {
    u"Uszkodzony plik %s: błędna długość nazwy pliku nr %d",
    u"Damaged file %s: wrong name length of file nr %d"};
inline constexpr TTekstDwujezyczny txtBlednyRozmiar = {
    u"Uszkodzony plik %s: błędny rozmiar pliku nr %d",
    u"Damaged file %s: wrong size of file nr %d"};
inline constexpr TTekstDwujezyczny txtDanePozaPlikiem = {
    u"Uszkodzony plik %s: dane pliku nr %d sięgają poza jego koniec",
    u"Damaged file %s: the data of file nr %d reach beyond its end"};

// An unsafe member name: the name, the archive and the reason.
inline constexpr TTekstDwujezyczny txtNiebezpiecznaNazwa = {
    u"Niebezpieczna nazwa pliku %s w %s: %s", u"Unsafe file name %s in %s: %s"};
// These are the reasons for the last slot of txtNiebezpiecznaNazwa; each is a whole clause with no
// slot of its own.
inline constexpr TTekstDwujezyczny txtNazwaPusta = {u"nazwa jest pusta", u"the name is empty"};
inline constexpr TTekstDwujezyczny txtZnakSterujacy = {u"zawiera znak sterujący",
                                                       u"it holds a control character"};
inline constexpr TTekstDwujezyczny txtSeparatorSciezki = {u"zawiera separator ścieżki",
                                                          u"it holds a path separator"};
inline constexpr TTekstDwujezyczny txtDyskLubDwukropek = {u"zawiera dysk lub \":\"",
                                                          u"it holds a drive or \":\""};
inline constexpr TTekstDwujezyczny txtFolderLubNadrzedny = {
    u"wskazuje folder lub folder nadrzędny (\".\", \"..\")",
    u"it names the folder or its parent (\".\", \"..\")"};
inline constexpr TTekstDwujezyczny txtZnakZastrzezony = {
    u"zawiera symbol wieloznaczny lub znak zastrzeżony (* ? < > \" |)",
    u"it holds a wildcard or a reserved character (* ? < > \" |)"};
inline constexpr TTekstDwujezyczny txtNazwaUrzadzenia = {u"jest nazwą urządzenia",
                                                         u"it is a device name"};
// These two names are the unpacker's temporary file and its folder for replaced files, so a member
// with either name would collide with them.
inline constexpr TTekstDwujezyczny txtNazwaRobocza = {
    u"jest nazwą roboczą rozpakowania (Rozpak.tmp, StareWersje)",
    u"it is the unpacker's own name (Rozpak.tmp, StareWersje)"};

// The test of an archive member; "%d" are numbers of bytes.
inline constexpr TTekstDwujezyczny txtCzlonPozaArchiwum = {
    u"jego dane sięgają poza koniec archiwum", u"its data reach beyond the end of the archive"};
// Ends with a space because WadaCzlonuPak appends the reason straight after it.
inline constexpr TTekstDwujezyczny txtCzlonNiebezpiecznaNazwa = {u"niebezpieczna nazwa: ",
                                                                 u"unsafe name: "};
// The first slot is the bytes the stream gave and the second is the size in the table. A 100-byte
// member whose stream stops at 60 gives "inflates to 60 bytes, not 100".
inline constexpr TTekstDwujezyczny txtCzlonKrotszy = {u"rozpakowuje się do %d bajtów, a nie %d",
                                                      u"inflates to %d bytes, not %d"};
// Its one slot is the size in the table, which the stream went past.
inline constexpr TTekstDwujezyczny txtCzlonDluzszy = {u"rozpakowuje się do ponad %d bajtów",
                                                      u"inflates to more than %d bytes"};
inline constexpr TTekstDwujezyczny txtCzlonUrwany = {u"jego strumień się nie kończy",
                                                     u"its stream does not end"};

// The unpacker's log.
inline constexpr TTekstDwujezyczny txtZrodlowy = {u" Źródłowy ", u" Source "};
// A piece of a log line joined by concatenation; its surrounding spaces keep it apart from the
// paths on either side.
inline constexpr TTekstDwujezyczny txtDoFolderu = {u" do folderu ", u" into folder "};
// Starts with "\r", the log's line break, so that each created file begins a new line.
inline constexpr TTekstDwujezyczny txtZaczetoTworzyc = {u"\rZaczęto tworzyć plik: ",
                                                        u"\rStarted creating the file: "};
inline constexpr TTekstDwujezyczny txtDocelowo = {u"(docelowo ", u"(finally "};
inline constexpr TTekstDwujezyczny txtBladDwukropek = {u"Błąd: ", u"Error: "};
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
// The system's error code is placed after this text.
inline constexpr TTekstDwujezyczny txtWynikGetLastError = {u"Wynik GetLastError ",
                                                           u"Result GetLastError "};
inline constexpr TTekstDwujezyczny txtNieMoznaZmienicNazwy = {u"Nie można zmienić nazwy pliku ",
                                                              u"Cannot rename file "};
inline constexpr TTekstDwujezyczny txtNaNazwe = {u"na ", u"on "};
inline constexpr TTekstDwujezyczny txtPoprzedniPozostal = {u"Poprzedni plik pozostał w ",
                                                           u"The previous file stays in "};
inline constexpr TTekstDwujezyczny txtUtworzonoPlik = {u"Utworzono plik: ", u"File created: "};
// The file, then the rest of the line.
inline constexpr TTekstDwujezyczny txtPlikBylJuz = {u"\rPlik ", u"\rFile "};
// Completes txtPlikBylJuz after the file's name, and ends the line with "\r".
inline constexpr TTekstDwujezyczny txtBylJuzWczesniej = {u" był już wcześniej\r",
                                                         u" was already earlier \r"};

// A file that other processes hold: one line per process after the lines of the failed move
// ("%s" the program, "%u" its process id, the last "%s" the user running it).
inline constexpr TTekstDwujezyczny txtPlikUzywanyPrzez = {u"Plik jest używany przez: ",
                                                          u"The file is used by: "};
// The slots are the program, the process id (unsigned, hence %u) and the user. OpisTrzymajacego
// switches to the next text when the user is not known.
inline constexpr TTekstDwujezyczny txtTrzymajacy = {u"%s (proces %u, użytkownik %s)",
                                                    u"%s (process %u, user %s)"};
inline constexpr TTekstDwujezyczny txtTrzymajacyBezUzytkownika = {u"%s (proces %u)",
                                                                  u"%s (process %u)"};
// Its replacement scheduled for the next restart: the file, its place in StareWersje, and the
// new file kept beside it under a name of its own.
inline constexpr TTekstDwujezyczny txtZaplanowanoPoRestarcie = {
    u"Przy następnym uruchomieniu systemu plik %s zostanie przeniesiony do %s,\r"
    u"a jego miejsce zajmie %s",
    u"At the next restart of the system the file %s will be moved to %s,\r"
    u"and %s will take its place"};
// Its one slot is the installed file whose replacement could not be scheduled.
inline constexpr TTekstDwujezyczny txtNieMoznaZaplanowac = {
    u"Nie można zaplanować zastąpienia pliku %s przy następnym uruchomieniu systemu",
    u"Cannot schedule the replacement of the file %s at the next restart of the system"};
