#pragma once
// The journal of one update run in one target folder, kept in the folder's StareWersje in the
// library's text form: the patch, when and for whom it ran, and one entry per file the run
// changed there, written as the run goes so that a run cut short still names what it did. The
// journal of the latest run in a folder is what a restore reads.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

// One file the run changed. The backup and the installed file are described by size, date
// (local, for people) and file time (UTC, 100-ns units since 1601, which is what is compared);
// a size of -1 means the file is not there.
class TPlikDziennika : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola {
        Nazwa = 0,         // the file's name within the folder
        Zastapiony = 1,    // it replaced an installed file, which is the backup in StareWersje
        RozmiarKopii = 2,  // the backup as it stands in StareWersje
        DataKopii = 3,
        CzasKopii = 4,
        RozmiarPo = 5,     // the installed file after the run (before it: the file to come)
        DataPo = 6,
        CzasPo = 7,
        Rejestracja = 8,   // "R" registered by RegSvr32, "C" a COM server by /regserver
        Stan = 9,          // one of the texts below
    };
    explicit TPlikDziennika(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};

class TListaPlikowDziennika : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TPlikDziennika)
public:
    explicit TListaPlikowDziennika(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
    int IlePlikow() const { return GetIleObiektow(); }
    TPlikDziennika* GetPlik(int nr) const { return Element(nr); }
    TPlikDziennika* DodajPlik(TPlikDziennika* nowy = nullptr, int gdzie = INT_MAX) {
        return DodajElement(nowy, gdzie);
    }
};

class TDziennikAktualizacji : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola {
        Program = 0,    // the patch's program and version (the payload's version record)
        Wersja = 1,
        Data = 2,       // the run's start, local time
        Uzytkownik = 3, // the Windows user whose plan ran
        Instalator = 4, // the installer's file name
        Folder = 5,     // the target folder
        Nr = 6,         // the run's number in the folder: the latest is the highest
        Pliki = 7,      // TListaPlikowDziennika
        Stan = 8,       // one of the texts below; after Pliki, so it comes last in the text
        DataPrzywrocenia = 9,
    };
    explicit TDziennikAktualizacji(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
    TListaPlikowDziennika* DajPliki();
};

// States of a journal.
inline constexpr const Char* DziennikWToku = u"WToku";             // the run goes on, or was cut short
inline constexpr const Char* DziennikZakonczony = u"Zakonczony";   // the run ended
inline constexpr const Char* DziennikPrzywrocony = u"Przywrocony"; // a restore undid it
// A later run replaced some of its backups: it can no longer be restored.
inline constexpr const Char* DziennikNieDoPrzywrocenia = u"NieDoPrzywrocenia";

// States of an entry.
inline constexpr const Char* PlikRozpoczety = u"Rozpoczety";   // written before the file moved
inline constexpr const Char* PlikZmieniony = u"Zmieniony";     // the new file took its name
inline constexpr const Char* PlikBezZmian = u"BezZmian";       // the change failed, nothing moved
inline constexpr const Char* PlikBezPliku = u"BezPliku";       // the installed file went to
                                                               // StareWersje, no new one came
inline constexpr const Char* PlikPoRestarcie = u"PoRestarcie"; // both moves wait for a restart
inline constexpr const Char* PlikPrzywrocony = u"Przywrocony"; // a restore undid it

// The journal files of a folder: "StareWersje\Dziennik_0001.txt" and on, numbered by run.
inline constexpr const Char* WzorNazwyDziennika = u"Dziennik_*.txt";
// The run's number from a file name of that form; 0 for any other name.
int NumerDziennika(StringView p_NazwaPliku);
String NazwaDziennika(int p_Numer);
