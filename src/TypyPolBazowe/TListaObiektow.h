#pragma once
// An owning list whose elements are all of exactly one class.
#include "TListaZObiektami.h"

class TListaObiektow : public TListaZObiektami {
    JX_KLASA(TMetaListy)
public:
    explicit TListaObiektow(TObiektBazowy* rodzic = nullptr) : TListaZObiektami(rodzic) {}

    // nil makes a new element of the element class; an object must be of exactly that class.
    TObiektBazowy* DodajObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX) override;
    // Inserts a copy of the object.
    TObiektBazowy* DopiszObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX) override;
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
