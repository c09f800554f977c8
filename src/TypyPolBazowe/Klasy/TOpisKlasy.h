#pragma once
// The class kernel's description of one class: its name, the unit that declares it and its
// described fields. Beside the fields it keeps, once built, the look-ups the class-level
// functions ask millions of times: field class and name by number, number by name.
#include <unordered_map>
#include <vector>

#include "TypyPolBazowe/Klasy/TListaWlasciwosci.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TOpisKlasy : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Nazwa = 0, Modul = 1, ListaWlasciwosci = 2 };
    explicit TOpisKlasy(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}

    TKlasaTObiekt FKlasa = nullptr;

    String GetNazwa() const { return GetTekstPola(Nazwa); }
    String GetModul() const { return GetTekstPola(Modul); }
    TListaWlasciwosci* GetListaWlasciwosci();

    // Takes the described fields into the look-ups; called once the description is complete.
    void ZbudujIndeks();
    int IleWlasciwosci() const { return static_cast<int>(FTypy.size()); }
    TKlasaPola TypPola(NrPola nr) const;
    String NazwaPola(NrPola nr) const;
    // The first field, from number 0 up, of that name ignoring letter case; -1 when none or
    // when the name is empty.
    NrPola JestPoleONazwie(StringView p_NazwaPola) const;

private:
    struct THashBezWielkosci {
        using is_transparent = void;
        size_t operator()(StringView s) const;
    };
    struct TRowneBezWielkosci {
        using is_transparent = void;
        bool operator()(StringView a, StringView b) const;
    };
    std::vector<TKlasaPola> FTypy;
    std::vector<String> FNazwy;
    std::unordered_map<String, NrPola, THashBezWielkosci, TRowneBezWielkosci> FNumery;
};
