#pragma once
// A list that owns its objects: each element's parent is the list, and the list frees it.
#include "TypyPolBazowe/Listy/TListaBazowa.h"

class TListaZObiektami : public TListaBazowa {
    JX_KLASA(TMetaListy)
public:
    explicit TListaZObiektami(TObiektBazowy* rodzic = nullptr) : TListaBazowa(rodzic) {}
    ~TListaZObiektami() noexcept(false) override { ZakonczZycie(); }

    // An object with a parent is taken only from a list that no longer holds it.
    TObiektBazowy* DodajObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX) override;
    // A returned (not freed) object has no parent any more.
    TObiektBazowy* UsunObiekt(int nr, bool zwolnij, bool zachowajPojemnosc = false) override;
    void SkrocListe(int nowyRozmiar, bool zachowajPojemnosc = false) override;
    // Appends without any check, making the list the object's parent.
    void WepnijObiekt(TObiektBazowy* obiekt);
    bool PosiadaObiekty() const override { return true; }
    void ZerujDane() override;
    // Duplicates by the keys (whole objects without keys) are freed; the first of each stays.
    bool UsunDuplikaty(const TListaWartosci& jakiePola, TRozmiarLiter rozmLiter);

protected:
    void PrzejmijObiekt(TObiektBazowy* obiekt) override;
};
