#pragma once
// An owning list whose elements are all of exactly one class.
#include "TypyPolBazowe/Listy/TListaZObiektami.h"

class TListaObiektow : public TListaZObiektami {
    JX_KLASA(TMetaListy)
public:
    explicit TListaObiektow(TObiektBazowy* rodzic = nullptr) : TListaZObiektami(rodzic) {}

    // nil makes a new element of the element class; an object must be of exactly that class.
    // One new element per row of a delimited text file (TListaObiektow_CSV.cpp), replacing
    // the contents: target fields by number or path, columns by index or header name.
    void WczytajZPlikuCSV(const String& p_NazwaPliku, const TListaWartosci& p_KtorePola,
                          const TListaWartosci& p_KtoreKolumny, char p_Separator,
                          bool p_JestNaglowek, TTypKodowaniaCSV p_TypKodowania,
                          TStream* p_Strumien = nullptr, bool p_ZglosBrakKol = false);
    TObiektBazowy* DodajObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX) override;
    // Inserts a copy of the object.
    TObiektBazowy* DopiszObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX) override;

    // The entry with the values, or a new element filled with them.
    TObiektBazowy* DopiszObiektGdyBrak(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                                       int& gdzie, TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                                       TRodzajWyszukiwania jakSzukac = rwOdKonca);
    TObiektBazowy* DopiszObiektGdyBrak(const TListaWartosci& jakiePola,
                                       const TListaWartosci& jakieWartosci,
                                       TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                                       TRodzajWyszukiwania jakSzukac = rwOdKonca);
    using TListaBazowa::DopiszObiektGdyBrak;
    // In a list sorted by the keys: the entry found, or a new one inserted at its sorted place;
    // also without the place, without whether it was added, and without both.
    TObiektBazowy* DodajObiektGdyBrak(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                                      int& gdzie, bool& dodano, TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                                      TRodzajSortowania sortowanie = rsRosnaco);
    TObiektBazowy* DodajObiektGdyBrak(const TListaWartosci& jakiePola,
                                      const TListaWartosci& jakieWartosci, bool& dodano,
                                      TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                                      TRodzajSortowania sortowanie = rsRosnaco);
    TObiektBazowy* DodajObiektGdyBrak(const TListaWartosci& jakiePola,
                                      const TListaWartosci& jakieWartosci, int& gdzie,
                                      TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                                      TRodzajSortowania sortowanie = rsRosnaco);
    TObiektBazowy* DodajObiektGdyBrak(const TListaWartosci& jakiePola,
                                      const TListaWartosci& jakieWartosci,
                                      TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                                      TRodzajSortowania sortowanie = rsRosnaco);
    bool MoznaKopiowacZListy(const TListaBazowa* lista) const;
    // Takes over the elements of a list of the same class, else copies them.
    void PrzepnijLubKopiuj(TListaObiektow* dane);
    bool PrzeniesDane(TListaBazowa* dane, bool zachowajPojemnosc = false, int gdzie = INT_MAX) override;
    void WyrownajDoListy(const TListaBazowa* lista, bool zachowajPojemnosc = false) override;
    void KopiujDanePol(const TListaObiektow* pole, const TListaWartosci& ktorePola, bool zerujPozostale);
    void KopiujDaneOprocz(const TListaObiektow* pole, const TListaWartosci& pominPola);
    void KopiujDaneKlas(const TListaObiektow* pole, const std::vector<TKlasaTObiekt>& ktoreKlasy, bool zerujPozostale);

protected:
    void SprawdzZrodloDopisania(const TListaBazowa* dane, const Char* operacja, bool przenoszenie) const override;
    bool MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const override;
    void SprawdzListeDoKopii(const TListaObiektow* pole, bool zgodneKlasy) const;
};

// The typed list pattern: element class, typed getter, typed add, range-for of the element type.
template <class T> class TIteratorListy {
public:
    explicit TIteratorListy(TObiektBazowy* const* p) : FP(p) {}
    T* operator*() const { return static_cast<T*>(*FP); }
    TIteratorListy& operator++() {
        ++FP;
        return *this;
    }
    bool operator!=(const TIteratorListy& inny) const { return FP != inny.FP; }

private:
    TObiektBazowy* const* FP;
};

#define JX_LISTA_TYPOWANA(TypElementu)                                                            \
public:                                                                                            \
    TIteratorListy<TypElementu> begin() const { return TIteratorListy<TypElementu>(TListaBazowa::begin()); } \
    TIteratorListy<TypElementu> end() const { return TIteratorListy<TypElementu>(TListaBazowa::end()); } \
    TypElementu* Element(int nr) const { return static_cast<TypElementu*>(GetObiekty(nr)); }        \
    TypElementu* DodajElement(TypElementu* nowy = nullptr, int gdzie = INT_MAX) {                  \
        return static_cast<TypElementu*>(DodajObiekt(nowy, gdzie));                                \
    }
