#pragma once
// Class descriptors of the data-object framework. Every data class has one descriptor (its
// "class reference"): its name, its base, its virtual constructor and, for classes with
// numbered fields, the class-level functions that describe them. A class answers its own field
// numbers and passes every other number to its base; what no class answers, the class kernel
// answers from the class's declared properties.
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "TWartoscOznaczona.h"
#include "Tekst.h"
#include "Wlasciwosci.h"

using NrPola = int16_t;

class TPole;
class TObiektBazowy;
class TObiekt;
class TMetaPola;
class TMetaObiektu;
class TMetaTObiektu;
class TMetaListy;
class TOpisKlasy;

using TKlasaPola = const TMetaPola*;
using TKlasaObiektu = const TMetaObiektu*;
using TKlasaTObiekt = const TMetaTObiektu*;
using TKlasaListyObiektow = const TMetaListy*;

// How elements and attributes of a class's namespace are qualified in XML.
enum TFormDefaultXML : uint8_t { fdxUnknown, fdxDefault, fdxQualified, fdxUnqualified };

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
    // A class that answers its fields from its own table.
    TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                  std::initializer_list<TOpisPolaKlasy> pola = {});
    // A class that describes its fields by declared properties (modul: the declaring unit).
    TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka, const Char* modul,
                  std::initializer_list<TDeklWlasciwosci> wlasciwosci);

    TKlasaPola TypPolaNr(NrPola nr) const { return TypPolaNrKlasy(*this, nr); }
    String NazwaPolaNr(NrPola nr) const { return NazwaPolaNrKlasy(*this, nr); }
    NrPola NrPolaONazwie(StringView nazwa) const { return NrPolaONazwieKlasy(*this, nazwa); }
    // Maximum text length of a field (0: none); for -1 the highest field number.
    int RozmPolaNr(NrPola nr) const { return RozmPolaNrKlasy(*this, nr); }
    String AliasXMLPolaNr(NrPola nr, const TObiekt* obiekt) const {
        return AliasXMLPolaNrKlasy(*this, nr, obiekt);
    }
    virtual TKlasaPola PoprzTypPolaNr(NrPola nr) const;
    virtual String PoprzNazwaPolaNr(NrPola nr) const;
    virtual NrPola NrPolaOPoprzNazwie(StringView nazwa) const;
    virtual NrPola NrPolaOAliasieXML(StringView alias, const TObiekt* obiekt) const;
    // XML namespace of the class, its preferred prefix and how names in it are qualified;
    // inherited from the base unless a class says otherwise.
    virtual String PrzestrzenNazwXML() const;
    virtual String PrefPrzestrzNazwXML() const;
    virtual TFormDefaultXML ElemFormDefaultXML() const;
    virtual TFormDefaultXML AttrFormDefaultXML() const;

    // The virtual constructor with initial values (WpiszDane).
    TObiekt* Create(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci,
                    TObiektBazowy* rodzic = nullptr) const;

    // Declared properties: the unit that declares the class, a property by name (letter case
    // ignored, the class's own first, then its base's), and all of them, the base's first.
    const String& Modul() const { return FModul; }
    const TDeklWlasciwosci* Wlasciwosc(StringView nazwa) const;
    void DajWlasciwosci(std::vector<const TDeklWlasciwosci*>& lista) const;
    const TMetaTObiektu* BazaTObiektu() const { return FBazaTObiektu; }

protected:
    // The class-level functions that end in the class kernel. "self" is the class asked: a
    // class answers its own numbers and passes the rest to its base with the same self, and
    // the kernel describes self.
    virtual TKlasaPola TypPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const;
    virtual String NazwaPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const;
    virtual NrPola NrPolaONazwieKlasy(const TMetaTObiektu& self, StringView nazwa) const;
    virtual int RozmPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const;
    virtual String AliasXMLPolaNrKlasy(const TMetaTObiektu& self, NrPola nr,
                                       const TObiekt* obiekt) const;
    const TOpisPolaKlasy* WlasnePole(NrPola nr) const;

private:
    friend class TJadroKlas;
    // The base as a class with numbered fields (nil at TObiekt), found once.
    const TMetaTObiektu* FBazaTObiektu;
    std::vector<TOpisPolaKlasy> FPola;
    String FModul;
    std::vector<TDeklWlasciwosci> FWlasciwosci;
    // The kernel's description of this class once built, valid for the kernel of that
    // generation: a description never changes, so later questions need no lock.
    mutable std::atomic<const TOpisKlasy*> FOpis{nullptr};
    mutable std::atomic<unsigned> FPokolenieOpisu{0};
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

template <class T> TPole* FabrykaKlasy(TObiektBazowy* rodzic) {
    return new T(rodzic);
}

// In a class body: the class reference and the instance's answer to "which class am I".
#define JX_KLASA(TypMeta)                                                                          \
public:                                                                                            \
    static const TypMeta& Klasa();                                                                 \
    TKlasaPola DajKlase() const override {                                                         \
        return &Klasa();                                                                           \
    }
