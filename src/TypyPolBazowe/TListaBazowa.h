#pragma once
// An ordered list of objects with an explicit capacity. Lists are objects themselves, so a
// list can be the value of a field. This base owns nothing.
#include <climits>
#include <utility>

#include "TObiektBazowy.h"

class TListaBazowa : public TObiektBazowy {
    JX_KLASA(TMetaListy)
public:
    explicit TListaBazowa(TObiektBazowy* rodzic = nullptr) : TObiektBazowy(rodzic) {}
    ~TListaBazowa() noexcept(false) override;

    TKlasaListyObiektow KlasaListy() const { return static_cast<TKlasaListyObiektow>(DajKlase()); }
    TKlasaObiektu TypObiektowListy() const { return KlasaListy()->TypObiektowListy(); }

    int GetIleObiektow() const { return FIleObiektow; }
    // nil for an index outside the list.
    TObiektBazowy* GetObiekty(int nr) const;
    bool ListaPusta() const { return FIleObiektow == 0; }
    int PojemnoscListy() const { return FPojemnosc; }
    void SetPojemnoscListy(int pojemnosc);

    // Inserts at gdzie, clamped to 0..count (INT_MAX appends); answers the object.
    virtual TObiektBazowy* DodajObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX);
    virtual TObiektBazowy* DopiszObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX);
    // Takes an entry out; frees it (answering nil) or answers it.
    virtual TObiektBazowy* UsunObiekt(int nr, bool zwolnij, bool zachowajPojemnosc = false);
    TObiektBazowy* UsunTenObiekt(TObiektBazowy* obiekt, bool zwolnij);
    // Searched from the last entry down, so with duplicates the last one is found.
    int ZnajdzObiekt(const TObiektBazowy* obiekt) const;
    virtual void SkrocListe(int nowyRozmiar, bool zachowajPojemnosc = false);
    void UsunObiektyNil(bool zachowajPojemnosc = false);
    // Moves an entry of another list here, without freeing it.
    void PrzeniesZListy(TListaBazowa* lista, int nr, int gdzie = INT_MAX);

    void ZerujDane() override;
    bool MaWartoscPola(NrPola nr) const override;
    void UstawMaWartosc(NrPola nr, bool ma) override;
    TObiektBazowy* ObiektIPole(StringView sciezka, NrPola& nrPola, bool tworz) override;
    String NazwaPotomka(const TObiektBazowy* potomek) const override;

    // Replaces an entry in place, without the owning rules (the copier repoints pointer lists).
    void UstawWpis(int nr, TObiektBazowy* obiekt) { FObiekty[nr] = obiekt; }
    // Exchanges two entries; no checks, no change of ownership.
    void ZamienObiekty(int poz1, int poz2) { std::swap(FObiekty[poz1], FObiekty[poz2]); }

    // Range-for over the entries, and the same from the end.
    TObiektBazowy* const* begin() const { return FObiekty; }
    TObiektBazowy* const* end() const { return FObiekty + FIleObiektow; }

protected:
    void PowiekszListe();
    // Insertion without the owning rules.
    TObiektBazowy* WstawWpis(TObiektBazowy* nowy, int gdzie);
    TObiektBazowy* WyjmijWpis(int nr, bool zachowajPojemnosc);
    void UstawPojemnosc(int pojemnosc);

private:
    TObiektBazowy** FObiekty = nullptr;
    int FIleObiektow = 0;
    int FPojemnosc = 0;
};

// Enumerator of a list: positioned before the first entry.
class TEnumListaBazowa {
public:
    explicit TEnumListaBazowa(const TListaBazowa* lista) : FLista(lista) {}
    bool MoveNext();
    TObiektBazowy* GetCurrent() const { return FLista->GetObiekty(FKtory); }

protected:
    const TListaBazowa* FLista;
    int FKtory = -1;
};

// Enumerator from the last entry to the first.
class TEnumListaBazowaOdKonca {
public:
    explicit TEnumListaBazowaOdKonca(const TListaBazowa* lista)
        : FLista(lista), FKtory(lista->GetIleObiektow()) {}
    bool MoveNext() { return --FKtory >= 0; }
    TObiektBazowy* GetCurrent() const { return FLista->GetObiekty(FKtory); }

private:
    const TListaBazowa* FLista;
    int FKtory;
};
