#pragma once
// Class descriptors of the data-object framework. Every data class has one descriptor (its
// "class reference"): its name, its base, its virtual constructor and, for classes with
// numbered fields, the class-level functions that describe them. A class answers its own field
// numbers and passes every other number to its base.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "TWartoscOznaczona.h"
#include "Tekst.h"

using NrPola = int16_t;

class TPole;
class TObiektBazowy;
class TObiekt;
class TMetaPola;
class TMetaObiektu;
class TMetaTObiektu;
class TMetaListy;

using TKlasaPola = const TMetaPola*;
using TKlasaObiektu = const TMetaObiektu*;
using TKlasaTObiekt = const TMetaTObiektu*;
using TKlasaListyObiektow = const TMetaListy*;

// Descriptor of a field class (and the base of every other descriptor).
class TMetaPola {
public:
    using Fabryka = TPole* (*)(TObiektBazowy* rodzic);
    TMetaPola(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka);
    TMetaPola(const TMetaPola&) = delete;
    TMetaPola& operator=(const TMetaPola&) = delete;
    virtual ~TMetaPola() = default;

    const String& NazwaKlasy() const { return FNazwa; }
    const TMetaPola* Baza() const { return FBaza; }
    // True for the class itself and every descendant.
    bool DziedziczyPo(const TMetaPola* przodek) const;
    bool Abstrakcyjna() const { return FFabryka == nullptr; }
    // The virtual constructor.
    TPole* Utworz(TObiektBazowy* rodzic) const;

private:
    String FNazwa;
    const TMetaPola* FBaza;
    Fabryka FFabryka;
};

class TMetaObiektu : public TMetaPola {
public:
    using TMetaPola::TMetaPola;
};

// One numbered field of a class: number, name, field class, and optionally its XML name and
// the maximum length of a text (0: no limit).
struct TOpisPolaKlasy {
    NrPola Nr;
    const Char* Nazwa;
    const TMetaPola& (*Klasa)();
    const Char* AliasXML = nullptr;
    int Rozmiar = 0;
};

class TMetaTObiektu : public TMetaObiektu {
public:
    TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                  std::initializer_list<TOpisPolaKlasy> pola = {});

    virtual TKlasaPola TypPolaNr(NrPola nr) const;
    virtual TKlasaPola PoprzTypPolaNr(NrPola nr) const;
    virtual String NazwaPolaNr(NrPola nr) const;
    virtual String PoprzNazwaPolaNr(NrPola nr) const;
    virtual String AliasXMLPolaNr(NrPola nr, const TObiekt* obiekt) const;
    virtual NrPola NrPolaONazwie(StringView nazwa) const;
    virtual NrPola NrPolaOPoprzNazwie(StringView nazwa) const;
    virtual NrPola NrPolaOAliasieXML(StringView alias, const TObiekt* obiekt) const;
    // Maximum text length of a field (0: none); for -1 the highest field number.
    virtual int RozmPolaNr(NrPola nr) const;

    // The virtual constructor with initial values (WpiszDane).
    TObiekt* Create(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci,
                    TObiektBazowy* rodzic = nullptr) const;

protected:
    const TMetaTObiektu* BazaTObiektu() const;
    const TOpisPolaKlasy* WlasnePole(NrPola nr) const;

private:
    std::vector<TOpisPolaKlasy> FPola;
};

class TMetaListy : public TMetaObiektu {
public:
    TMetaListy(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
               const TMetaObiektu& (*typObiektow)() = nullptr);
    // The class of the list's elements; nil for lists of any objects.
    TKlasaObiektu TypObiektowListy() const;

private:
    const TMetaObiektu& (*FTypObiektow)();
};

template <class T> TPole* FabrykaKlasy(TObiektBazowy* rodzic) { return new T(rodzic); }

// In a class body: the class reference and the instance's answer to "which class am I".
#define JX_KLASA(TypMeta)                                                                          \
public:                                                                                            \
    static const TypMeta& Klasa();                                                                 \
    TKlasaPola DajKlase() const override { return &Klasa(); }
