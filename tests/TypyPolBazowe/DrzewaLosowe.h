#pragma once
// Random object trees of TPelny with every kind of field, and their written forms.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "KlasyZapisu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"

struct TZwalniacz {
    void operator()(TObiektBazowy* o) const { o->Zwolnij(); }
};
using TWlasny = std::unique_ptr<TObiektBazowy, TZwalniacz>;

class TLosoweDrzewo {
public:
    explicit TLosoweDrzewo(unsigned ziarno) : FLos(ziarno) {}
    // A tree of up to the given depth; objects held by tagged-value entries stay with this.
    TPelny* Zbuduj(int glebokosc);
    // Tagged-value lists, which have no XML form.
    bool ZParametrami = true;

    String Tekst();
    AnsiString Bajty8();

private:
    void Wypelnij(TPelny* o, int glebokosc);
    void Parametry(TArrayOfConst* p);
    bool Czy(int procent) { return static_cast<int>(FLos() % 100) < procent; }
    int Liczba(int od, int doLiczby) {
        return od + static_cast<int>(FLos() % static_cast<unsigned>(doLiczby - od + 1));
    }
    std::mt19937 FLos;
    std::vector<TObiektBazowy*> FObiekty;
    std::vector<TWlasny> FWpisy;
};

// The text form with the given writer settings; the byte form.
struct TUstawieniaTekstu {
    bool PominAkapity = true;
    int RozmAkapitu = 1;
    bool PominKonceLinii = false;
    bool DaneOsmiobitowe = false;
};
std::string FormaTekstowa(TObiektBazowy* o, const TUstawieniaTekstu& u = {});
std::string FormaBajtowaObiektu(const TObiektBazowy* o);
// Reads the text form into o (errors raised).
void CzytajTekst(TObiektBazowy* o, const std::string& tekst);
void CzytajBajty(TObiektBazowy* o, const std::string& bajty);
