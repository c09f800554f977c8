#pragma once
// The journals of one update run, one per target folder it changes (DziennikAktualizacji.h):
// made at the folder's first change, an entry written before each file changes and completed
// after, each write handed to the system at once and, before an installed file moves, forced to
// the disk. Older journals of a folder whose backups the run replaces are marked as no longer
// restorable. Also the files' states that a restore compares.
#include <windows.h>

#include <memory>
#include <vector>

#include "ArchiwumPak/DziennikZmian.h"
#include "InstallPoprawki/Silnik/DziennikAktualizacji.h"
#include "JXFunkcje/DataCzas.h"

// A file as the journal describes it: size and last-write time; Rozmiar -1 when it is not there
// (a folder of that name counts as no file).
struct TStanPliku {
    int64_t Rozmiar = -1;
    int64_t Czas = 0;
    bool Jest() const { return Rozmiar >= 0; }
    bool operator==(const TStanPliku&) const = default;
};
TStanPliku StanPliku(const String& p_Plik);
void ZapiszStanPliku(TPlikDziennika& p_Wpis, NrPola p_Rozmiar, NrPola p_Data, NrPola p_Czas,
                     const TStanPliku& p_Stan);
TStanPliku StanZDziennika(const TPlikDziennika& p_Wpis, NrPola p_Rozmiar, NrPola p_Czas);

// The journal's text form, indented, as the file holds it.
AnsiString TekstDziennika(TDziennikAktualizacji& p_Dziennik);
// Written whole (through a file beside it, then moved over it) and flushed to the disk; raises
// the system's error.
void ZapiszDziennik(TDziennikAktualizacji& p_Dziennik, const String& p_Plik);
// Raises the library's error when the file cannot be read as a journal.
std::unique_ptr<TDziennikAktualizacji> WczytajDziennik(const String& p_Plik);
// The journal files of a folder's StareWersje, by their run's number, lowest first.
struct TPlikDziennikaWFolderze {
    int Numer;
    String Sciezka;
};
std::vector<TPlikDziennikaWFolderze> DziennikiFolderu(const String& p_Folder);

// What stands at the head of each journal of the run.
struct TNaglowekDziennika {
    String Program, Wersja, Uzytkownik, Instalator;
    TDateTime Data = 0;
};

class TDziennikiRozprowadzenia : public IDziennikZmian {
public:
    explicit TDziennikiRozprowadzenia(TNaglowekDziennika p_Naglowek);
    ~TDziennikiRozprowadzenia() override;
    void PrzedZmiana(const String& p_Folder, const String& p_Nazwa, bool p_Zastepuje,
                     const String& p_Nowy) override;
    void PoZmianie(const String& p_Folder, const String& p_Nazwa, TWynikZmiany p_Wynik) override;
    // A registration of a file the run changed (p_Kod "R" or "C"); nothing for another file.
    void Zarejestrowano(const String& p_Folder, const String& p_Nazwa, const String& p_Kod);
    // Every journal of the run marked as ended and closed.
    void Zakoncz();
    // The folders whose journal could not be written, each with the system's words, once.
    std::vector<String> Bledy;

private:
    struct TFolder;
    TFolder* Folder(const String& p_Folder);
    TPlikDziennika* Wpis(TFolder& p_F, const String& p_Nazwa);
    void Zapisz(TFolder& p_F, bool p_NaDysk);
    void OznaczStarsze(TFolder& p_F, const String& p_Nazwa);
    TNaglowekDziennika FNaglowek;
    std::vector<std::unique_ptr<TFolder>> FFoldery;
};
