#pragma once
// The base of every reader of the stored forms: the objects in reading order, and the pointer
// fields and pointer lists read with the numbers of their targets, settled when the whole tree
// is read.
#include <utility>
#include <vector>

#include "JXFunkcje/Wyjatki.h"

class TObiektBazowy;
class TPole;
class TPoleWskObiektu;
class TListaBazowa;

class TOdczytywaczDanych {
public:
    virtual ~TOdczytywaczDanych() = default;

    // Objects in reading order; nil for skipped ones.
    std::vector<TObiektBazowy*> OdczObiekty;
    // Texts of the byte form are 8-bit (code page 1250).
    bool FOdczytANSI = false;

    // Every reading operation says first which field it reads.
    virtual void OdczytywanoPole(TPole*) {}
    // The next object in reading order (nil for a skipped one).
    void Zarejestruj(TObiektBazowy* obiekt) { OdczObiekty.push_back(obiekt); }
    // A pointer field read with its target's number (from 1).
    void DodajRef(TPoleWskObiektu* pole, int nrCelu);
    // A pointer list's entry read as its target's number (from 1).
    void DodajRefListy(TListaBazowa* lista, int nrCelu);
    // Number n becomes object n of the reading order (nil when there is none); a counted
    // reference registers with its target; a pointer list drops entries that resolve to nil.
    void RozwiazReferencje();
    // After an error: every pointer read so far points at nothing, pointer lists are empty.
    void ZerujReferencje();

    // Nesting of objects being read, bounded so that no input can exhaust the stack:
    // "Zbyt głębokie zagnieżdżenie obiektów (%d)".
    void WejdzGlebiej();
    void WyjdzPlycej() { --FGlebokosc; }
    static const int MaksGlebokosc = 500;

private:
    TObiektBazowy* Cel(int nr) const;
    std::vector<std::pair<TPoleWskObiektu*, int>> OdczRef;
    std::vector<std::pair<TListaBazowa*, int>> OdczRefList;
    int FGlebokosc = 0;
};

// A whole reading, where running out of memory is "Brak pamięci podczas odczytu danych".
template <class F> decltype(auto) OdczytZBrakiemPamieci(F&& p_Praca) {
    return ZBrakiemPamieci(u"podczas odczytu danych", p_Praca);
}

// Brackets the reading of one nested object.
class TPoziomOdczytu {
public:
    explicit TPoziomOdczytu(TOdczytywaczDanych* odczytywacz) : FOdczytywacz(odczytywacz) {
        if (FOdczytywacz)
            FOdczytywacz->WejdzGlebiej();
    }
    ~TPoziomOdczytu() {
        if (FOdczytywacz)
            FOdczytywacz->WyjdzPlycej();
    }
    TPoziomOdczytu(const TPoziomOdczytu&) = delete;
    TPoziomOdczytu& operator=(const TPoziomOdczytu&) = delete;

private:
    TOdczytywaczDanych* FOdczytywacz;
};
